#pragma once
// A world's list of enabled T (cameras, canvases, lights, joysticks...), kept in its WorldContext.
//
// A component holds an Entry: it joins its own scene's list in OnEnable and leaves in OnDisable.
// The entry remembers the list it joined, so leaving needs no scene, and its destructor leaves
// too: a component torn down without hooks (a scene dropped wholesale) is never left listed.
// Items stay in the order they joined; lists are short, so leaving erases in place.

#include <algorithm>
#include <vector>

#include "platform/base/WorldContext.h"

namespace engine {

template <class T> class WorldList {
public:
    // The current world's list.
    static const std::vector<T*>& Current() { return In(WorldContext::Current()); }
    static std::vector<T*>& In(WorldContext& context) { return context.Get<Items>().items; }

    class Entry {
    public:
        Entry() = default;
        ~Entry() { Leave(); }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        // Joining twice without leaving keeps the first place.
        void Join(WorldContext& context, T* item) {
            if (_list) return;
            _list = &In(context);
            _item = item;
            _list->push_back(item);
        }
        void Leave() {
            if (!_list) return;
            const auto it = std::find(_list->begin(), _list->end(), _item);
            if (it != _list->end()) _list->erase(it);
            _list = nullptr;
        }
        bool joined() const { return _list != nullptr; }

    private:
        std::vector<T*>* _list = nullptr;
        T* _item = nullptr;
    };

private:
    struct Items {
        std::vector<T*> items;
    };
};

} // namespace engine
