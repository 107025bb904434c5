/*
 * Passes purchases and the wallet's balance on to the analytics hub. Each component subscribes in
 * OnEnable, records what it subscribed to in a list or flag separate from its configured fields,
 * and uses that record in OnDisable. The handlers look the hub up when an event arrives, so a
 * purchase made while there is no hub is dropped.
 */
#include "analytics/AnalyticsSenders.h"

#include "analytics/Analytics.h"
#include "money/MoneyHolder.h"
#include "platform/data/Fields.h"
#include "shop/AssistantData.h"
#include "shop/AssistantPurchasePresenter.h"
#include "shop/IModificationPlacement.h"
#include "unlocking/BuyZonePresenter.h"
#include "unlocking/UnlockableObject.h"

// Each sender unsubscribes from what it subscribed to, whatever its lists say by then.

void AnalyticsBuyZoneEventSender::OnEnable() {
    _listening.clear();
    // Empty entries in the list are skipped, and only zones really subscribed to are remembered.
    for (const auto& ref : _buyZones)
        if (BuyZonePresenter* zone = ref.Get()) {
            zone->FirstTimeUnlocked.Subscribe(this, &AnalyticsBuyZoneEventSender::OnFirstTimeUnlocked);
            _listening.emplace_back(zone);
        }
}

void AnalyticsBuyZoneEventSender::OnDisable() {
    for (const auto& ref : _listening)
        if (BuyZonePresenter* zone = ref.Get())
            zone->FirstTimeUnlocked.Unsubscribe(this, &AnalyticsBuyZoneEventSender::OnFirstTimeUnlocked);
    _listening.clear();
}

void AnalyticsBuyZoneEventSender::OnFirstTimeUnlocked(BuyZonePresenter* zone) {
    Analytics* hub = Analytics::Instance();
    if (!hub || !zone) return;
    const UnlockableObject* unlockable = zone->GetUnlockableObject();
    // A zone with nothing to unlock is still reported, with an empty name and its full cost.
    hub->OnSoftSpent("Buying an object", unlockable ? ToString(unlockable->Type()) : "", zone->TotalCost());
}

void AnalyticsBuyZoneEventSender::Reflect(engine::Fields& f) { f("_buyZones", _buyZones); }

// Only fills the configured list. On a sender that is already enabled, the new zones are not heard
// until it is enabled again.
void AnalyticsBuyZoneEventSender::Configure(std::vector<BuyZonePresenter*> zones) {
    _buyZones.assign(zones.begin(), zones.end());
}

void AnalyticsShopEventSender::OnEnable() {
    _listeningShops.clear();
    _listeningPlacements.clear();
    for (const auto& ref : _assistantsShop)
        if (AssistantPurchasePresenter* shop = ref.Get()) {
            shop->Purchased.Subscribe(this, &AnalyticsShopEventSender::OnPurchased);
            _listeningShops.emplace_back(shop);
        }
    for (const auto& ref : _modifications)
        if (auto* placement = dynamic_cast<IModificationPlacement*>(ref.Get())) {
            // The lambda captures nothing, so it does not depend on this sender. It has no object
            // and method to be found by, which leaves the token as the means to remove it.
            const engine::EventToken token = placement->SubscribeUpgrading([](std::string_view kind, int32_t price) {
                if (Analytics* hub = Analytics::Instance()) hub->OnSoftSpent("Upgrade", kind, price);
            });
            // Keeps the component's reference beside the token instead of an interface pointer, so
            // OnDisable can test it for null and cast again before unsubscribing. A token belongs
            // to the placement that gave it, so the two must stay paired.
            _listeningPlacements.push_back({ref, token});
        }
}

void AnalyticsShopEventSender::OnDisable() {
    for (const auto& ref : _listeningShops)
        if (AssistantPurchasePresenter* shop = ref.Get())
            shop->Purchased.Unsubscribe(this, &AnalyticsShopEventSender::OnPurchased);
    for (const Placement& p : _listeningPlacements)
        if (auto* placement = dynamic_cast<IModificationPlacement*>(p.component.Get()))
            placement->UnsubscribeUpgrading(p.token);
    // Cleared so that a second disable finds nothing to unsubscribe.
    _listeningShops.clear();
    _listeningPlacements.clear();
}

void AnalyticsShopEventSender::OnPurchased(const AssistantData& assistant) {
    if (Analytics* hub = Analytics::Instance()) hub->OnSoftSpent("Assistant", assistant.Name(), assistant.Price());
}

void AnalyticsShopEventSender::Reflect(engine::Fields& f) {
    f("_assistantsShop", _assistantsShop);
    f("_modifications", _modifications);
}

void AnalyticsMoneyProperty::OnEnable() {
    // The hub is looked for only here: if there is none yet, this component stays silent until it
    // is next enabled.
    if (Analytics* hub = Analytics::Instance()) {
        hub->EventSent.Subscribe(this, &AnalyticsMoneyProperty::OnEventSent);
        _listening = true;
    }
}

void AnalyticsMoneyProperty::OnDisable() {
    // The flag keeps a component that never subscribed from unsubscribing from a hub that appeared
    // later.
    if (Analytics* hub = _listening ? Analytics::Instance() : nullptr)
        hub->EventSent.Unsubscribe(this, &AnalyticsMoneyProperty::OnEventSent);
    _listening = false;
}

void AnalyticsMoneyProperty::OnEventSent() {
    const MoneyHolder* wallet = _moneyHolder.Get();
    // Runs inside FireEvent, so it must report the profile and not fire an event, which would
    // raise EventSent again. Without a wallet the balance goes out as 0.
    Analytics::ReportProfile({engine::ProfileAttribute::Number("current_soft", wallet ? wallet->Value() : 0)});
}

void AnalyticsMoneyProperty::Reflect(engine::Fields& f) { f("_moneyHolder", _moneyHolder); }

void AnalyticsMoneyProperty::Configure(MoneyHolder* wallet) { _moneyHolder = wallet; }
