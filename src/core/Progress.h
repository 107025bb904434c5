#pragma once
// Progress counters: data assets with a save key. They load themselves when the asset is enabled
// (the first time it is loaded in a run) and write only when their owner calls Save().

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Asset.h"
#include "platform/data/Fields.h"
#include "platform/events/Event.h"

class Progress : public engine::Asset {
public:
    engine::Event<> Updated;

    virtual int32_t CurrentProgress() const = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;

    void OnEnable() override { Load(); }

    void SetSaveKey(std::string key) { _saveKey = std::move(key); }

    void Reflect(engine::Fields& f) { f("_saveKey", _saveKey); }

protected:
    const std::string& SaveKey() const { return _saveKey; }

    std::string _saveKey;
};

class IntProgress : public Progress {
public:
    // Does not save.
    void Add(int32_t value);
    int32_t CurrentProgress() const override { return _currentProgress; }
    void Load() override;
    void Save() override;

protected:
    int32_t _currentProgress = 0;
};

struct ListProgressData {
    std::vector<std::string> _guidList;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ListProgressData, _guidList)
};

class ListProgress : public Progress {
public:
    // Throws InvalidOperationException("GUID <guid> already exist in progress") for a GUID already
    // held; callers ask Contains first. Does not save.
    void Add(const std::string& guid);
    bool Contains(const std::string& guid) const;
    const std::vector<std::string>& Data() const { return _data._guidList; }
    int32_t CurrentProgress() const override { return static_cast<int32_t>(_data._guidList.size()); }
    // Drops every id for which `known` is false, says so once on stderr naming the save key, and
    // saves the shorter list; nothing happens while every id is known. Returns how many it dropped.
    template <class Known> size_t KeepKnown(const Known& known) {
        const size_t before = _data._guidList.size();
        std::erase_if(_data._guidList, [&](const std::string& guid) { return !known(guid); });
        const size_t dropped = before - _data._guidList.size();
        if (dropped > 0) ReportDropped(dropped);
        return dropped;
    }
    void Load() override;
    void Save() override;

protected:
    void ReportDropped(size_t dropped);

    ListProgressData _data;
};
