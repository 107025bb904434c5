// Mergers fuse two kinds into a product that flies back into the stack.
#include "StackFixture.h"

#include <filesystem>
#include <fstream>

#include "platform/data/Resources.h"
#include "stacks/Items.h"
#include "stacks/StackHolder.h"
#include "stacks/StackItemsMerger.h"
#include "stacks/StacksTypes.h"

using stacktest::StackFixture;

namespace {

// Works on real templates written to a temporary directory, because a merger makes its product
// from a loaded template and the body's urn is a reference between two of them.
class StackMergerTest : public StackFixture {
protected:
    // The process id in the directory name keeps test processes that run side by side from writing
    // to, or removing, each other's files.
    StackMergerTest() : root(std::filesystem::temp_directory_path() / ("brind-merger-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "templates");
        Write("templates/Coffin.json", R"({"name": "Coffin", "components": [{"type": "Coffin"}]})");
        Write("templates/Urn.json", R"({"name": "Urn", "components": [{"type": "Urn"}]})");
        Write("templates/Body.json",
              R"({"name": "Body", "components": [{"type": "DeadBody", "fields": {"_urnTemplate": "template:Urn"}}]})");
        resources = std::make_unique<engine::Resources>(root);
        // The types have to be registered before a test loads a template, since the files name
        // their components by type.
        RegisterStacksTypes(resources->components(), resources->assets());
    }
    ~StackMergerTest() override {
        // The resources are let go before the directory they were opened on is removed.
        resources.reset();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }

    // Puts a merger on the stack's own object. It is off while it is configured and switched on
    // afterwards, so whatever it does on being enabled already finds its stack, product and kinds.
    template <class Merger> Merger* MergerOn(StackPresenter* stack, const std::string& product, StackableType a,
                                             StackableType b) {
        auto* merger = stack->object().AddComponent<Merger>();
        merger->SetEnabled(false);
        merger->Configure(stack, resources->LoadTemplate<Stackable>(product), a, b);
        merger->SetEnabled(true);
        return merger;
    }

    std::filesystem::path root;
    std::unique_ptr<engine::Resources> resources;
};

// The order of events is the point: both items arrive, both leave, and only then does the product
// fly in as a new item. The urn shows that data was carried over from the body that was used up.
TEST_F(StackMergerTest, ABodyAndACoffinBecomeOneCoffinThatTakesTheBodysUrnAndFliesIn) {
    auto [stack, view] = MakeStack<StackHolder>(4, {&any});
    std::vector<std::string> log;
    stack->Added.Subscribe([&](Stackable* s) { log.push_back("added " + std::string(ToString(s->Type()))); });
    stack->Removed.Subscribe([&](Stackable* s) { log.push_back("removed " + std::string(ToString(s->Type()))); });
    MergerOn<CoffinBodyMerger>(stack, "Coffin", StackableType::DeadBody, StackableType::Coffin);

    auto* body = engine::Instantiate(resources->LoadTemplate<DeadBody>("Body"), glm::vec3(3, 2, 0), glm::quat(1, 0, 0, 0));
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<Stackable> bodyRef(body);
    auto* coffin = Item<Coffin>({3, 0, 0});
    stack->AddToStack(body);
    // The body arrives on its own first and must stay as it is, since the merger needs both kinds.
    world.RunFor(0.3f);
    stack->AddToStack(coffin);
    world.RunFor(0.1f);
    // Merged after the coffin arrives; the product is made where the higher of the two was.
    world.RunFor(0.2f);
    // Four entries and not five: the product is already counted in the stack but still in flight,
    // so its own arrival has not been logged.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "added DeadBody");
    EXPECT_EQ(log[1], "added Coffin");
    EXPECT_EQ(log[2], "removed DeadBody");
    EXPECT_EQ(log[3], "removed Coffin");
    EXPECT_EQ(stack->Count(), 1);
    auto* product = dynamic_cast<Coffin*>(stack->Data()[0]);
    ASSERT_NE(product, nullptr);
    // The product is of the same kind as the coffin that went in, so the pointers are compared to
    // show that it is a new object.
    EXPECT_NE(product, coffin);
    EXPECT_EQ(product->UrnTemplate().name(), "Urn");
    world.RunFor(0.3f);
    // The last entry was "removed Coffin" before this wait, so finding "added Coffin" here proves
    // that the product has landed.
    EXPECT_EQ(log.back(), "added Coffin");
    world.Step();
    EXPECT_FALSE(bodyRef); // the consumed items are gone
}

// The stack takes bodies and wood, but the product is a coffin, which its group does not list. The
// two items are used up all the same, and the product is left in the scene without a parent.
TEST_F(StackMergerTest, AProductTheStackRefusesStaysOutside) {
    StackableTypes bodiesAndWood{{StackableType::DeadBody, StackableType::Wood}};
    auto [stack, view] = MakeStack<StackHolder>(4, {&bodiesAndWood});
    MergerOn<CoffinBodyMerger>(stack, "Coffin", StackableType::DeadBody, StackableType::Wood);
    stack->AddToStack(engine::Instantiate(resources->LoadTemplate<DeadBody>("Body"), glm::vec3(0, 3, 0),
                                          glm::quat(1, 0, 0, 0)));
    stack->AddToStack(Item<Wood>({0, 1, 0}));
    world.RunFor(0.5f);
    EXPECT_EQ(stack->Count(), 0);
    const auto coffins = world.scene().FindAllOfType<Coffin>();
    // The test makes no coffin itself, so the one found here must be the product.
    ASSERT_EQ(coffins.size(), 1u);
    EXPECT_EQ(coffins[0]->transform().parent(), nullptr);
}

} // namespace
