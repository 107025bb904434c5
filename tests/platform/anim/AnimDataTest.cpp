// The animation types under the names level data uses, read from a template.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/data/Resources.h"
#include "platform/testing/TestWorld.h"

using engine::Animator;
using engine::AnimatorParameterType;

namespace {

// Loads one template that uses each animation type and checks that the fields arrive in the live
// components. No frame is run, so everything checked here must be in place once Instantiate
// returns.
TEST(AnimData, ATemplateGivesParametersClipsEffectsAndTheLook) {
    datatest::DataFolder folder;
    // The template is later loaded as "Doctor", which is its path below templates without the
    // extension.
    folder.Write("templates/Doctor.json", R"({
      "name": "Doctor",
      "components": [
        {"type": "Animator", "fields": {
          "_parameters": [
            {"name": "Speed", "type": "Float", "value": 0.5},
            {"name": "IsCarrying", "type": "Bool", "value": 1},
            {"name": "Level", "type": "Int", "value": 3},
            {"name": "Wave", "type": "Trigger"}
          ],
          "_layers": [{"name": "Base Layer", "weight": 1}, {"name": "Carry", "weight": 0.25}],
          "_speed": 1.5
        }},
        {"type": "AnimationPlayer", "fields": {
          "_clips": [{"name": "Idle", "length": 2, "loop": true}, {"name": "Bow", "length": 0.5}],
          "_defaultClip": "Idle"
        }},
        {"type": "Material", "fields": {"_mainTexture": "Belt", "_color": "#808080",
                                        "_slots": [{"name": "_MainTex", "offset": [0, 0.5]}]}}
      ],
      "children": [
        {"name": "Dust", "components": [
          {"type": "ParticleEffect", "fields": {"_duration": 0.3, "_looping": true, "_playOnAwake": true}}
        ]}
      ]
    })");
    engine::Resources resources(folder.root());
    // The types have to be registered before the template is loaded, because the data refers to
    // components only by their type names.
    RegisterAnimTypes(resources.components(), resources.assets());
    // Instantiate is not told which world to use, so a world has to exist before it is called.
    engine::testing::TestWorld world;

    // The typed template gives back the Animator of the new object. The other components are
    // reached from it.
    Animator* animator = engine::Instantiate(resources.LoadTemplate<Animator>("Doctor"));
    ASSERT_NE(animator, nullptr);
    // Read by name and by id alike: an id left unset by the loader would find nothing.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 0.5f);
    // The data writes this Bool as the number 1, which has to read back as true.
    EXPECT_TRUE(animator->GetBool("IsCarrying"));
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    // The parameters keep the order of the data, so index 3 below is "Wave". The size is asserted
    // first because a shorter list would make that index invalid.
    ASSERT_EQ(animator->parameters().size(), 4u);
    EXPECT_EQ(animator->parameters()[3].type, AnimatorParameterType::Trigger);
    // The trigger has no value in the data and starts unset.
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
    animator->SetFloat("Speed", 2.f);
    // If the write failed to match the loaded "Speed", it could add a fifth parameter instead; the
    // count staying at 4 rules that out.
    EXPECT_EQ(animator->parameters().size(), 4u) << "a write reaches the parameter from data";
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight("Carry"), 0.25f);
    EXPECT_FLOAT_EQ(animator->speed(), 1.5f);

    const auto* player = animator->GetComponent<engine::AnimationPlayer>();
    // Asserted, not just expected, since both clips are indexed below in the order of the data.
    ASSERT_EQ(player->clips().size(), 2u);
    EXPECT_TRUE(player->clips()[0].loop);
    EXPECT_FLOAT_EQ(player->clips()[1].length, 0.5f);
    EXPECT_EQ(player->currentClip(), "Idle") << "the default clip starts when the player is enabled";

    const auto* material = animator->GetComponent<engine::Material>();
    EXPECT_EQ(material->mainTexture(), "Belt");
    // Hex 80 is 128, so the channel is 128 / 255, about 0.50196. The tolerance is tight enough to
    // reject a rounded 0.5.
    EXPECT_NEAR(material->color().g, 128.f / 255.f, 1e-6f);
    // The offset comes from the "_MainTex" entry in the slots list, not from a field of its own.
    EXPECT_EQ(material->mainTextureOffset(), glm::vec2(0, 0.5f));

    const auto* dust = animator->object().Find("Dust")->GetComponent<engine::ParticleEffect>();
    EXPECT_FLOAT_EQ(dust->duration(), 0.3f);
    EXPECT_TRUE(dust->looping());
    // The effect sits on a child object and plays without being told to, because its data sets
    // "_playOnAwake".
    EXPECT_TRUE(dust->isPlaying());
}

// An empty list in the data must not leave the animator without layers: one layer with full weight
// remains.
TEST(AnimData, AnEmptyLayerListKeepsTheBaseLayer) {
    datatest::DataFolder folder;
    folder.Write("templates/Plain.json",
                 R"({"name": "Plain", "components": [{"type": "Animator", "fields": {"_layers": []}}]})");
    engine::Resources resources(folder.root());
    RegisterAnimTypes(resources.components(), resources.assets());
    engine::testing::TestWorld world;

    Animator* animator = engine::Instantiate(resources.LoadTemplate<Animator>("Plain"));
    // Asserted because the next line reads layer 0, this time by index and not by name.
    ASSERT_EQ(animator->layerCount(), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.f);
}

} // namespace
