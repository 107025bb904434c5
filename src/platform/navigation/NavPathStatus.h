#pragma once
// How far a path gets: to the destination, to the reachable point nearest to it, or nowhere.

#include <cstdint>

namespace engine {

enum class NavPathStatus : uint8_t {
    Complete, // reaches the destination
    Partial,  // ends at the reachable point nearest to it
    Invalid,  // no path
};

} // namespace engine
