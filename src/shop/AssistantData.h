#pragma once
// One assistant of a catalogue (AssistantShopData): the character template spawned for it, its
// display name (also the name analytics records), its price (0: free), icon and GUID, and whether
// the roster grants it without a purchase once its rule holds.

#include <cstdint>
#include <string>

#include "assistants/Assistant.h"
#include "platform/data/Template.h"
#include "shop/IShopItem.h"

class AssistantData : public IShopItem<Assistant> {
public:
    engine::Template<Assistant> Template() const override { return _template; }
    const std::string& Name() const override { return _name; }
    int32_t Price() const override { return _price; }
    const std::string& Icon() const override { return _icon; }
    const std::string& GUID() const override { return _guid; }
    bool AlwaysUnlocked() const { return _alwaysUnlocked; }

    template <class F> void Reflect(F& f) {
        f("_template", _template);
        f("_name", _name);
        f("_price", _price);
        f("_icon", _icon);
        f("_guid", _guid);
        f("_alwaysUnlocked", _alwaysUnlocked);
    }

    // Set-up from code (level data sets the same fields).
    AssistantData() = default;
    AssistantData(engine::Template<Assistant> tpl, std::string name, int32_t price, std::string guid,
                  bool alwaysUnlocked = false, std::string icon = {})
        : _template(tpl), _name(std::move(name)), _price(price), _icon(std::move(icon)), _guid(std::move(guid)),
          _alwaysUnlocked(alwaysUnlocked) {}

private:
    engine::Template<Assistant> _template;
    std::string _name;
    int32_t _price = 0;
    std::string _icon;
    std::string _guid;
    bool _alwaysUnlocked = false;
};
