#pragma once
// What turns the game's own events into analytics, each listening while enabled:
//  - AnalyticsBuyZoneEventSender: a listed buy zone paid for the first time (an always-open one at
//    its first start included) reports "soft_spent" of type "Buying an object", the kind of what
//    it unlocks ("Conveyour", "CashDesk", "ItemProducer", "Grave") and its price.
//  - AnalyticsShopEventSender: an assistant bought at a listed purchase spot reports "Assistant",
//    its name and price; an upgrade bought at a listed placement, "Upgrade", its kind and price.
//  - AnalyticsMoneyProperty: after every event the hub sends, the profile's "current_soft" is set
//    to the wallet's balance.

#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AssistantPurchasePresenter;
class BuyZonePresenter;
class MoneyHolder;
class AssistantData;

namespace engine {
class Fields;
}

class AnalyticsBuyZoneEventSender : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(std::vector<BuyZonePresenter*> zones);

private:
    void OnFirstTimeUnlocked(BuyZonePresenter* zone);

    std::vector<engine::Ref<BuyZonePresenter>> _buyZones;
    std::vector<engine::Ref<BuyZonePresenter>> _listening;
};

class AnalyticsShopEventSender : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnPurchased(const AssistantData& assistant);

    std::vector<engine::Ref<AssistantPurchasePresenter>> _assistantsShop;
    std::vector<engine::Ref<engine::Component>> _modifications; // each an IModificationPlacement
    std::vector<engine::Ref<AssistantPurchasePresenter>> _listeningShops;
    struct Placement {
        engine::Ref<engine::Component> component;
        engine::EventToken token;
    };
    std::vector<Placement> _listeningPlacements;
};

class AnalyticsMoneyProperty : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(MoneyHolder* wallet);

private:
    void OnEventSent();

    engine::Ref<MoneyHolder> _moneyHolder;
    bool _listening = false;
};
