/*
 * Looks up free desks for customers and finishes the set-up of each newly unlocked desk by giving
 * it a money pile and recording its GUID.
 */
#include "customers/CashDeskList.h"

#include <cstdio>

#include "core/Progress.h"
#include "money/MoneyZone.h"
#include "platform/data/Fields.h"

CashDesk* CashDeskList::GetFreeDesk() const {
    for (CashDesk* desk : _data)
        if (desk && desk->Free()) return desk;
    return nullptr;
}

void CashDeskList::AfterUnlocked(CashDesk* reference, bool /*onLoad*/, const std::string& guid) {
    if (reference) BindMoneyZone(*reference, guid);
    // The Contains check, not onLoad, decides whether to save: a GUID already in the list causes
    // no second entry and no write.
    if (_cashDeskProgress && !_cashDeskProgress->Contains(guid)) {
        _cashDeskProgress->Add(guid);
        _cashDeskProgress->Save();
    }
}

void CashDeskList::BindMoneyZone(CashDesk& desk, const std::string& guid) const {
    // A desk that already has a pile keeps it. If two entries share a GUID, the first one is used.
    if (desk.GetMoneyZone()) return;
    for (const MoneyZoneOfDesk& m : _moneyZones)
        if (m._guid == guid) {
            desk.SetMoneyZone(m._moneyZone.Get());
            return;
        }
    std::fprintf(stderr, "%s: no money pile for the desk of zone '%s' in _moneyZones; its customers pay nobody\n",
                 Describe().c_str(), guid.c_str());
}

void CashDeskList::Reflect(engine::Fields& f) {
    ReferenceObjectList<CashDesk>::Reflect(f);
    f("_cashDeskProgress", _cashDeskProgress);
    f("_moneyZones", _moneyZones);
}

void CashDeskList::Configure(ListProgress* progress, std::vector<MoneyZoneOfDesk> moneyZones) {
    _cashDeskProgress = progress;
    _moneyZones = std::move(moneyZones);
}
