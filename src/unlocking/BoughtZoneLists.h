#pragma once
// The saved lists of bought zones (desks, workshops, graves) hold the GUIDs of buy zones. A list
// that names a zone this level does not have - a zone renamed or removed since the save was made,
// or a damaged save - would count a purchase no zone can show, and unlock rules reading the list's
// length would open on it. Once the level has started, every listed id that names no buy zone of
// the scene is dropped (one stderr line per list, naming its key) and the list is saved again.

#include <vector>

#include "platform/scene/Component.h"

class ListProgress;

namespace engine {
class Fields;
}

class BoughtZoneLists : public engine::Component {
public:
    void OnStart() override;
    void Reflect(engine::Fields& f);

    void SetLists(std::vector<ListProgress*> lists) { _lists = std::move(lists); }

private:
    std::vector<ListProgress*> _lists;
};
