#pragma once
// The cash desks unlocked so far, in unlock order, and the saved list of their buy zones' GUIDs.
//
// Each desk's money pile lives in the level, not in the desk template: every pile keeps its bills
// under a save key of its own, and copies of one template cannot carry different keys. The list
// hands each new desk the pile its zone's GUID names (_moneyZones) as it is unlocked, long before
// its first customer pays.

#include <string>
#include <vector>

#include "core/ReferenceObjectList.h"
#include "customers/CashDesk.h"

class ListProgress;
class MoneyZone;

class CashDeskList : public ReferenceObjectList<CashDesk> {
public:
    struct MoneyZoneOfDesk {
        std::string _guid;
        engine::Ref<MoneyZone> _moneyZone;
        template <class F> void Reflect(F& f) {
            f("_guid", _guid);
            f("_moneyZone", _moneyZone);
        }
    };

    // The first unlocked desk (unlock order) that is free; none when all are taken.
    CashDesk* GetFreeDesk() const;
    bool AnyFree() const { return GetFreeDesk() != nullptr; }

    void Reflect(engine::Fields& f);
    void Configure(ListProgress* progress, std::vector<MoneyZoneOfDesk> moneyZones = {});

protected:
    void AfterUnlocked(CashDesk* reference, bool onLoad, const std::string& guid) override;

private:
    void BindMoneyZone(CashDesk& desk, const std::string& guid) const;

    ListProgress* _cashDeskProgress = nullptr;
    std::vector<MoneyZoneOfDesk> _moneyZones;
};
