// Several worlds in one process: each keeps its own registries and facades, the newest is current,
// an older one runs its frames as itself, destroying the newest makes the one before current again,
// and a scene dropped with objects still enabled leaves no list pointing at them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rendermodel/DirectionalLight.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "platform/services/Random.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"

using engine::Camera;
using engine::Scene;
using engine::testing::TestWorld;

namespace {

// Every facade and registry game code reads, by name.
using Facades = std::vector<std::pair<std::string, const void*>>;

Facades ReadFacades() {
    auto first = [](const auto& list) -> const void* { return list.empty() ? nullptr : list.front(); };
    return {
        {"Scene", Scene::Current()},
        {"Clock", engine::Clock::Current()},
        {"TweenManager", engine::TweenManager::Current()},
        {"KeyValueStore", engine::KeyValueStore::Current()},
        {"PhysicsWorld", engine::PhysicsWorld::Current()},
        {"Input", engine::Input::Current()},
        {"Pointer", engine::ui::Pointer::Current()},
        {"Camera::Main", Camera::Main()},
        {"VirtualCamera", first(engine::VirtualCamera::Enabled())},
        {"Canvas", first(engine::ui::Canvas::Enabled())},
        {"Graphic", first(engine::ui::Graphic::Enabled())},
        {"DirectionalLight", first(engine::DirectionalLight::Enabled())},
        {"MeshRenderer", first(engine::MeshRenderer::Visible())},
    };
}

void ExpectFacades(const Facades& actual, const Facades& expected, const char* when) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].second, expected[i].second) << actual[i].first << " " << when;
}

// A world with one of everything that registers, and the facades that should read it.
struct Furnished {
    explicit Furnished(TestWorld& world) {
        world.physics();
        world.input();
        pointer = &world.Own(std::make_unique<engine::ui::Pointer>());
        engine::SceneObject* o = world.Make("Everything");
        camera = o->AddComponent<Camera>();
        shot = o->AddComponent<engine::VirtualCamera>();
        canvas = o->AddComponent<engine::ui::Canvas>();
        image = o->AddComponent<engine::ui::Image>();
        light = o->AddComponent<engine::DirectionalLight>();
        mesh = o->AddComponent<engine::MeshRenderer>();
        joystick = o->AddComponent<engine::OnScreenJoystick>();
        expected = {
            {"Scene", &world.scene()},      {"Clock", &world.clock()},
            {"TweenManager", &world.tweens()}, {"KeyValueStore", &world.store()},
            {"PhysicsWorld", &world.physics()}, {"Input", &world.input()},
            {"Pointer", pointer},           {"Camera::Main", camera},
            {"VirtualCamera", shot},        {"Canvas", canvas},
            {"Graphic", image},
            {"DirectionalLight", light},    {"MeshRenderer", mesh},
        };
    }
    engine::ui::Pointer* pointer;
    Camera* camera;
    engine::VirtualCamera* shot;
    engine::ui::Canvas* canvas;
    engine::ui::Image* image;
    engine::DirectionalLight* light;
    engine::MeshRenderer* mesh;
    engine::OnScreenJoystick* joystick;
    Facades expected;
};

TEST(Worlds, TheNewestWorldReadsItsOwnFacadesAndTheOuterOnesComeBackWhenItGoes) {
    TestWorld outer;
    Furnished outerThings(outer);
    ExpectFacades(ReadFacades(), outerThings.expected, "in the outer world");
    {
        TestWorld inner;
        for (const auto& [name, value] : ReadFacades()) {
            if (name == "Scene" || name == "Clock" || name == "TweenManager" || name == "KeyValueStore") continue;
            EXPECT_EQ(value, nullptr) << name << " of an empty inner world";
        }
        Furnished innerThings(inner);
        ExpectFacades(ReadFacades(), innerThings.expected, "in the inner world");

        // The inner world's input drives only the inner world's joystick.
        inner.input().FeedKey(engine::Key::D, true);
        inner.Step();
        EXPECT_EQ(innerThings.joystick->Direction(), glm::vec2(1, 0));
        EXPECT_EQ(outerThings.joystick->Direction(), glm::vec2(0, 0));
    }
    ExpectFacades(ReadFacades(), outerThings.expected, "after the inner world went");
}

TEST(Worlds, AnOlderWorldSteppedWhileANewerLivesRunsAsItself) {
    struct Probe : engine::Component {
        Scene* scene = nullptr;
        Camera* main = nullptr;
        void OnTick(float) override {
            scene = Scene::Current();
            main = Camera::Main();
        }
    };
    TestWorld outer;
    auto* outerCamera = outer.Make("Camera")->AddComponent<Camera>();
    auto* probe = outer.Make("Probe")->AddComponent<Probe>();
    TestWorld inner;
    inner.Make("Camera")->AddComponent<Camera>();
    outer.Step();
    EXPECT_EQ(probe->scene, &outer.scene());
    EXPECT_EQ(probe->main, outerCamera);
    EXPECT_EQ(Scene::Current(), &inner.scene()) << "the newest world is current again after the step";
}

// A renderer's font metrics: an inner world without its own measures with the outer world's, one
// with its own keeps them to itself, and an owner going takes its metrics out everywhere.
TEST(Worlds, FontMetricsBelongToTheWorldThatInstalledThemOrTheOnesBelow) {
    struct Wide final : engine::ui::FontMetrics {
        float width;
        explicit Wide(float w) : width(w) {}
        float Width(std::string_view, float) const override { return width; }
        float LineHeight(float size) const override { return size; }
    };
    using engine::ui::FontMetrics;
    const Wide outerFont(10.f), innerFont(20.f);
    const float approximate = FontMetrics::Current().Width("ab", 1.f);
    TestWorld outer;
    FontMetrics::SetCurrent(&outerFont);
    {
        TestWorld inner;
        EXPECT_EQ(&FontMetrics::Current(), &outerFont) << "an inner world without a font of its own";
        FontMetrics::SetCurrent(&innerFont);
        EXPECT_EQ(&FontMetrics::Current(), &innerFont);
    }
    EXPECT_EQ(&FontMetrics::Current(), &outerFont) << "after the inner world went";
    FontMetrics::Uninstall(&outerFont);
    EXPECT_EQ(FontMetrics::Current().Width("ab", 1.f), approximate);
}

TEST(Worlds, ObjectsJoinTheirOwnWorldWhicheverIsCurrent) {
    TestWorld outer;
    TestWorld inner;
    inner.physics();
    // Made in the outer world while the inner one is current.
    auto* camera = outer.Make("Camera")->AddComponent<Camera>();
    auto* collider = outer.Make("Box")->AddComponent<engine::BoxCollider>();
    EXPECT_NE(Camera::Main(), camera);
    EXPECT_FALSE(collider->registered()) << "the outer world has no physics; the inner one's is not its";
    EXPECT_EQ(engine::WorldList<Camera>::In(outer.context()), std::vector<Camera*>{camera});
}

TEST(Worlds, ColliderIdsAreNumberedPerWorld) {
    auto firstIds = [] {
        TestWorld world;
        world.physics();
        std::vector<uint32_t> ids;
        for (int i = 0; i < 3; ++i) ids.push_back(world.Make()->AddComponent<engine::BoxCollider>()->id());
        return ids;
    };
    TestWorld outer;
    outer.physics();
    outer.Make()->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(firstIds(), firstIds()) << "a second game numbers its colliders as the first did";
}

TEST(Worlds, EachWorldDrawsFromItsOwnRandomStartingAsACopyOfTheOneBelow) {
    auto draw = [](engine::Random& r) {
        std::vector<int32_t> out;
        for (int i = 0; i < 6; ++i) out.push_back(r.Range(0, 1000));
        return out;
    };
    TestWorld outer(7);
    engine::Random expected(7);
    const auto outerStart = draw(expected);
    {
        engine::World inner; // seeds nothing itself: replays the outer's sequence (a `--seed` game)
        EXPECT_EQ(draw(engine::Random::Shared()), outerStart);
        engine::Random::Shared().Seed(99);
    }
    EXPECT_EQ(draw(engine::Random::Shared()), outerStart) << "the inner world's draws and seed were its own";
}

TEST(Worlds, ASceneDroppedWithObjectsStillEnabledLeavesNoListPointingAtThem) {
    // Outside any world: the scene's objects join the process's root lists.
    {
        Scene scene;
        engine::SceneObject* o = scene.CreateObject("Everything");
        o->AddComponent<Camera>();
        o->AddComponent<engine::VirtualCamera>();
        o->AddComponent<engine::ui::Canvas>();
        o->AddComponent<engine::ui::Image>();
        o->AddComponent<engine::DirectionalLight>();
        o->AddComponent<engine::MeshRenderer>();
        o->AddComponent<engine::OnScreenJoystick>();
        ASSERT_NE(Camera::Main(), nullptr);
    } // torn down without hooks: no OnDisable runs
    for (const auto& [name, value] : ReadFacades()) EXPECT_EQ(value, nullptr) << name;
    // The joysticks are walked every frame; a dangling one would be read here.
    engine::Input input;
    engine::OnScreenJoystick::UpdateAll(input);
}

} // namespace
