/*
 * Picks a shape from a sprite's name by searching it for known words, ignoring case.
 */
#include "platform/ui/SpriteShape.h"

#include <cctype>

namespace engine::ui {

namespace {
// `word` is lower case.
bool Contains(std::string_view text, std::string_view word) {
    // Must come first: the loop's bound relies on the word fitting at least once.
    if (word.size() > text.size()) return false;
    for (size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool match = true;
        for (size_t j = 0; j < word.size() && match; ++j)
            match = std::tolower(static_cast<unsigned char>(text[i + j])) == word[j];
        if (match) return true;
    }
    return false;
}
} // namespace

SpriteShape ShapeOf(std::string_view sprite) {
    // The order settles names holding several words: "round_ring" is a Ring, "spinner_dot" a
    // Spinner.
    if (Contains(sprite, "spinner")) return SpriteShape::Spinner;
    if (Contains(sprite, "ring")) return SpriteShape::Ring;
    if (Contains(sprite, "circle") || Contains(sprite, "dot") || Contains(sprite, "round")) return SpriteShape::Circle;
    return SpriteShape::Box;
}

} // namespace engine::ui
