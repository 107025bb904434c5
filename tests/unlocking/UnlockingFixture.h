#pragma once
// Buy zones built in code on top of the money session: a zone with its area, price text and a
// listener as content, and a player whose walking the test decides.

#include "../money/MoneyFixture.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "money/MoneyHolderTrigger.h"
#include "player/PlayerMovement.h"
#include "player/PlayerTypes.h"
#include "unlocking/BuyZone.h"
#include "unlocking/BuyZoneView.h"
#include "unlocking/LockedBuyZonePresenter.h"
#include "unlocking/NormalBuyZonePresenter.h"
#include "unlocking/UnlockBuyZoneListener.h"
#include "unlocking/UnlockingTypes.h"

namespace unlocktest {

using moneytest::kFarAway;

inline void RegisterTypes(engine::Resources& resources) {
    moneytest::RegisterTypes(resources);
    RegisterPlayerTypes(resources.components(), resources.assets());
    RegisterUnlockingTypes(resources.components(), resources.assets());
}

struct Zone {
    BuyZonePresenter* presenter = nullptr;
    engine::ui::Text* price = nullptr;
    engine::Animator* label = nullptr;
    UnlockBuyZoneListener* content = nullptr;
    MoneyHolderTrigger* area = nullptr;
    int firstTime = 0;
    int unlocked = 0;
    std::vector<bool> unlocks; // onLoad of each unlock of the content

    glm::vec3 position() const { return presenter->transform().position(); }
    int32_t owed() const { return presenter->Zone()->CurrentCost(); }
};

class UnlockingSession : public moneytest::MoneySession {
protected:
    UnlockingSession() {
        // The money types are in already.
        RegisterPlayerTypes(resources->components(), resources->assets());
        RegisterUnlockingTypes(resources->components(), resources->assets());
        Kestrum::Model::BuyZone::ClearTable();
    }
    ~UnlockingSession() override {
        End();
        Kestrum::Model::BuyZone::ClearTable();
    }
    // A new process starts with no zones in memory.
    void Restart() override {
        End();
        Kestrum::Model::BuyZone::ClearTable();
        Start();
    }

    // The stick decides whether the player walks; where it stands, the test does (speed 0).
    struct WalkingPlayer {
        moneytest::Player rig;
        PlayerMovement* movement = nullptr;
        MoneyHolder* wallet() const { return rig.wallet; }
        void MoveTo(const glm::vec3& at) const { rig.MoveTo(at); }
        void SetWalking(bool walking) const {
            if (walking)
                movement->Move({1.f, 0.f, 0.f});
            else
                movement->Stop();
        }
    };
    WalkingPlayer MakeWalkingPlayer(int32_t money = 0) {
        WalkingPlayer p;
        p.rig = MakePlayer(kFarAway, false);
        p.movement = p.rig.object->AddComponent<PlayerMovement>();
        p.movement->Configure(nullptr, nullptr, 0.f);
        if (money > 0) p.rig.wallet->AddMoney(money);
        return p;
    }

    // A zone at `at` whose content is a listener. `Presenter` is a NormalBuyZonePresenter or a
    // LockedBuyZonePresenter; `setUp` runs before the zone wakes.
    template <class Presenter = NormalBuyZonePresenter, class SetUp = void (*)(Presenter&)>
    Zone MakeZone(const std::string& guid, int32_t price, glm::vec3 at, SetUp setUp = [](Presenter&) {}) {
        Zone z;
        auto* root = world->Make("Zone " + guid);
        root->transform().SetPosition(at);
        root->HoldActivation();
        auto* area = world->Make("Area", root);
        area->AddComponent<engine::BoxCollider>()->SetSize({2.f, 0.2f, 2.f});
        z.area = area->AddComponent<MoneyHolderTrigger>();
        auto* viewObject = world->Make("View", root);
        z.price = viewObject->AddComponent<engine::ui::Text>();
        z.label = viewObject->AddComponent<engine::Animator>();
        BuyZoneView* view = viewObject->AddComponent<NormalBuyZoneView>();
        view->Configure(z.price, z.label);
        auto* contentObject = world->Make("Content", root);
        z.content = contentObject->AddComponent<UnlockBuyZoneListener>();
        auto* presenter = root->AddComponent<Presenter>();
        presenter->SetGUID(guid);
        presenter->Configure(price, z.area, view, z.content);
        setUp(*presenter);
        z.presenter = presenter;
        root->ReleaseActivation();
        return z;
    }
    // Counts the zone's events into `z` (which must outlive the session's zone).
    void Count(Zone& z) {
        z.presenter->FirstTimeUnlocked.Subscribe([&z](BuyZonePresenter*) { ++z.firstTime; });
        z.presenter->Unlocked.Subscribe([&z](BuyZonePresenter*) { ++z.unlocked; });
        z.content->Unlocked.Subscribe([&z](bool onLoad, const std::string&) { z.unlocks.push_back(onLoad); });
    }

    // The record as the save file holds it after the frame's commit: owed, or -1 when absent.
    int32_t StoredOwed(const std::string& guid) {
        if (!save->HasKey(guid)) return -1;
        return nlohmann::json::parse(save->GetString(guid)).at("_dynamicCost").at("_currentCost").get<int32_t>();
    }
};

} // namespace unlocktest
