#include "platform/base/JsonNesting.h"

namespace engine {

size_t JsonNestingDepth(std::string_view text) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '/': // a comment, where the reader allows them: its brackets and quotes are prose
            if (i + 1 < text.size() && text[i + 1] == '/') {
                // The parser ends a line comment at either line break, so a lone \r ends it too.
                const size_t end = text.find_first_of("\r\n", i);
                i = end == std::string_view::npos ? text.size() : end;
            } else if (i + 1 < text.size() && text[i + 1] == '*') {
                const size_t end = text.find("*/", i + 2);
                i = end == std::string_view::npos ? text.size() : end + 1;
            }
            break;
        case '[':
        case '{':
            if (++depth > deepest) deepest = depth;
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

} // namespace engine
