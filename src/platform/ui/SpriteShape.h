#pragma once
// Sprites are named, not images: an Image draws a few shapes by name and anything else as a plain
// tinted rectangle.

#include <string_view>

namespace engine::ui {

enum class SpriteShape { Box, Circle, Ring, Spinner };

// "timer_ring" and names with "ring" are rings, "LoadingSpinner" and names with "spinner" an open
// ring, names with "circle", "dot" or "round" discs (any case); everything else, and no sprite, a
// rectangle.
SpriteShape ShapeOf(std::string_view sprite);

} // namespace engine::ui
