/*
 * Shows a stack's item count on a badge object, switching it off at zero; a missing stack counts
 * as zero.
 */
#include "presentation/StackCountBadge.h"

#include <charconv>
#include <string_view>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "stacks/StackPresenter.h"

void StackCountBadge::Reflect(engine::Fields& f) {
    ReflectStack(f);
    f("_badge", _badge);
    f("_text", _text);
}

void StackCountBadge::OnEnable() {
    StackWatcher::OnEnable();
    // Changes made while disabled were not heard, so the count is read afresh.
    StackChanged();
}

void StackCountBadge::StackChanged() {
    const StackPresenter* watched = stack();
    const int count = watched ? watched->Count() : 0;
    // _shown starts at -1, so a first count of 0 still gets through and hides the badge.
    if (count == _shown) return;
    _shown = count;
    if (engine::SceneObject* badge = _badge.Get()) badge->SetActive(count > 0);
    engine::ui::Text* text = _text.Get();
    if (!text || count <= 0) return;
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    text->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
}
