#pragma once
// One row of an upgrade's level table: what it costs to reach the level and the value in force
// there. Fixed once made.

#include <cstdint>

namespace Kestrum::Model {

template <class T> class ModificationData {
public:
    constexpr ModificationData() = default;
    constexpr ModificationData(int32_t price, T value) : _price(price), _value(value) {}

    // Money paid to go from the level before to this one (row 0's is never charged).
    constexpr int32_t Price() const { return _price; }
    constexpr T Value() const { return _value; }

private:
    int32_t _price = 0;
    T _value{};
};

} // namespace Kestrum::Model
