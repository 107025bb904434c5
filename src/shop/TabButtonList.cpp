/*
 * Keeps one tab active by reacting to the tabs' Clicked events. _activeButton remembers which
 * panel to hide on the next click, while the clicked tab shows its own panel once the handler here
 * has returned.
 */
#include "shop/TabButtonList.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"
#include "shop/TabButton.h"

void TabButtonList::OnEnable() {
    // Checked before anything is subscribed, since front() on an empty vector is undefined.
    if (_tabButtons.empty()) throw engine::IndexOutOfRangeException();
    for (const auto& t : _tabButtons)
        if (TabButton* tab = t.Get()) {
            tab->Clicked.Subscribe(this, &TabButtonList::OnTabClicked);
            // The colours must arrive before ShowPanel below, which tints the first tab with them.
            tab->Init(_activeButtonColor, _hideButtonColor);
        }
    _activeButton = _tabButtons.front();
    if (TabButton* first = _activeButton.Get()) {
        first->ShowPanel();
        MoveLineUnder(*first);
    }
}

void TabButtonList::OnDisable() {
    for (const auto& t : _tabButtons)
        if (TabButton* tab = t.Get()) {
            tab->Clicked.Unsubscribe(this, &TabButtonList::OnTabClicked);
            // Hiding every tab leaves no panel open from this session; the next OnEnable starts
            // again from the first tab.
            tab->HidePanel();
        }
}

void TabButtonList::MoveLineUnder(TabButton& tab) {
    engine::ui::Rect* line = _line.Get();
    if (!line) return;
    // Where it is on screen stays: the underline's TabFocus then slides it to its new tab.
    const glm::vec2 onScreen = line->ScreenPosition();
    line->transform().SetParent(&tab.transform());
    line->SetScreenPosition(onScreen);
}

void TabButtonList::OnTabClicked(TabButton* tab) {
    if (!tab) return;
    MoveLineUnder(*tab);
    // The old tab is hidden before _activeButton is overwritten, as nothing else remembers it.
    if (TabButton* active = _activeButton.Get()) active->HidePanel();
    _activeButton = tab;
}

void TabButtonList::Reflect(engine::Fields& f) {
    f("_line", _line);
    f("_activeButtonColor", _activeButtonColor);
    f("_hideButtonColor", _hideButtonColor);
    f("_tabButtons", _tabButtons);
}
