#pragma once
// Notices the player by its wallet: buy zones, pile counters, locked-zone panels, entrances and the
// assistant shop use it. It stays on the default trigger layer.

#include "core/Trigger.h"
#include "money/MoneyHolder.h"
#include "platform/data/Fields.h"

class MoneyHolderTrigger : public Trigger<MoneyHolder> {
public:
    void Reflect(engine::Fields& f) { f("_disableStayCallback", _disableStayCallback); }
};
