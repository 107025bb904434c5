#pragma once
// The item icon table (a data asset): which picture stands for which kind, for order displays.

#include <vector>

#include "platform/data/Asset.h"
#include "stacks/StackableIcon.h"

namespace engine {
class Fields;
}

class IconByStackable : public engine::Asset {
public:
    // The icon of the first row of that kind; none when no row has it.
    const std::string* GetIconByType(StackableType type) const;

    const std::vector<StackableIcon>& Icons() const { return _icons; }
    void SetIcons(std::vector<StackableIcon> icons) { _icons = std::move(icons); }
    void Reflect(engine::Fields& f);

private:
    std::vector<StackableIcon> _icons;
};
