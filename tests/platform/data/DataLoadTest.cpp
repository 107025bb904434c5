// Loading good data: every field kind, wake order, templates, assets and the asynchronous swap.

#include <glm/gtc/epsilon.hpp>

#include "DataFixture.h"
#include "platform/scene/Scene.h"

namespace datatest {
namespace {

using engine::SceneObject;

// Writes small JSON files into a scratch data folder, loads them through the scene loader or the
// resource cache, and compares the objects that come out with what the text says. The folder,
// loader, resources and world come from the shared fixture, and files go in before the load that
// reads them. References are checked by pointer identity, so a copy with equal values would not
// pass. Wake order is read from the shared log that the probe components append to, which is why
// tests clear it or expect it empty at chosen moments.
TEST_F(DataTest, FieldsOfEveryKindLoadAndAbsentOnesKeepTheirDefaults) {
    folder.Write("assets/Coins.json", R"({"type": "Counter", "fields": {"_saveKey": "coins", "_start": 5}})");
    // Two colour spellings in one list: hex digits with an alpha pair, and an array of floats. The
    // palette also refers to the Coins asset, so one asset has to load another.
    folder.Write("assets/Colors.json",
                 R"({"type": "Palette", "fields": {"_colors": ["#ff000080", [0, 1, 0, 1]], "_counter": "asset:Coins"}})");
    folder.Write("templates/Stations/Producer.json", R"({"name": "Producer", "components": [{"type": "Producer"}]})");
    folder.Write("levels/Fields.json", R"json({
      // comments are allowed in data files
      "objects": [
        {"name": "Shop", "layer": "Trigger", "tag": "Station", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "scale": [2, 2, 2],
         "children": [
          {"name": "Tree", "components": [{"type": "BigTree", "fields": {
             "_maxCount": 7, "_flag": true, "_label": "oak", "_kind": "Stone", "_size": [1, 2],
             "_offset": [1, 2, 3], "_tint": "#336699", "_turn": [0, 90, 0], "_counts": [1, 2, 3],
             "_switches": [true, false, true], "_kinds": ["Wood", 3], "_limit": 2.5,
             "_rules": [{"_amount": 4, "_target": "@Shop/Box"}, {"_target": "@Shop"}],
             "_target": "@Shop/Box", "_producer": "@Shop/Box:Producer", "_container": "@Shop/Box",
             "_anything": "@Shop/Box:Box", "_boxes": ["@Shop/Box", "@Shop/Box:Box"],
             "_counter": "asset:Coins", "_palette": "asset:Colors", "_spawn": "template:Stations/Producer",
             "_height": 12}}]},
          {"name": "Box", "components": [{"type": "Producer"}, {"type": "Box", "fields": {"_capacity": 9}}]}
        ]}
      ]})json");

    loader.LoadScene("Fields");

    SceneObject* shop = Find("Shop");
    ASSERT_NE(shop, nullptr);
    // The file gives the layer by name, and "Trigger" resolves to index 1.
    EXPECT_EQ(shop->layer(), 1);
    EXPECT_EQ(shop->tag(), "Station");
    EXPECT_EQ(shop->transform().localPosition(), glm::vec3(1, 2, 3));
    // The angle goes through a rotation and back, so it is compared within a tolerance and not
    // exactly.
    EXPECT_NEAR(shop->transform().localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(shop->transform().localScale(), glm::vec3(2.f));

    auto* tree = Find("Shop/Tree")->GetComponent<BigTree>();
    SceneObject* box = Find("Shop/Box");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->_maxCount, 7);
    EXPECT_FLOAT_EQ(tree->_speed, 1.5f); // absent: the default stays
    EXPECT_TRUE(tree->_flag);
    EXPECT_EQ(tree->_label, "oak");
    EXPECT_EQ(tree->_kind, Kind::Stone);
    EXPECT_EQ(tree->_size, glm::vec2(1, 2));
    EXPECT_EQ(tree->_offset, glm::vec3(1, 2, 3));
    // Each hex pair is divided by 255: 0x33 is 51, giving 0.2, 0x66 gives 0.4 and 0x99 gives 0.6.
    // With no fourth pair the alpha is 1.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(tree->_tint, glm::vec4(0.2f, 0.4f, 0.6f, 1.f), 1e-6f)));
    EXPECT_NEAR(engine::Transform::ToEuler(tree->_turn).y, 90.f, 1e-3f);
    EXPECT_EQ(tree->_counts, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(tree->_switches, (std::vector<bool>{true, false, true}));
    // An enum can be written as its name or its number, even within one list; the 3 in the file
    // comes out as Stone.
    EXPECT_EQ(tree->_kinds, (std::vector<Kind>{Kind::Wood, Kind::Stone}));
    EXPECT_EQ(tree->_limit, std::optional<float>(2.5f));
    ASSERT_EQ(tree->_rules.size(), 2u);
    EXPECT_EQ(tree->_rules[0]._amount, 4);
    EXPECT_EQ(tree->_rules[0]._target.Get(), box);
    // The second rule leaves out _amount, so defaults hold per list element: it keeps 1 and does
    // not pick up the 4 of the rule before it.
    EXPECT_EQ(tree->_rules[1]._amount, 1);
    EXPECT_EQ(tree->_rules[1]._target.Get(), shop);
    EXPECT_EQ(tree->_target.Get(), box);
    // The part after the colon picks a component by type on the object that the path names.
    EXPECT_EQ(tree->_producer.Get(), box->GetComponent<Producer>());
    // Producer comes first on this object, so the search has to pass over it to reach Box.
    EXPECT_EQ(tree->_container.Get(), box->GetComponent<Box>()); // an interface: the first component that is one
    EXPECT_EQ(tree->_anything.Get(), box->GetComponent<Box>());
    ASSERT_EQ(tree->_boxes.size(), 2u);
    // For a component field, a bare object path and a path with ":Box" lead to the same component.
    EXPECT_EQ(tree->_boxes[0].Get(), box->GetComponent<Box>());
    EXPECT_EQ(tree->_boxes[1].Get(), box->GetComponent<Box>());
    ASSERT_NE(tree->_counter, nullptr);
    EXPECT_EQ(tree->_counter->_saveKey, "coins");
    EXPECT_EQ(tree->_counter->name(), "Coins");
    ASSERT_NE(tree->_palette, nullptr);
    // The tree and the palette each name the asset on their own; equal pointers show that both got
    // one shared instance.
    EXPECT_EQ(tree->_palette->_counter, tree->_counter);
    // The last pair of "#ff000080" is 0x80, which is 128 of 255, about 0.502.
    EXPECT_FLOAT_EQ(tree->_palette->_colors[0].a, 128.f / 255.f);
    // A template's name is its path under the templates folder, without the extension.
    EXPECT_EQ(tree->_spawn.name(), "Stations/Producer");
    EXPECT_EQ(tree->_height, 12);
    EXPECT_EQ(box->GetComponent<Box>()->_capacity, 9);
    EXPECT_EQ(world.scene().ObjectCount(), 3u); // the template check leaves nothing behind
    world.RunFrames(2);                          // and the loaded scene runs
    EXPECT_TRUE(tree->started());
}

TEST_F(DataTest, ObjectsWakeTogetherDepthFirstWithForwardReferencesBound) {
    // A refers forward to D, and D refers back to C, which is inactive. Both must be bound before
    // waking starts, or the "+peer" mark would be missing from the log.
    folder.Write("levels/Order.json", R"json({"objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"_peer": "@D"}}],
         "children": [{"name": "B", "components": [{"type": "Probe"}],
                       "children": [{"name": "C", "active": false, "components": [{"type": "Probe"}]}]},
                      {"name": "E", "components": [{"type": "Probe", "enabled": false}]}]},
        {"name": "D", "components": [{"type": "Probe", "fields": {"_peer": "@A/B/C"}}]}
    ]})json");

    loader.LoadScene("Order");
    // C is absent because its object is inactive, while E wakes without enabling because just its
    // component is off. Each enable follows its own wake directly and does not wait for the other
    // objects to wake.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.wake+peer", "A.enable", "B.wake", "B.enable", "E.wake",
                                               "D.wake+peer", "D.enable"}));
    g_log.clear();
    world.Step();
    // Start waits for the first step after loading, and the disabled E is left out of it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.start", "B.start", "D.start"}));
}

TEST_F(DataTest, TemplateReferencesPointIntoEachCopyAndOverridesReachTheScene) {
    // References inside a template begin with the root's name in this file. They must still
    // resolve when the copy is called Left or Right.
    folder.Write("templates/Stations/Producer.json", R"json({
        "name": "Producer",
        "components": [{"type": "Producer", "fields": {"_output": "@Producer/Output", "_box": "@Producer/Box:Box"}}],
        "children": [{"name": "Output"}, {"name": "Box", "components": [{"type": "Box"}]}]})json");
    folder.Write("templates/Stations/Spawner.json", R"json({
        "name": "Spawner", "components": [{"type": "Tree", "fields": {"_spawn": "template:Stations/Producer"}}]})json");
    // Override keys are a path below the copy's root, a colon and a component type; an empty path
    // means the root itself. References inside an override are looked up in the scene, so
    // "@Shop/Counter" can name something outside the template. The last entry gives no name and
    // keeps the template's own, Spawner.
    folder.Write("levels/Yard.json", R"json({"objects": [
        {"name": "Shop", "children": [
            {"template": "Stations/Producer", "name": "Left", "position": [-2, 0, 0]},
            {"template": "Stations/Producer", "name": "Right", "position": [2, 0, 0],
             "overrides": {":Producer": {"_target": "@Shop/Counter", "_maxCount": 8},
                           "Box:Box": {"_capacity": 20}}},
            {"name": "Counter"},
            {"template": "Stations/Spawner"}]}
    ]})json");

    loader.LoadScene("Yard");

    auto* left = Find("Shop/Left")->GetComponent<Producer>();
    auto* right = Find("Shop/Right")->GetComponent<Producer>();
    EXPECT_EQ(left->_output.Get(), Find("Shop/Left/Output"));
    EXPECT_EQ(right->_output.Get(), Find("Shop/Right/Output"));
    EXPECT_EQ(left->_box.Get(), Find("Shop/Left/Box")->GetComponent<Box>());
    EXPECT_EQ(right->_box.Get(), Find("Shop/Right/Box")->GetComponent<Box>());
    // Left has no overrides, so its empty target, its 3 and its box's 4 show that Right's values
    // did not leak into the shared template.
    EXPECT_FALSE(left->_target);
    EXPECT_EQ(right->_target.Get(), Find("Shop/Counter"));
    EXPECT_EQ(left->_maxCount, 3);
    EXPECT_EQ(right->_maxCount, 8);
    EXPECT_EQ(left->_box->_capacity, 4);
    EXPECT_EQ(right->_box->_capacity, 20);
    EXPECT_EQ(Find("Shop/Right")->transform().position(), glm::vec3(2, 0, 0));

    // At run time: a fresh copy, placed in world space, pointing into itself.
    Tree* spawner = Find("Shop/Spawner")->GetComponent<Tree>();
    SceneObject* parent = Find("Shop/Counter");
    // Moving the parent away from the origin tells world from local placement: were the position
    // taken as local, the copy would land at (10, 0, 5).
    parent->transform().SetPosition({10, 0, 0});
    // The result is the Producer on the new root, as the template's type says. The quaternion
    // takes w first, so this one is the identity.
    Producer* copy = engine::Instantiate(spawner->_spawn, parent, glm::vec3(0, 0, 5), glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->object().parent(), parent);
    EXPECT_EQ(copy->transform().position(), glm::vec3(0, 0, 5));
    EXPECT_EQ(copy->_output.Get(), copy->object().Find("Output"));
    EXPECT_NE(copy->_output.Get(), left->_output.Get());
    EXPECT_TRUE(copy->object().activeInHierarchy());
}

// A template built on another: its root places the base, renamed, with overrides and additions, and
// a third builds on the second. Additions go where "before" says (else last), read their references
// in their own file, and each level's overrides come after the one below.
TEST_F(DataTest, ATemplateBuiltOnAnotherAddsAndOverridesInItsOwnFile) {
    folder.Write("templates/Base.json", R"json({
        "name": "Base",
        "components": [{"type": "Producer", "fields": {"_output": "@Base/Out", "_box": "@Base/Box:Box"}}],
        "children": [{"name": "Out"}, {"name": "Box", "components": [{"type": "Box"}]}, {"name": "Tail"}]})json");
    // "to" is a path below the root, empty for the root itself. "before" names a child when
    // children are added and a component type when components are. Box therefore ends up with
    // Probe, Box, Tree, and Extra lands between Box and Tail. The last addition refers to Extra,
    // which the first one brings in.
    folder.Write("templates/Derived.json", R"json({
        "template": "Base", "name": "Derived",
        "overrides": {":Producer": {"_maxCount": 7}, "Box:Box": {"_capacity": 6}},
        "add": [
            {"to": "", "before": "Tail", "children": [
                {"name": "Extra", "components": [{"type": "Probe", "fields": {"_peer": "@Derived/Out"}}]}]},
            {"to": "Box", "before": "Box", "components": [{"type": "Probe"}]},
            {"to": "Box", "components": [{"type": "Tree", "fields": {"_target": "@Derived/Extra"}}]}]})json");
    // This overrides a component that Derived added, not one from Base, so the additions below
    // must be in place before these overrides apply.
    folder.Write("templates/Grand.json", R"json({
        "template": "Derived", "name": "Grand",
        "overrides": {"Extra:Probe": {"_peer": "@Grand/Tail"}},
        "add": [{"to": "Extra", "children": [{"name": "Leaf"}]}]})json");
    // Three levels meet in Second: the count that Base leaves at its default becomes 7 in Derived
    // and 9 here. Its target, Grand, comes later in the list.
    folder.Write("levels/Yard.json", R"json({"objects": [
        {"template": "Derived", "position": [1, 0, 0]},
        {"template": "Derived", "name": "Second", "overrides": {":Producer": {"_maxCount": 9, "_target": "@Grand"}}},
        {"template": "Grand"}
    ]})json");

    loader.LoadScene("Yard");

    auto names = [](SceneObject* o) {
        std::vector<std::string> out;
        for (SceneObject* c : o->children()) out.push_back(c->name());
        return out;
    };
    // One set of checks fits all three roots: Second differs just in name and producer values, and
    // Grand adds only below Extra.
    for (const char* root : {"Derived", "Second", "Grand"}) {
        SCOPED_TRACE(root);
        SceneObject* copy = Find(root);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(names(copy), (std::vector<std::string>{"Out", "Box", "Extra", "Tail"}));
        auto* producer = copy->GetComponent<Producer>();
        EXPECT_EQ(producer->_output.Get(), copy->Find("Out"));
        EXPECT_EQ(producer->_box.Get(), copy->Find("Box")->GetComponent<Box>());
        EXPECT_EQ(producer->_box->_capacity, 6);
        const auto& boxParts = copy->Find("Box")->components();
        ASSERT_EQ(boxParts.size(), 3u);
        // Components are checked by index because a lookup by type would not reveal their order.
        EXPECT_NE(dynamic_cast<Probe*>(boxParts[0].get()), nullptr);
        EXPECT_NE(dynamic_cast<Box*>(boxParts[1].get()), nullptr);
        EXPECT_EQ(dynamic_cast<Tree*>(boxParts[2].get())->_target.Get(), copy->Find("Extra"));
    }
    EXPECT_EQ(Find("Derived")->transform().position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(Find("Derived")->GetComponent<Producer>()->_maxCount, 7);
    EXPECT_EQ(Find("Second")->GetComponent<Producer>()->_maxCount, 9);
    EXPECT_EQ(Find("Second")->GetComponent<Producer>()->_target.Get(), Find("Grand"));
    EXPECT_EQ(Find("Derived/Extra")->GetComponent<Probe>()->_peer.Get(), Find("Derived/Out"));
    // Derived bound this same field to its Out; the override one level up wins and is read with
    // Grand as the root name.
    EXPECT_EQ(Find("Grand/Extra")->GetComponent<Probe>()->_peer.Get(), Find("Grand/Tail"));
    EXPECT_EQ(names(Find("Grand/Extra")), (std::vector<std::string>{"Leaf"}));
    // Grand's Leaf must not show up in copies of Derived, the template it builds on.
    EXPECT_TRUE(names(Find("Derived/Extra")).empty());

    // At run time the same: a fresh copy that points into itself.
    Producer* copy = engine::Instantiate(resources.LoadTemplate<Producer>("Grand"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->object().name(), "Grand");
    EXPECT_EQ(copy->_output.Get(), copy->object().Find("Out"));
    EXPECT_EQ(copy->object().Find("Extra")->GetComponent<Probe>()->_peer.Get(), copy->object().Find("Tail"));
}

TEST_F(DataTest, AssetsAreSharedAndEnabledOnce) {
    folder.Write("assets/Coins.json", R"({"type": "Counter", "fields": {"_saveKey": "coins"}})");
    folder.Write("templates/Holder.json",
                 R"({"name": "Holder", "components": [{"type": "Tree", "fields": {"_counter": "asset:Coins"}}]})");
    folder.Write("levels/Two.json", R"json({"objects": [
        {"name": "A", "components": [{"type": "Tree", "fields": {"_counter": "asset:Coins"}}]},
        {"template": "Holder"}]})json");

    loader.LoadScene("Two");
    loader.LoadScene("Two"); // loading again reuses the asset
    world.Step();
    Counter* a = Find("A")->GetComponent<Tree>()->_counter;
    EXPECT_EQ(Find("Holder")->GetComponent<Tree>()->_counter, a);
    EXPECT_EQ(&resources.LoadAsset<Counter>("Coins"), a);
    // The scene object, the template and the direct request, over two scene loads, all share a
    // single enable.
    EXPECT_EQ(Counter::enables, 1);
}

TEST_F(DataTest, AsyncLoadProgressesOverFramesAndKeepsPersistentObjects) {
    folder.Write("levels/Big.json", R"json({"objects": [
        {"name": "R1", "components": [{"type": "Probe"}], "children": [{"name": "C1"}, {"name": "C2"}]},
        {"name": "R2", "components": [{"type": "Probe"}]},
        {"name": "R3"}, {"name": "R4"}, {"name": "R5"}, {"name": "R6"}, {"name": "R7"}]})json");
    SceneObject* keeper = world.Make("Keeper");
    engine::Scene::MarkPersistent(keeper);
    // A Ref turns false once its object is destroyed, so the test can ask about Old after the swap
    // without touching a dead pointer.
    engine::Ref<SceneObject> old(world.Make("Old"));
    loader.SetObjectsPerFrame(3);

    auto op = loader.LoadSceneAsync("Big");
    int completions = 0;
    op->Completed.Subscribe([&](engine::SceneLoadOperation& done) {
        ++completions;
        EXPECT_EQ(&done, op.get());
    });
    // The first sample is taken before any step, so the list starts at the untouched 0.
    std::vector<float> seen{op->progress()};
    int frames = 0;
    // The cap keeps a load that never finishes from hanging the run; the assertion after the loop
    // then fails instead.
    while (!op->isDone() && frames < 20) {
        world.Step();
        ++frames;
        seen.push_back(op->progress());
        // The frame that finishes the load is exempt, since the objects wake during it.
        if (!op->isDone()) {
            EXPECT_TRUE(g_log.empty()) << "nothing wakes before the whole scene exists";
        }
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(frames, 3); // 9 objects, 3 a frame
    EXPECT_EQ(seen.front(), 0.f);
    EXPECT_EQ(seen.back(), 1.f);
    // Progress must rise strictly, so a frame that moves nothing forward fails here.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_EQ(completions, 1);
    // No start entries yet: objects wake in the step that completes the load, but do not start in
    // it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"R1.wake", "R1.enable", "R2.wake", "R2.enable"}));
    EXPECT_FALSE(old);
    EXPECT_EQ(Find("Keeper"), keeper);
    EXPECT_NE(Find("R1/C2"), nullptr);
    EXPECT_EQ(world.scene().name(), "Big");
}

TEST_F(DataTest, FailedAsyncLoadLeavesTheOldSceneAndExposesTheError) {
    // A has a valid Probe ahead of the bad reference in C, so it would write to the log if a
    // partly loaded scene were woken.
    folder.Write("levels/Broken.json", R"json({"objects": [
        {"name": "A", "components": [{"type": "Probe"}]}, {"name": "B"},
        {"name": "C", "components": [{"type": "Probe", "fields": {"_peer": "@Nowhere"}}]}]})json");
    engine::Ref<SceneObject> old(world.Make("Old"));
    loader.SetObjectsPerFrame(1);
    std::string reported;
    // This event belongs to the loader and hears failures from both loads; each one overwrites the
    // string, so the last remains.
    loader.LoadFailed.Subscribe([&](const engine::SceneLoadOperation& op) { reported = op.error()->what(); });

    auto op = loader.LoadSceneAsync("Broken");
    auto missing = loader.LoadSceneAsync("NoSuchScene"); // waits its turn, then fails on its own
    // The second load runs after the first, so waiting for it alone covers both.
    ASSERT_TRUE(world.RunUntil([&] { return missing->isDone(); }, 1.f));
    ASSERT_TRUE(op->failed());
    // The message leads from file to object to field to the offending reference, so bad data can
    // be found from the text alone.
    EXPECT_EQ(std::string(op->error()->what()),
              "data/levels/Broken.json: C: field '_peer': '@Nowhere' names no object");
    EXPECT_EQ(std::string(missing->error()->what()), "data/levels/NoSuchScene.json: no such scene");
    EXPECT_EQ(reported, missing->error()->what());
    world.Step();
    EXPECT_TRUE(old);
    // The one object is Old; nothing built for the broken scene remains.
    EXPECT_EQ(world.scene().ObjectCount(), 1u);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(DataTest, LoadTemplateChecksTheRootTypeAndReadsEachFileOnce) {
    folder.Write("templates/Boot/Screen.json", R"({"name": "Screen", "components": [{"type": "Box"}]})");
    engine::Template<Box> box = resources.LoadTemplate<Box>("Boot/Screen");
    EXPECT_TRUE(box);
    // The file is valid and already loaded as a Box; the type asked for is checked against the
    // root's components on this call too.
    EXPECT_THROW(resources.LoadTemplate<Producer>("Boot/Screen"), engine::DataError);
    EXPECT_THROW(resources.LoadTemplate<Box>("Boot/Missing"), engine::DataError);
    // Parsed once per run: a changed file is not read again.
    folder.Write("templates/Boot/Screen.json", R"({"name": "Changed"})");
    // The rewritten file has another name and no Box, so getting "Screen" back shows that the copy
    // came from the first reading.
    EXPECT_EQ(engine::Instantiate(box)->object().name(), "Screen");
}

} // namespace
} // namespace datatest
