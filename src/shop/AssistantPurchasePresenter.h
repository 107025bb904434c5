#pragma once
// The world purchase spot: while the player stands on it, it offers the next assistant of its
// catalogue not yet owned - at start a free one first if there is one, then the rest in catalogue
// order - through the free button (a free assistant offered at start) or the cost button (every
// other offer, a free one included, which then costs nothing). Buying adds the assistant to the
// inventory (the roster spawns it at once) and saves it. With everything owned the spot goes.
//
// Where the rules would lose the offer or the money:
//  - The cost button is shown for every offer made after start, a price of 0 included; hiding it
//    for a free entry that follows another free one would leave that entry with no button at all.
//  - A buy that the balance does not cover does nothing: spending clamps the balance at 0, so it
//    would hand out the assistant for whatever the player had.

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AssistantData;
class AssistantInventory;
class AssistantPurchaseView;
class AssistantShopData;
class MoneyHolder;
class MoneyHolderTrigger;
namespace engine {
class Fields;
}

class AssistantPurchasePresenter : public engine::Component {
public:
    AssistantPurchasePresenter();
    ~AssistantPurchasePresenter() override;

    engine::Event<const std::string&> ShowRewardPlacement;
    engine::Event<const AssistantData&> Purchased;

    // The assistant offered now; none when every one is owned.
    const AssistantData* PurchasableAssistant() const { return _purchasableAssistant; }
    const AssistantInventory* Inventory() const { return _inventory.get(); }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        AssistantShopData* assistants = nullptr;
        MoneyHolderTrigger* trigger = nullptr;
        MoneyHolder* moneyHolder = nullptr;
        AssistantPurchaseView* purchaseView = nullptr;
    };
    void Configure(const Parts& parts);

private:
    void Refresh();
    void ChooseNext();
    void Buy();
    void Add();
    int32_t Balance() const;
    void OnBalanceChanged(int32_t) { Refresh(); }
    void OnEnter(MoneyHolder*);
    void OnExit(MoneyHolder*);

    std::string _placement = "RewardAssistant";
    AssistantShopData* _assistants = nullptr;
    engine::Ref<MoneyHolderTrigger> _trigger;
    engine::Ref<MoneyHolder> _moneyHolder;
    engine::Ref<AssistantPurchaseView> _purchaseView;
    std::unique_ptr<AssistantInventory> _inventory;
    const AssistantData* _purchasableAssistant = nullptr;
    bool _offeredFree = false; // the offer went to the free button

    engine::Ref<MoneyHolderTrigger> _listeningTrigger;
    engine::Ref<MoneyHolder> _listeningHolder;
    engine::Ref<AssistantPurchaseView> _listeningView;
};
