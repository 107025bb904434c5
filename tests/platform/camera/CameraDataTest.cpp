// The camera types under the names level data uses, read from a template.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraShots.h"
#include "platform/camera/CameraTypes.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/Resources.h"
#include "platform/testing/TestWorld.h"

using engine::VirtualCamera;

namespace {

// References in a template start at the name of its root, so @Rig/Wide is the child Wide of this
// rig. The shots give their cameras in two forms, with and without the component type, and both
// must resolve to a VirtualCamera. The components on the root name children that come later in the
// file, so binding has to wait until those exist.
TEST(CameraData, ATemplateWiresTheRigShotsAndTargets) {
    datatest::DataFolder folder;
    folder.Write("templates/Rig.json", R"({
      "name": "Rig",
      "components": [
        {"type": "Camera", "fields": {"_fieldOfView": 40, "_near": 0.5, "_far": 300}},
        {"type": "CameraBrain", "fields": {"_defaultBlend": {"style": "Linear", "time": 0.5}}},
        {"type": "CameraShots", "fields": {
          "_animator": "@Rig/Director",
          "_shots": [{"trigger": "Wide", "camera": "@Rig/Wide"}, {"trigger": "Close", "camera": "@Rig/Close:VirtualCamera"}],
          "_defaultShot": "Close",
          "_hiddenPriority": 1
        }}
      ],
      "children": [
        {"name": "Director", "components": [{"type": "Animator"}]},
        {"name": "Player"},
        {"name": "Wide", "components": [{"type": "VirtualCamera", "fields": {"_priority": 5, "_fieldOfView": 70}}]},
        {"name": "Close", "components": [{"type": "VirtualCamera", "fields": {
          "_priority": 30, "_follow": "@Rig/Player", "_followOffset": [0, 8, -6], "_lookAt": "@Rig/Player"}}]}
      ]
    })");
    engine::Resources resources(folder.root());
    // Both registrations have to come before LoadTemplate. The rig mixes camera components with an
    // Animator, and a type name that is not registered makes the load fail.
    RegisterCameraTypes(resources.components(), resources.assets());
    RegisterAnimTypes(resources.components(), resources.assets());
    // Declared after the resources, so it is destroyed before them and its components go first.
    engine::testing::TestWorld world;

    // The template is loaded by the type of a component on its root, and Instantiate hands back
    // that component of the new copy. Everything else is reached from its object.
    engine::Camera* camera = engine::Instantiate(resources.LoadTemplate<engine::Camera>("Rig"));
    ASSERT_NE(camera, nullptr);
    engine::SceneObject& rig = camera->object();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 300.f);
    const engine::CameraBlend& blend = rig.GetComponent<engine::CameraBrain>()->defaultBlend();
    EXPECT_EQ(blend.style, engine::CameraBlendStyle::Linear);
    EXPECT_FLOAT_EQ(blend.time, 0.5f);

    auto* wide = rig.Find("Wide")->GetComponent<VirtualCamera>();
    auto* close = rig.Find("Close")->GetComponent<VirtualCamera>();
    // No frame has run yet, so the priority is still the one in the data. The first step replaces
    // it.
    EXPECT_EQ(close->priority(), 30);
    EXPECT_FLOAT_EQ(wide->fieldOfView(), 70.f);
    EXPECT_EQ(close->follow(), rig.Find("Player"));
    EXPECT_EQ(close->lookAt(), rig.Find("Player"));
    EXPECT_EQ(close->followOffset(), glm::vec3(0, 8, -6));

    auto* shots = rig.GetComponent<engine::CameraShots>();
    EXPECT_EQ(shots->animator(), rig.Find("Director")->GetComponent<engine::Animator>());
    EXPECT_EQ(shots->Shot("Wide"), wide);
    EXPECT_EQ(shots->Shot("Close"), close);
    world.Step(); // the rig starts on its default shot
    EXPECT_EQ(shots->currentShot(), "Close");
    // The rig takes over the priorities of its shots. The current shot gets kDefaultPriority in
    // place of its 30, and the other one gets the rig's _hiddenPriority of 1 in place of its 5.
    EXPECT_EQ(close->priority(), VirtualCamera::kDefaultPriority);
    EXPECT_EQ(wide->priority(), 1);
    // The rig listens to the animator the data named, not one of its own.
    shots->animator()->SetTrigger("Wide");
    // No step runs between the trigger and this check, so the switch happens inside SetTrigger.
    EXPECT_EQ(shots->currentShot(), "Wide");
}

} // namespace
