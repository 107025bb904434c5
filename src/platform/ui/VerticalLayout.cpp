#include "platform/ui/VerticalLayout.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace engine::ui {

namespace {

// The height a child asks for at `width`: a fitting layout's content, a wrapping text's lines,
// else its own.
float HeightOf(const SceneObject& child, float current, float width) {
    // The nested layout reads its own width while it applies, so the caller must have set that
    // width already.
    if (auto* layout = child.GetComponent<VerticalLayout>(); layout && layout->enabled() && layout->fitHeight())
        return layout->Apply();
    if (const auto* text = child.GetComponent<Text>(); text && text->enabled() && text->wrap())
        return text->PreferredHeight(FontMetrics::Current(), width);
    return current;
}

} // namespace

float VerticalLayout::Apply() {
    Rect* own = GetComponent<Rect>();
    if (!own) return _contentHeight = 0.f;
    const float left = _padding.x, right = _padding.y, top = _padding.z, bottom = _padding.w;
    const float width = own->Size().x - left - right;
    float y = top;
    int placed = 0;
    for (SceneObject* child : object().children()) {
        if (!child->activeSelf()) continue;
        Rect* r = child->GetComponent<Rect>();
        if (!r) continue;
        // Its height as it stands, before its anchors change what sizeDelta means.
        const float current = r->Size().y;
        r->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        r->SetPivot({r->pivot().x, 1.f});
        r->SetSizeDelta({-(left + right), current});
        const float height = HeightOf(*child, current, width);
        // Spacing goes in before every placed child but the first, so skipped children leave no
        // double gap.
        if (placed++ > 0) y += _spacing;
        r->SetSizeDelta({-(left + right), height});
        // Left 10, right 30, pivot x 0.5, parent 200 wide: size 160, offset 10 - 20 = -10, so the
        // child spans 10..170.
        r->SetAnchoredPosition({left - r->pivot().x * (left + right), -y});
        y += height;
    }
    _contentHeight = y + bottom;
    // Adding the difference works for stretched anchors too: size 300 with sizeDelta -100 and
    // content 250 gives -150.
    if (_fitHeight) own->SetSizeDelta({own->sizeDelta().x, own->sizeDelta().y + _contentHeight - own->Size().y});
    return _contentHeight;
}

// At once as well: a list shown in the middle of a frame (a menu opening) is hit by the pointer and
// drawn before the frame's late tick comes round.
void VerticalLayout::OnEnable() { Apply(); }

void VerticalLayout::OnLateTick(float /*dt*/) { Apply(); }

void VerticalLayout::Reflect(Fields& f) {
    f("_padding", _padding);
    f("_spacing", _spacing);
    f("_fitHeight", _fitHeight);
    SetPadding(_padding);
    SetSpacing(_spacing);
}

} // namespace engine::ui
