#pragma once
// A record saved whole as JSON text under its key. The JSON members are the derived record's
// fields, named exactly as the fields (`_value`, `_guidList`...), through the record's own
// to_json/from_json (NLOHMANN_DEFINE_TYPE_INTRUSIVE in the derived class).
//
// Nothing is written except by Save(). A stored record that cannot be read counts as missing (the
// store reports it once), so a damaged save costs that record's progress, never the session.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Assert.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/KeyValueStore.h"

namespace Kestrum::Model {

template <class T> class SavedObject {
public:
    explicit SavedObject(std::string guid) : _guid(std::move(guid)) {}
    virtual ~SavedObject() = default;

    const std::string& Guid() const { return _guid; }

    void Save() const {
        BRIND_ASSERT(!_guid.empty(), "a record saves under its GUID: give it one (level data) before Save(), or "
                                     "every unnamed record would share one key");
        if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
            engine::WriteJson(*store, _guid, nlohmann::json(static_cast<const T&>(*this)));
    }

    // Does nothing when the store has no record (the constructed defaults stay).
    void Load() {
        engine::KeyValueStore* store = engine::KeyValueStore::Current();
        if (!store || !store->HasKey(_guid)) return;
        T loaded = MakeEmpty();
        if (!engine::ReadRecord(*store, _guid, loaded)) return;
        OnLoad(loaded);
    }

protected:
    // Copy what is needed from a freshly parsed record.
    virtual void OnLoad(const T& loadedObject) = 0;
    // A blank record to parse into; records whose constructor needs arguments override this.
    virtual T MakeEmpty() const { return T(); }

    std::string _guid;
};

} // namespace Kestrum::Model
