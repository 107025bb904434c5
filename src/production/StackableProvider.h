#pragma once
// Where producers get their items from. A provider hands out a template (GetStackable) and makes a
// fresh copy of one (InstantiateStackable); a single-type provider also tells which kind it makes,
// which is how assistants pick a producer of the kind they need.

#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "stacks/Stackable.h"

class StackableProvider : public engine::Component {
public:
    // A new item, already in the scene.
    virtual Stackable* InstantiateStackable() = 0;
    // The template the next copy would be made from.
    virtual engine::Template<Stackable> GetStackable() = 0;
};

class SingleTypeStackableProvider : public StackableProvider {
public:
    virtual StackableType Type() const = 0;
};
