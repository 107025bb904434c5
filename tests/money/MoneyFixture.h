#pragma once
// A headless session of the game on a save file in a scratch folder: physics with the project's
// layers, the real templates, and a player with a wallet and a collector. Restart() ends the session
// (everything saves what it saves when it goes) and starts a new one on the same file, as quitting
// and launching again would.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CoreTypes.h"
#include "core/Progress.h"
#include "money/Dollar.h"
#include "money/MoneyCollector.h"
#include "money/MoneyHolder.h"
#include "money/MoneyMagnit.h"
#include "money/MoneyTriggers.h"
#include "money/MoneyTypes.h"
#include "money/MoneyZone.h"
#include "platform/data/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/SqliteStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/anim/AnimTypes.h"
#include "platform/camera/CameraTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/rendermodel/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "stacks/GridStackHolders.h"
#include "stacks/StacksTypes.h"

namespace moneytest {

constexpr float kStep = 0.02f; // one physics step per frame
const glm::vec3 kFarAway(60.f, 0.f, 60.f);

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brind-money-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// Every type the money templates name: the engine's own, then the game's.
inline void RegisterTypes(engine::Resources& resources) {
    auto& c = resources.components();
    auto& a = resources.assets();
    RegisterUiTypes(c, a);
    RegisterAnimTypes(c, a);
    RegisterCameraTypes(c, a);
    RegisterRenderTypes(c, a);
    RegisterPhysicsTypes(c, a);
    RegisterCoreTypes(c, a);
    RegisterStacksTypes(c, a);
    RegisterPresentationTypes(c, a);
    RegisterMoneyTypes(c, a);
}

struct Player {
    engine::SceneObject* object = nullptr;
    MoneyHolder* wallet = nullptr;
    MoneyCollector* collector = nullptr;
    MoneyMagnit* magnet = nullptr;

    void MoveTo(const glm::vec3& at) const { object->transform().SetPosition(at); }
};

class MoneySession : public ::testing::Test {
protected:
    MoneySession() {
        engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
        resources = std::make_unique<engine::Resources>(std::string(BRIND_SOURCE_DIR) + "/data");
        RegisterTypes(*resources);
        lifetime.SetSaveKey("TotalMoney");
        Start();
    }
    ~MoneySession() override {
        End();
        engine::PhysicsLayers::Reset();
    }

    void Start() {
        world = std::make_unique<engine::testing::TestWorld>();
        save = std::make_unique<engine::SqliteStore>(dir / "save.sqlite");
        engine::KeyValueStore::SetCurrent(save.get());
        world->Own(std::make_unique<engine::PhysicsWorld>(world->scene()));
        lifetime.Load();
    }
    void End() {
        world.reset(); // the last saves go to the file
        save.reset();
        engine::KeyValueStore::SetCurrent(nullptr);
    }
    virtual void Restart() {
        End();
        Start();
    }

    void Frames(int n) { world->RunFrames(n, kStep); }
    void Seconds(float s) { world->RunFor(s, kStep); }

    // A wallet on a small kinematic body, with the collector's two volumes around it. It starts far
    // from everything; MoveTo brings it in (a volume that never moved reports nothing).
    Player MakePlayer(glm::vec3 at = kFarAway, bool collector = true) {
        Player p;
        p.object = world->Make("Player");
        p.object->transform().SetPosition(at);
        p.object->HoldActivation();
        p.object->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        p.object->AddComponent<engine::RigidBody>()->SetKinematic(true);
        p.wallet = p.object->AddComponent<MoneyHolder>();
        p.wallet->SetTotalMoneyProgress(&lifetime);
        if (collector) {
            p.magnet = p.object->AddComponent<MoneyMagnit>();
            auto* billsArea = world->Make("BillsArea", p.object);
            billsArea->AddComponent<engine::SphereCollider>()->SetRadius(1.5f);
            auto* bills = billsArea->AddComponent<MoneyTrigger>();
            auto* pileArea = world->Make("PileArea", p.object);
            pileArea->AddComponent<engine::SphereCollider>()->SetRadius(1.f);
            auto* piles = pileArea->AddComponent<MoneyZoneTrigger>();
            p.collector = p.object->AddComponent<MoneyCollector>();
            p.collector->Configure(p.magnet, p.wallet, bills, piles);
        }
        p.object->ReleaseActivation();
        return p;
    }

    // A floor whose top is y = 0.
    void MakeFloor() {
        auto* floor = world->Make("Floor");
        floor->transform().SetPosition({0.f, -0.5f, 0.f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({80.f, 1.f, 80.f});
    }

    MoneyZone* MakePile(const std::string& saveKey, glm::vec3 at = glm::vec3(0.f)) {
        auto* o = world->Make("Pile");
        o->transform().SetPosition(at);
        o->HoldActivation();
        o->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 0.2f, 1.5f});
        auto* view = o->AddComponent<MoneyStackHolder>();
        auto* zone = o->AddComponent<MoneyZone>();
        zone->Configure(view, BillTemplate(), saveKey);
        o->ReleaseActivation();
        return zone;
    }

    engine::Template<Dollar> BillTemplate() { return resources->LoadTemplate<Dollar>("Money/Bill"); }

    ScratchDir dir;
    IntProgress lifetime; // the lifetime money counter
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::testing::TestWorld> world;
    std::unique_ptr<engine::SqliteStore> save;
};

} // namespace moneytest
