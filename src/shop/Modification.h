#pragma once
// A levelled upgrade: its level is an index into the kind's fixed level table, stored as one
// integer under the kind's key. Level 0 is where every player starts; row N's price is what
// level N costs.
//
// A stored level is taken as it is when it lies within the table. One past the last row (a table
// shortened by an update, a hand-edited save) would read past the table, so it loads as the last
// level, said once per key on stderr; a negative one loads as 0. Neither is written back until the
// next Save.
//
// Several objects of one kind share the level through the key: each presenter makes its own on
// enable and loads at once.

#include <cstdint>
#include <span>
#include <string>

#include "shop/IModification.h"
#include "shop/ModificationData.h"

namespace Kestrum::Model {

// What every kind has, whatever its value type: the level and its place in the store.
class ModificationLevel {
public:
    explicit ModificationLevel(std::string guid) : _guid(std::move(guid)) {}
    virtual ~ModificationLevel() = default;

    int32_t CurrentModificationLevel() const { return _currentModification; }
    const std::string& Guid() const { return _guid; }
    // The kind's class name, as the upgrade event and analytics report it.
    virtual const char* KindName() const = 0;
    // Rows in the level table (at least one).
    virtual int32_t LevelCount() const = 0;
    bool IsLastLevel() const { return _currentModification >= LevelCount() - 1; }

    // Up one level; InvalidOperationException (no message) at the last one. Does not save.
    void Upgrade();
    void Save() const;
    // The stored level when there is one, brought into the table (see above); else unchanged.
    void Load();

private:
    int32_t _currentModification = 0;
    std::string _guid;
};

template <class T> class Modification : public ModificationLevel, public IModification<T> {
public:
    using ValueType = T;
    using ModificationLevel::ModificationLevel;

    // The level table, index = level.
    virtual std::span<const ModificationData<T>> Data() const = 0;
    int32_t LevelCount() const final { return static_cast<int32_t>(Data().size()); }

    T CurrentModificationValue() const override { return Data()[CurrentModificationLevel()].Value(); }
    // The next level's row; false with an empty row (price 0, value 0) at the last level.
    bool TryGetNextModification(ModificationData<T>& modificationData) const {
        if (IsLastLevel()) {
            modificationData = ModificationData<T>();
            return false;
        }
        modificationData = Data()[CurrentModificationLevel() + 1];
        return true;
    }
};

} // namespace Kestrum::Model
