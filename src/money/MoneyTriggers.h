#pragma once
// The collector's two volumes on the player: one for loose bills, one for money piles. Both sit on
// "Default", where bills and piles are, rather than on the trigger layer (which does not meet
// itself, and a pile's own volume is a trigger).

#include <string>

#include "core/Trigger.h"
#include "money/DroppableDollar.h"
#include "money/MoneyZone.h"
#include "platform/data/Fields.h"

class MoneyTrigger : public Trigger<DroppableDollar> {
public:
    std::string Layer() const override { return "Default"; }
    void Reflect(engine::Fields& f) { f("_disableStayCallback", _disableStayCallback); }
};

class MoneyZoneTrigger : public Trigger<MoneyZone> {
public:
    std::string Layer() const override { return "Default"; }
    void Reflect(engine::Fields& f) { f("_disableStayCallback", _disableStayCallback); }
};
