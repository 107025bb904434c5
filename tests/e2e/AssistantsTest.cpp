// The four assistants on the real level, headless, with the player standing still: bought from a
// save, they carry wood to the coffin workshop, serve the desks, bury the graves and feed the
// crematorium for ten game-minutes. Customers are served, graves buried, urns stored, the money on
// the piles grows, every assistant finishes a job cycle, and no character is stuck on a walk.
#include "PlayedLevel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ai/AICharacter.h"
#include "ai/AIMovement.h"
#include "app/types/GameTypes.h"
#include "assistants/Assistant.h"
#include "customers/CharacterReferences.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "money/MoneyHolder.h"
#include "money/MoneyHolderTrigger.h"
#include "money/MoneyZone.h"
#include "platform/anim/Animator.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "roster/AssistantsContainer.h"
#include "shop/AssistantData.h"
#include "shop/AssistantPurchasePresenter.h"
#include "stacks/StackPresenter.h"

namespace {

class Assistants : public PlayedLevel {
protected:
    // One of each kind bought in an earlier session.
    void BeforeLoad() override {
        if (StartOwned())
            world->store().SetString("AssistantInventory",
                                     R"({"_unlockedGuid":["AssistantCarrier","AssistantCashier","AssistantGravedigger",)"
                                     R"("AssistantCrematoryWorker"]})");
    }
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        roster = world->scene().Find("Assistants/Roster")->GetComponent<AssistantsContainer>();
        references = world->scene().Find("Shop/CharacterReferences")->GetComponent<CharacterReferences>();
        ASSERT_NE(roster, nullptr);
        roster->Spawned.Subscribe([this](Assistant* a) { Watch(a); });
        world->Step();
    }
    virtual bool StartOwned() const { return true; }

    // A cycle: the stack filled (or took something) and was emptied again; the digger finished a burial.
    void Watch(Assistant* a) {
        const std::string kind = a->object().name();
        assistants[kind] = a;
        cycles[kind] = 0;
        if (StackPresenter* stack = a->Stack()) stack->BecameEmpty.Subscribe([this, kind] { ++cycles[kind]; });
        if (auto* digger = a->GetComponent<Gravedigger>())
            digger->StoppedDigging.Subscribe([this, kind] { ++cycles[kind]; });
    }
    int32_t Bills() const {
        int32_t n = 0;
        for (const MoneyZone* pile : world->scene().FindAllOfType<MoneyZone>()) n += pile->Dollars();
        return n;
    }

    // A character is stuck when it has been walking somewhere more than a little way off for 30 s
    // without getting half a metre further.
    struct WalkProgress {
        glm::vec3 at{0.f};
        double since = 0.0;
    };
    std::vector<std::string> Stuck(double now) {
        std::vector<std::string> stuck;
        std::map<const AICharacter*, WalkProgress> seen;
        for (AICharacter* c : world->scene().FindAllOfType<AICharacter>()) {
            const glm::vec3 p = c->transform().position();
            WalkProgress& last = progress.try_emplace(c, WalkProgress{p, now}).first->second;
            const AIMovement* m = c->Movement();
            const bool walking = m && m->enabled() && m->RemainingDistance() > 0.6f;
            if (!walking || glm::distance(p, last.at) > 0.5f) last = {p, now};
            else if (now - last.since > 30.0) stuck.push_back(c->object().name());
            seen[c] = last;
        }
        progress.swap(seen);
        return stuck;
    }

    AssistantsContainer* roster = nullptr;
    CharacterReferences* references = nullptr;
    std::map<std::string, Assistant*> assistants;
    std::map<std::string, int> cycles;
    std::map<const AICharacter*, WalkProgress> progress;
};

TEST_F(Assistants, RunTheYardForTenMinutesWhileThePlayerStandsStill) {
    // The three graves of the start join the graveyard a second after their zones pay themselves off.
    ASSERT_TRUE(world->RunUntil([&] { return references->GravesContainer()->Graves().size() == 3u; }, 3.f));
    int burials = 0;
    for (const auto& g : references->GravesContainer()->Graves())
        g->Updated.Subscribe([&burials](Grave&) { ++burials; });
    int urns = 0;
    references->UrnStack()->Added.Subscribe([&urns](Stackable*) { ++urns; });
    int32_t maxBills = 0;
    // The figures' work animation runs 2 s from each item landing on an assistant's stack, so a
    // look every second sees every spell of it.
    std::map<std::string, bool> worked;
    auto lookAtTheFigures = [&] {
        for (const auto& [kind, a] : assistants)
            if (auto* animator = a->object().Find("Model")->GetComponent<engine::Animator>())
                worked[kind] = worked[kind] || animator->GetBool("isWork");
    };

    const int32_t billsAtStart = Bills();
    std::vector<std::string> stuck;
    for (int second = 0; second < 600 && stuck.empty(); ++second) {
        world->RunFor(1.f);
        maxBills = std::max(maxBills, Bills());
        lookAtTheFigures();
        stuck = Stuck(world->clock().time());
    }

    ASSERT_EQ(assistants.size(), 4u) << "one of each kind spawned";
    EXPECT_TRUE(stuck.empty()) << "stuck on a walk: " << (stuck.empty() ? "" : stuck.front());
    // Only a served customer pays, and nobody collects: the piles grow with every order.
    EXPECT_GT(maxBills, billsAtStart) << "no customer was served";
    EXPECT_GT(Bills(), billsAtStart) << "the money on the piles grows";
    EXPECT_GT(burials, 0);
    EXPECT_GT(urns, 0);
    for (const auto& [kind, n] : cycles) EXPECT_GE(n, 1) << kind << " finished no job cycle";
    for (const char* kind : {"Carrier", "Cashier", "CrematoryWorker"})
        EXPECT_TRUE(worked[kind]) << kind << " never played its work animation";
}

// The corner's purchase spot on a fresh save: the player with money on its mat buys the first
// assistant of the catalogue, which appears at once, and the next one is offered.
class AssistantCorner : public Assistants {
protected:
    bool StartOwned() const override { return false; }
};

TEST_F(AssistantCorner, ThePlayerBuysTheCarrierOnTheMatAndTheCashierIsOfferedNext) {
    auto* spot = world->scene().Find("Assistants/PurchaseSpot")->GetComponent<AssistantPurchasePresenter>();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->PurchasableAssistant(), nullptr);
    EXPECT_EQ(spot->PurchasableAssistant()->Name(), "Carrier");
    auto* icon = world->scene().Find("Assistants/PurchaseSpot/Panel/Icon")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->sprite(), "icons/assistant_carrier") << "the panel pictures the offer";
    wallet->AddMoney(400);
    world->scene().Find("Assistants/PurchaseSpot/Mat")->GetComponent<MoneyHolderTrigger>()->Enter.Raise(wallet);
    world->RunFor(0.5f);
    engine::SceneObject* cost = world->scene().Find("Assistants/PurchaseSpot/Panel/Cost");
    ASSERT_TRUE(cost->GetComponent<engine::ui::Button>()->Click()) << "the panel is open and the price covered";
    EXPECT_EQ(wallet->Value(), 150);
    ASSERT_EQ(assistants.size(), 1u);
    EXPECT_EQ(assistants.begin()->first, "Carrier");
    EXPECT_EQ(spot->PurchasableAssistant()->Name(), "Cashier");
    EXPECT_EQ(icon->sprite(), "icons/assistant_cashier");
    EXPECT_EQ(cost->Find("Price")->GetComponent<engine::ui::Text>()->text(), "300");
    EXPECT_FALSE(cost->GetComponent<engine::ui::Button>()->interactable());
    EXPECT_TRUE(world->store().HasKey("AssistantInventory"));
}

} // namespace
