#pragma once
// A catalogue of assistants (level data): the entries in offer order and the key under which the
// inventory of owned ones is saved. GUIDs must be distinct: ownership is saved by GUID.

#include <string>
#include <vector>

#include "platform/data/Asset.h"
#include "shop/AssistantData.h"

namespace engine {
class Fields;
}

class AssistantShopData : public engine::Asset {
public:
    const std::string& SaveKey() const { return _saveKey; }
    const std::vector<AssistantData>& Data() const { return _data; }

    void Reflect(engine::Fields& f);
    // Set-up from code (level data sets the same fields).
    void Configure(std::string saveKey, std::vector<AssistantData> data) {
        _saveKey = std::move(saveKey);
        _data = std::move(data);
    }

private:
    std::string _saveKey;
    std::vector<AssistantData> _data;
};
