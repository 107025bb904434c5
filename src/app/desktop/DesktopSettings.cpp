/*
 * Reads and writes the player's window, frame cap and interface scale through the key-value store,
 * and steps the last two round their lists of choices. Load starts from the struct's defaults and
 * replaces a value only when the stored one passes its check or can be clamped.
 */
#include "app/desktop/DesktopSettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/store/KeyValueStore.h"

namespace app {
namespace {

// Smaller than this, or larger than any desktop, is not a window the player meant.
constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;
// A corner further off than this is a monitor that has gone; the window is centred again.
constexpr int kMaxOffset = 65536;

} // namespace

DesktopSettings DesktopSettings::Load(const engine::KeyValueStore& store) {
    DesktopSettings s;
    const int w = store.GetInt("WindowWidth", s.size.x), h = store.GetInt("WindowHeight", s.size.y);
    // Both sides are judged together: a stored 200x900 is dropped whole and the size stays
    // 1280x720, not 1280x900.
    if (w >= kMinSide && w <= kMaxSide && h >= kMinSide && h <= kMaxSide) s.size = {w, h};
    const int x = store.GetInt("WindowX", kCentred), y = store.GetInt("WindowY", kCentred);
    if (x != kCentred && y != kCentred && std::abs(x) <= kMaxOffset && std::abs(y) <= kMaxOffset) s.position = {x, y};
    s.fullscreen = store.GetInt("WindowFullscreen", 0) == 1;
    const int cap = store.GetInt("FrameCap", s.frameCap);
    if (std::find(std::begin(kFrameCaps), std::end(kFrameCaps), cap) != std::end(kFrameCaps)) s.frameCap = cap;
    const float scale = store.GetFloat("UiScale", s.uiScale);
    // NaN would pass through clamp unchanged, so it is refused first; a finite 5 becomes 2.
    if (std::isfinite(scale)) s.uiScale = std::clamp(scale, kMinUiScale, kMaxUiScale);
    return s;
}

void DesktopSettings::Save(engine::KeyValueStore& store) const {
    store.SetInt("WindowX", position.x);
    store.SetInt("WindowY", position.y);
    store.SetInt("WindowWidth", size.x);
    store.SetInt("WindowHeight", size.y);
    store.SetInt("WindowFullscreen", fullscreen ? 1 : 0);
    store.SetInt("FrameCap", frameCap);
    store.SetFloat("UiScale", uiScale);
}

void DesktopSettings::NextFrameCap() {
    const auto* at = std::find(std::begin(kFrameCaps), std::end(kFrameCaps), frameCap);
    // 60 moves to 0, and 0, the last entry, wraps to 30, as does a cap that is not in the list.
    frameCap = at == std::end(kFrameCaps) || at + 1 == std::end(kFrameCaps) ? kFrameCaps[0] : *(at + 1);
}

void DesktopSettings::NextUiScale() {
    // The small margin keeps a scale that rounding left just under a choice, such as 1.2499, from
    // stepping to that same choice: it goes on to 1.5. 2 wraps to 0.75.
    const auto* next = std::upper_bound(std::begin(kUiScales), std::end(kUiScales), uiScale + 1e-3f);
    uiScale = next == std::end(kUiScales) ? kUiScales[0] : *next;
}

} // namespace app
