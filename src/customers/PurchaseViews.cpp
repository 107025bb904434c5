// The order display of a cash desk.
#include <charconv>

#include "customers/PurchaseList.h"
#include "customers/PurchaseListView.h"
#include "customers/PurchaseView.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "stacks/IconByStackable.h"

void PurchaseView::Display(StackableType type, int32_t amount) {
    if (engine::ui::Text* text = _text.Get()) {
        char digits[16];
        // An int32_t needs at most 11 characters with its sign, so 16 are enough for any amount
        // and the error code is not looked at. to_chars writes no terminator, hence the explicit
        // length.
        const auto end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
        text->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    // A kind the table has no picture for shows none, not the picture the line was made with.
    if (engine::ui::Image* icon = _icon.Get()) {
        // A missing table and a missing row both end in an empty sprite name.
        const std::string* sprite = _iconByStackable ? _iconByStackable->GetIconByType(type) : nullptr;
        icon->SetSprite(sprite ? std::string_view(*sprite) : std::string_view());
    }
}

void PurchaseView::Reflect(engine::Fields& f) {
    f("_iconByStackable", _iconByStackable);
    f("_icon", _icon);
    f("_text", _text);
}

void PurchaseView::Configure(IconByStackable* icons, engine::ui::Image* icon, engine::ui::Text* text) {
    _iconByStackable = icons;
    _icon = icon;
    _text = text;
}

// The order is kept as a plain pointer, so it has to stay alive for as long as UpdateView may run,
// or be replaced by another Init; null gives an empty display.
void PurchaseListView::Init(PurchaseList* purchaseList) {
    _purchaseList = purchaseList;
    UpdateView();
}

void PurchaseListView::UpdateView() {
    // Clearing the vector alone would leave the old line objects in the scene, so they are
    // destroyed first; a reference whose view is already gone is skipped.
    for (const auto& view : _purchaseViews)
        if (view) engine::Destroy(&view->object());
    _purchaseViews.clear();
    // The old lines are gone by now, so without an order or a template the display stays empty.
    if (!_purchaseList || !_purchaseViewTemplate) return;
    engine::SceneObject* parent = _container ? _container.Get() : &object();
    float y = 0.f;
    for (const auto& [type, count] : _purchaseList->Items()) {
        PurchaseView* view = engine::Instantiate(_purchaseViewTemplate, parent);
        if (!view) continue;
        if (auto* rect = view->GetComponent<engine::ui::Rect>()) {
            // Only y is set; x stays as the template has it. With a height of 60 the lines land at
            // 0, -60 and -120, and a view without a Rect uses up no height.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
            y -= _lineHeight;
        }
        _purchaseViews.emplace_back(view);
        view->Display(type, count);
    }
}

void PurchaseListView::Reflect(engine::Fields& f) {
    f("_container", _container);
    f("_purchaseViewTemplate", _purchaseViewTemplate);
    f("_lineHeight", _lineHeight);
}

void PurchaseListView::Configure(engine::SceneObject* container, engine::Template<PurchaseView> viewTemplate,
                                 float lineHeight) {
    _container = container;
    _purchaseViewTemplate = viewTemplate;
    _lineHeight = lineHeight;
}
