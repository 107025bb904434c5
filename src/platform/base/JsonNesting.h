#pragma once
// How deeply a JSON text nests its arrays and objects, found by a flat scan of the text.
//
// JSON libraries parse without limit but copy, compare, print and destroy values recursively, so a
// text nested tens of thousands deep overflows the stack long after parsing it succeeded. Callers
// measure the text first and refuse it above their own limit. Brackets inside strings and
// comments (// and /* */, which the level data allows) do not count;
// the scan does not check that the text is valid JSON (the parser does that).

#include <cstddef>
#include <string_view>

namespace engine {

// The deepest nesting of `[` and `{` in `text`; 0 for a bare number or string.
size_t JsonNestingDepth(std::string_view text);

} // namespace engine
