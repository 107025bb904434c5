#include "platform/ui/Text.h"

#include "platform/data/Fields.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

namespace {

// End of the next word at or after `from`: spaces first, then up to the next space or the end.
size_t NextWordEnd(std::string_view p, size_t from) {
    while (from < p.size() && p[from] == ' ') ++from;
    while (from < p.size() && p[from] != ' ') ++from;
    return from;
}

// Greedy: each line takes as many whole words as fit; the spaces at a break are dropped.
void WrapParagraph(std::string_view p, const FontMetrics& m, float size, float width,
                   std::vector<std::string_view>& out) {
    size_t start = 0;
    for (;;) {
        size_t end = NextWordEnd(p, start); // a line holds at least one word
        while (end < p.size()) {
            const size_t next = NextWordEnd(p, end);
            if (m.Width(p.substr(start, next - start), size) > width) break;
            end = next;
        }
        out.push_back(p.substr(start, end - start));
        start = end;
        while (start < p.size() && p[start] == ' ') ++start;
        if (start >= p.size()) return;
    }
}

// Reused by every text's drawing (single-threaded; allocates nothing once warm).
std::vector<std::string_view> s_lines;

} // namespace

void Text::GetLines(const FontMetrics& metrics, float width, std::vector<std::string_view>& out) const {
    out.clear();
    std::string_view rest(_text);
    for (;;) {
        const size_t cut = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, cut);
        if (_wrap && width > 0.f)
            WrapParagraph(paragraph, metrics, static_cast<float>(_fontSize), width, out);
        else
            out.push_back(paragraph);
        if (cut == std::string_view::npos) return;
        rest.remove_prefix(cut + 1);
    }
}

float Text::PreferredHeight(const FontMetrics& metrics, float width) const {
    if (_text.empty()) return 0.f;
    GetLines(metrics, width, s_lines);
    return metrics.LineHeight(static_cast<float>(_fontSize)) * static_cast<float>(s_lines.size());
}

void Text::Draw(Painter& painter, const glm::vec4& color) const {
    const Rect* r = rect();
    if (_text.empty() || !r) return;
    const Box box = r->LocalRect();
    const FontMetrics& metrics = painter.fontMetrics();
    const auto size = static_cast<float>(_fontSize);
    GetLines(metrics, box.size().x, s_lines);

    // Alignment values run upper-left .. lower-right, three to a row.
    const int a = static_cast<int>(_alignment);
    painter.TextBlock(box, s_lines, glm::vec2(static_cast<float>(a % 3), static_cast<float>(a / 3)) * 0.5f, size, color);
}

void Text::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f("_text", _text);
    f("_fontSize", _fontSize);
    f("_alignment", _alignment);
    f("_wrap", _wrap);
    SetFontSize(_fontSize); // data bypasses the setter; a size of 0 would draw nothing
}

} // namespace engine::ui
