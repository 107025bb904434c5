/*
 * Lets a test write JSON files into a private folder and load them through the real resources and
 * scene loader. The loader finds the types by their registered names and fills their members
 * through Reflect, so the strings there are the keys that the test data uses. What the components
 * and assets do is recorded in g_log and Counter::enables, which all tests of a program share and
 * the DataTest constructor resets. That constructor also registers the types and writes the
 * project settings, both of which have to be in place before the first load.
 */
#pragma once
// Small component and asset types, a throwaway data folder and a world wired for loading: what the
// data-layer tests build their fixture files against.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/testing/TestWorld.h"

namespace datatest {

// The hook calls of all probes in the order they happened. Being inline, it is one object for
// every source file that includes this header.
inline std::vector<std::string> g_log;

// The values do not start at 0, so a number in the data cannot pass for a position in the list of
// names: 3 means Stone, and 7 is refused.
enum class Kind : int32_t { Wood = 2, Stone = 3 };
} // namespace datatest

// Names are declared next to the enum, before anything reads one.
template <> struct engine::EnumNames<datatest::Kind> {
    // Error messages list the names in this order, as in "expected one of Wood, Stone".
    static constexpr engine::EnumEntry entries[] = {{"Wood", datatest::Kind::Wood}, {"Stone", datatest::Kind::Stone}};
};

namespace datatest {

// Not a component itself. A field can still ask for it, and the loader then looks for a component
// that implements it.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual int Capacity() const = 0;
};

class Counter : public engine::Asset {
public:
    // Counts the OnEnable calls of all counters together, which shows whether a shared asset was
    // enabled more than once.
    static inline int enables = 0;
    std::string _saveKey;
    int32_t _start = 0;
    void Reflect(engine::Fields& f) {
        f("_saveKey", _saveKey);
        f("_start", _start);
    }
    void OnEnable() override { ++enables; }
};

class Palette : public engine::Asset {
public:
    std::vector<glm::vec4> _colors;
    // An asset that refers to another one. The pointer does not own it, so it is valid as long as
    // the resources are.
    Counter* _counter = nullptr;
    void Reflect(engine::Fields& f) {
        f("_colors", _colors);
        f("_counter", _counter);
    }
};

// Logs its hooks, and whether its reference was already bound when it woke.
class Probe : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _peer;
    void Reflect(engine::Fields& f) { f("_peer", _peer); }
    // The entry reads "A.wake+peer" if the reference was bound by then and "A.wake" if not, so the
    // log proves the order of binding and waking.
    void OnWake() override { g_log.push_back(name() + ".wake" + (_peer ? "+peer" : "")); }
    void OnEnable() override { g_log.push_back(name() + ".enable"); }
    void OnStart() override { g_log.push_back(name() + ".start"); }
};

// Has two bases, so the same object can be found as a component or through the interface.
class Box : public engine::Component, public IContainer {
public:
    int32_t _capacity = 4;
    void Reflect(engine::Fields& f) { f("_capacity", _capacity); }
    int Capacity() const override { return _capacity; }
};

class Producer : public engine::Component {
public:
    // The tests point _output at a child within the same template, and set _target from the scene
    // through an override.
    engine::Ref<engine::SceneObject> _output;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<Box> _box;
    int32_t _maxCount = 3;
    void Reflect(engine::Fields& f) {
        f("_output", _output);
        f("_target", _target);
        f("_box", _box);
        f("_maxCount", _maxCount);
    }
};

// A plain record without an object of its own, used as a list element. Its Reflect works like a
// component's, and errors name it by index, as in _rules[1]._amount. An empty entry {} keeps the
// amount of 1.
struct Rule {
    int32_t _amount = 1;
    engine::Ref<engine::SceneObject> _target;
    void Reflect(engine::Fields& f) {
        f("_amount", _amount);
        f("_target", _target);
    }
};

// One field of every kind the loader reads.
class Tree : public engine::Component {
public:
    int32_t _maxCount = 10;
    float _speed = 1.5f;
    bool _flag = false;
    std::string _label = "tree";
    Kind _kind = Kind::Wood;
    glm::vec2 _size{0.f};
    glm::vec3 _offset{0.f};
    glm::vec4 _tint{1.f};
    glm::quat _turn{1.f, 0.f, 0.f, 0.f};
    std::vector<int32_t> _counts;
    std::vector<bool> _switches;
    std::vector<Kind> _kinds;
    std::optional<float> _limit;
    std::vector<Rule> _rules;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<Producer> _producer;
    engine::Ref<IContainer> _container;
    // Typed as any component. The demand for the interface is added in Reflect.
    engine::Ref<engine::Component> _anything;
    std::vector<engine::Ref<Box>> _boxes;
    Counter* _counter = nullptr;
    Palette* _palette = nullptr;
    engine::Template<Producer> _spawn;

    // These strings are the full set of keys the data may use for a Tree. A key that is not
    // listed, such as a misspelt one, is an error, and a listed key missing from the data leaves
    // the member at its default.
    void Reflect(engine::Fields& f) {
        f("_maxCount", _maxCount);
        f("_speed", _speed);
        f("_flag", _flag);
        f("_label", _label);
        f("_kind", _kind);
        f("_size", _size);
        f("_offset", _offset);
        f("_tint", _tint);
        f("_turn", _turn);
        f("_counts", _counts);
        f("_switches", _switches);
        f("_kinds", _kinds);
        f("_limit", _limit);
        f("_rules", _rules);
        f("_target", _target);
        f("_producer", _producer);
        f("_container", _container);
        // The member's type would accept any component, so the interface is required here. A Probe
        // is refused, and a Box passes.
        f("_anything", _anything).Require<IContainer>();
        f("_boxes", _boxes);
        f("_counter", _counter);
        f("_palette", _palette);
        f("_spawn", _spawn);
    }
};

// A type that shares fields through its base's Reflect.
class BigTree : public Tree {
public:
    int32_t _height = 0;
    void Reflect(engine::Fields& f) {
        // Without this call the fields of Tree would be unknown keys for a BigTree.
        Tree::Reflect(f);
        f("_height", _height);
    }
};

// The names given here are what "type" in the data files is matched against. Components and assets
// are kept in separate registries.
inline void RegisterTestTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets) {
    components.Register<Probe>("Probe");
    components.Register<Box>("Box");
    components.Register<Producer>("Producer");
    components.Register<Tree>("Tree");
    components.Register<BigTree>("BigTree");
    assets.Register<Counter>("Counter");
    assets.Register<Palette>("Palette");
}

// A data folder of its own under the system's temp folder, gone with the fixture.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brind-data-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and creates the folder, so it needs a writable
        // string. The name is unique, which keeps tests that run at the same time apart.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _base = pattern;
        // The folder is called data because the error messages the tests expect begin with data/.
        _root = _base / "data";
        std::filesystem::create_directories(_root);
    }
    ~DataFolder() {
        // The overload with an error code does not report a failed removal by throwing, which must
        // not happen in a destructor. A folder that cannot be removed stays behind.
        std::error_code ec;
        std::filesystem::remove_all(_base, ec);
    }
    const std::filesystem::path& root() const { return _root; }
    // Creates missing folders on the way, so a nested name such as
    // templates/Stations/Producer.json needs no preparation. An existing file is replaced, and it
    // is closed before the call returns.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    std::filesystem::path _base;
    std::filesystem::path _root;
};

class DataTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the loader exists before its settings
    // file does. The order of the layers gives their numbers: Default is 0 and Trigger is 1.
    DataTest() {
        g_log.clear();
        Counter::enables = 0;
        RegisterTestTypes(resources.components(), resources.assets());
        folder.Write("levels/ProjectSettings.json",
                     R"({"layers": ["Default", "Trigger", "PlayerTrigger", "Ignore Raycast", "UI"], "collisions": []})");
    }

    engine::SceneObject* Find(const std::string& path) { return world.scene().Find(path); }

    DataFolder folder;
    engine::Resources resources{folder.root()}; // outlives the world: components point at its assets
    engine::testing::TestWorld world;
    // The world owns the loader, and the fixture holds a reference to it. It has to stay below the
    // world and the resources, which it is built from.
    engine::SceneLoader& loader = world.Own(std::make_unique<engine::SceneLoader>(world.scene(), resources));
};

} // namespace datatest
