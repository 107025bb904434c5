// The doctor of the real level, walking each way through the input layer: no part of his figure
// passes for an item (a shape of an item's in about its colour), and none hangs where his pile
// stands, so a player with an empty stack never seems to carry something.
#include "PlayedLevel.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/rendermodel/MeshRenderer.h"
#include "stacks/Stackable.h"

namespace {

using engine::Key;

struct Look {
    engine::Primitive shape;
    glm::vec3 colour;
    std::string name;
};

class Figure : public PlayedLevel {
protected:
    // The shapes and colours of every item template.
    std::vector<Look> ItemLooks() {
        std::vector<Look> looks;
        const auto folder = std::filesystem::path(BRIND_SOURCE_DIR) / "data/templates/Items";
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string name = "Items/" + file.path().stem().string();
            Stackable* item = engine::Instantiate(resources->LoadTemplate<Stackable>(name), glm::vec3(0.f, -50.f, 0.f),
                                                  glm::quat(1.f, 0.f, 0.f, 0.f));
            for (engine::MeshRenderer* mesh : item->object().GetComponentsInChildren<engine::MeshRenderer>(true))
                looks.push_back({mesh->primitive(), glm::vec3(mesh->color()), name});
            engine::Destroy(&item->object());
        }
        world->Step();
        return looks;
    }
};

TEST_F(Figure, NoPartOfTheDoctorLooksLikeAnItemOrHangsWhereHisPileStands) {
    const std::vector<Look> items = ItemLooks();
    ASSERT_FALSE(items.empty());
    engine::SceneObject* model = player->Find("Model");
    engine::SceneObject* pile = player->Find("StackPoint");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(pile, nullptr);
    const auto parts = model->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(parts.empty());

    for (const Look& item : items)
        for (const engine::MeshRenderer* part : parts)
            EXPECT_FALSE(part->primitive() == item.shape &&
                         glm::distance(glm::vec3(part->color()), item.colour) < 0.2f)
                << part->object().name() << " looks like " << item.name;

    // Facing the camera as at the start, then walking each way.
    const std::pair<Key, const char*> ways[] = {
        {Key::S, "south"}, {Key::W, "north"}, {Key::A, "west"}, {Key::D, "east"}, {Key::S, "south again"}};
    for (const auto& [way, name] : ways) {
        Hold(way, true);
        world->RunFor(0.4f);
        Release();
        world->RunFor(0.3f);
        // The pile's column: from its base up, within an item's reach of its middle.
        const glm::vec3 pileAt = pile->transform().position();
        for (const engine::MeshRenderer* part : parts) {
            const engine::Transform& t = part->object().transform();
            const glm::vec3 size = t.lossyScale();
            const float top = t.position().y + 0.5f * std::max({size.x, size.y, size.z});
            const glm::vec3 gap = t.position() - pileAt;
            EXPECT_FALSE(glm::length(glm::vec2(gap.x, gap.z)) < 0.4f && top > pileAt.y)
                << part->object().name() << " hangs in the pile's place, walking " << name;
        }
    }
}

} // namespace
