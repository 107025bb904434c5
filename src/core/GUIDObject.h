#pragma once
// A component carrying a stable identifier from the level data, used as its key in the save file.

#include <string>

#include "platform/data/Fields.h"
#include "platform/scene/Component.h"

class GUIDObject : public engine::Component {
public:
    const std::string& GUID() const { return _guid; }
    void SetGUID(std::string guid) { _guid = std::move(guid); }

    void Reflect(engine::Fields& f) { f("_guid", _guid); }

protected:
    std::string _guid;
};
