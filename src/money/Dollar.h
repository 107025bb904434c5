#pragma once
// A bill: an item of kind Dollar worth _value money units. It lies on a pile, flies off a payer or
// lies loose on the ground; whoever collects it adds its value to the wallet.

#include <cstdint>

#include "platform/scene/Ref.h"
#include "stacks/Stackable.h"

namespace engine {
class Collider;
class Fields;
} // namespace engine

class Dollar : public Stackable {
public:
    StackableType Type() const override { return StackableType::Dollar; }

    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    // Switches the bill's collider off, so nothing detects it any more.
    void DisableCollision();

    // Finds the collider on its own object.
    void OnWake() override;
    void Reflect(engine::Fields& f);

private:
    int32_t _value = 1;
    engine::Ref<engine::Collider> _collider;
};
