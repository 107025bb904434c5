#include "unlocking/BoughtZoneLists.h"

#include <string>
#include <unordered_set>

#include "core/Progress.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "unlocking/BuyZonePresenter.h"

void BoughtZoneLists::OnStart() {
    // Every buy zone of the level is placed by the level itself, so all of them exist by now,
    // bought or not.
    std::unordered_set<std::string> zones;
    for (const BuyZonePresenter* zone : scene().FindAllOfType<BuyZonePresenter>()) zones.insert(zone->GUID());
    for (ListProgress* list : _lists)
        if (list) list->KeepKnown([&zones](const std::string& guid) { return zones.count(guid) > 0; });
}

void BoughtZoneLists::Reflect(engine::Fields& f) { f("_lists", _lists); }
