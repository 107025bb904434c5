#pragma once
// One row of the item icon table: a kind and its picture (a sprite name; the renderer finds the
// image file of that name).

#include <string>

#include "stacks/StackableType.h"

class StackableIcon {
public:
    StackableType Type() const { return _type; }
    const std::string& Icon() const { return _icon; }

    StackableIcon() = default;
    StackableIcon(StackableType type, std::string icon) : _type(type), _icon(std::move(icon)) {}

    template <class F> void Reflect(F& f) {
        f("_type", _type);
        f("_icon", _icon);
    }

private:
    StackableType _type = StackableType::Dollar;
    std::string _icon;
};
