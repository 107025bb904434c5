#pragma once
// Receives an upgrade's current value (a capacity, a speed rate...) from its presenter.

namespace Kestrum::Model {

template <class T> class IModificationListener {
public:
    virtual ~IModificationListener() = default;
    virtual void OnModificationUpdate(T value) = 0;
};

} // namespace Kestrum::Model
