#include "presentation/StackCountBadge.h"

#include <charconv>
#include <string_view>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "stacks/StackPresenter.h"

void StackCountBadge::Reflect(engine::Fields& f) {
    f("_stack", _stack);
    f("_badge", _badge);
    f("_text", _text);
}

void StackCountBadge::OnStart() { Refresh(); }
void StackCountBadge::OnEnable() {
    Listen(true);
    Refresh();
}
void StackCountBadge::OnDisable() { Listen(false); }

void StackCountBadge::Listen(bool on) {
    if (on == _listening) return;
    if (on && !_stack) return;
    if (on) {
        _stack->Added.Subscribe(this, &StackCountBadge::OnChanged);
        _stack->Removed.Subscribe(this, &StackCountBadge::OnChanged);
    } else if (_stack) {
        _stack->Added.Unsubscribe(this, &StackCountBadge::OnChanged);
        _stack->Removed.Unsubscribe(this, &StackCountBadge::OnChanged);
    }
    _listening = on;
}

void StackCountBadge::OnChanged(Stackable*) { Refresh(); }

void StackCountBadge::Refresh() {
    const StackPresenter* stack = _stack.Get();
    const int count = stack ? stack->Count() : 0;
    if (count == _shown) return;
    _shown = count;
    if (engine::SceneObject* badge = _badge.Get()) badge->SetActive(count > 0);
    engine::ui::Text* text = _text.Get();
    if (!text || count <= 0) return;
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    text->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
}
