/*
 * Finds the icon of an item kind by scanning the table's rows in order, and binds that table to
 * its data field.
 */
#include "stacks/IconByStackable.h"

#include "platform/data/Fields.h"

const std::string* IconByStackable::GetIconByType(StackableType type) const {
    for (const StackableIcon& icon : _icons)
        if (icon.Type() == type) return &icon.Icon();
    return nullptr;
}

void IconByStackable::Reflect(engine::Fields& f) { f("_icons", _icons); }
