// The flat depth scan that guards every JSON parse against stack-deep nesting.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/base/JsonNesting.h"

TEST(JsonNesting, CountsBracketsOutsideStringsAndComments) {
    const std::pair<std::string, size_t> cases[] = {
        {"42", 0},
        {R"("[[[")", 0},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["\"[", "\\", [[]]])", 3},
        {"// [[[[ a comment\n[1]", 1},
        // The parser ends a line comment at a lone \r as well, so what follows it counts.
        {"// a comment\r[[[1]]]", 3},
        {"// a comment\r\n[[1]]", 2},
        {"/* {\"[[[ */ {}", 1},
        {"[] [] []", 1},
        {std::string(50000, '[') + std::string(50000, ']'), 50000},
        {"]]]] [", 1}, // unbalanced text is the parser's to refuse
    };
    for (const auto& [text, depth] : cases) EXPECT_EQ(engine::JsonNestingDepth(text), depth) << text.substr(0, 40);
}
