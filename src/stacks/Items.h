#pragma once
// Item classes that carry data. The urn template travels with the body: a coffin made from a body
// takes the body's urn, a flower coffin made from a coffin takes the coffin's, and cremation turns a
// coffin into a fresh copy of its urn template.

#include "platform/data/Template.h"
#include "stacks/Stackable.h"

namespace engine {
class Fields;
}

class Urn;

class Coffin : public Stackable {
public:
    StackableType Type() const override { return StackableType::Coffin; }
    const engine::Template<Urn>& UrnTemplate() const { return _urnTemplate; }
    void Init(engine::Template<Urn> urnTemplate) { _urnTemplate = urnTemplate; }
    void Reflect(engine::Fields& f);

protected:
    engine::Template<Urn> _urnTemplate;
};

class FlowerCoffin : public Coffin {
public:
    StackableType Type() const override { return StackableType::FlowerCoffin; }
};

class DeadBody : public Stackable {
public:
    StackableType Type() const override { return StackableType::DeadBody; }
    const engine::Template<Urn>& UrnTemplate() const { return _urnTemplate; }
    void SetUrnTemplate(engine::Template<Urn> t) { _urnTemplate = t; }
    void Reflect(engine::Fields& f);

protected:
    engine::Template<Urn> _urnTemplate;
};

// The revived character a grave raises when it receives this urn.
class Urn : public Stackable {
public:
    StackableType Type() const override { return StackableType::Urn; }
    const engine::Template<engine::SceneObject>& RevivedCustomer() const { return _revivedCustomer; }
    void SetRevivedCustomer(engine::Template<engine::SceneObject> t) { _revivedCustomer = t; }
    void Reflect(engine::Fields& f);

protected:
    engine::Template<engine::SceneObject> _revivedCustomer;
};
