#pragma once
// How the value of an upgrade in force is read, whatever its kind.

namespace Kestrum::Model {

template <class T> class IModification {
public:
    virtual ~IModification() = default;
    virtual T CurrentModificationValue() const = 0;
};

} // namespace Kestrum::Model
