// The bot's upgrade purchases (UpgradeShop, and the PlayerBot errand that uses it).
#include "autoplay/Upgrades.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "autoplay/PlayerBot.h"
#include "money/MoneyHolder.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/world/World.h"
#include "player/PlayerMovement.h"
#include "shop/CanvasShopPresenter.h"
#include "shop/MenuView.h"
#include "shop/ModificationPresenters.h"
#include "shop/ShopPresenter.h"

namespace autoplay {

namespace {

// Seconds between two taps in the menu: a hand reads the price before it presses again.
constexpr double kTapInterval = 0.4;

// A missing presenter, or one without a view, adds nothing, so `rows` can hold fewer than four
// entries and the order of the AddRow calls is the order of the rows.
template <class P> void AddRow(const engine::Scene& scene, std::vector<engine::Ref<ModificationView>>& rows) {
    if (const P* presenter = scene.FindFirst<P>())
        if (ModificationView* view = presenter->View()) rows.emplace_back(view);
}

// Where a player's finger goes for `button`: the middle of it as drawn, in window pixels.
glm::vec2 WindowPointOf(const engine::ui::Button& button, const engine::Input& input) {
    const auto* rect = button.object().GetComponent<engine::ui::Rect>();
    const glm::vec2 screen = rect ? rect->ScreenRect().center() : glm::vec2(0.f);
    // The rect counts y up from the bottom and the window counts it down from the top: in a window
    // 1080 high, y 200 becomes 880.
    return {screen.x, input.screenSize().y - screen.y};
}

} // namespace

void UpgradeShop::Look(const engine::Scene& scene) {
    // The refs empty themselves when a level goes away, and that starts a new search. A missing
    // hudButton alone does not.
    if (area && menu && !rows.empty()) return;
    area = scene.FindFirst<ShopPresenter>();
    menu = area ? area->ShopView() : nullptr;
    const CanvasShopPresenter* canvas = scene.FindFirst<CanvasShopPresenter>();
    hudButton = canvas && canvas->OpenButton() ? &canvas->OpenButton()->object() : nullptr;
    rows.clear();
    AddRow<PlayerStackCapacityModificationPresenter>(scene, rows);
    AddRow<PlayerSpeedModificationPresenter>(scene, rows);
    AddRow<AssistantStackCapacityModificationPresenter>(scene, rows);
    AddRow<AssistantSpeedRateModificationPresenter>(scene, rows);
}

// A price equal to the wallet counts as covered, and on a tie the earlier row wins: with 100 in
// the wallet and prices 120, 80, 80 the second row is returned.
engine::ui::Button* UpgradeShop::Cheapest(int32_t wallet, int32_t* price) const {
    engine::ui::Button* best = nullptr;
    int32_t bestPrice = std::numeric_limits<int32_t>::max();
    for (const auto& r : rows) {
        const ModificationView* row = r.Get();
        engine::ui::Button* buy = row ? row->BuyButton() : nullptr;
        const engine::ui::Text* text = row ? row->PriceText() : nullptr;
        // Only the button's own flag is asked, not its parents', so prices can be compared while
        // the menu is still closed.
        if (!buy || !text || !buy->object().activeSelf()) continue; // the MAX badge shows instead
        const int32_t cost = std::atoi(text->text().c_str());
        if (cost <= wallet && cost < bestPrice) {
            best = buy;
            bestPrice = cost;
        }
    }
    // With nothing covered this is the largest int32_t, so callers test the returned button before
    // they use the price.
    if (price) *price = bestPrice;
    return best;
}

bool UpgradeShop::MenuOpen() const {
    const MenuView* m = menu.Get();
    return m && m->object().activeInHierarchy();
}

engine::ui::Button* UpgradeShop::ShopButton() const {
    engine::SceneObject* o = hudButton.Get();
    if (!o || !o->activeInHierarchy()) return nullptr;
    engine::ui::Button* b = o->GetComponent<engine::ui::Button>();
    return b && b->IsInteractable() ? b : nullptr;
}

// Starts the errand only for an upgrade strictly cheaper than `cheapestOther`; at equal prices the
// other purchase goes first. Needs `_sight.wallet` to be set.
bool PlayerBot::BuyUpgrade(double now, int32_t cheapestOther) {
    _upgrades.Look(_world.scene());
    int32_t price = 0;
    ShopPresenter* area = _upgrades.area.Get();
    if (!area || !_upgrades.Cheapest(_sight.wallet->Value(), &price) || price >= cheapestOther) return false;
    if (Avoided(area, now)) return false;
    const bool byButton = _upgrades.ShopButton() != nullptr;
    // What he carries matters only when he has to walk to the rug; the button is tapped from where
    // he stands.
    if (!byButton && !_sight.CarriesNothing() && WouldLeaveWith(area->transform().position())) return false;
    Begin(Kind::Upgrade, area, area->transform().position(), now);
    _errand.reach = 0.4f;
    _errand.timeout = 40.f;
    // Left true from the last visit, this would make UpgradeFinished report the new one done
    // before the menu has opened.
    _upgrades.opened = false;
    _upgrades.lastTap = now;
    _doingText = "buy an upgrade";
    return true;
}

// The menu is closed before a visit as well as after it; `opened` tells the two apart.
bool PlayerBot::UpgradeFinished() const { return _upgrades.opened && !_upgrades.MenuOpen(); }

// Runs repeatedly during the errand and makes at most one tap per call: open the menu, buy while
// something is covered, then close.
void PlayerBot::ActUpgrade(double now, const glm::vec3& at, engine::Input& input, float random01) {
    const bool open = _upgrades.MenuOpen();
    if (!open && !_upgrades.opened) {
        // The button when it shows; else onto the rug, where the menu opens after a second.
        if (engine::ui::Button* hud = _upgrades.ShopButton()) {
            _walker.Stop(input);
            if (!_pointerDown && now - _upgrades.lastTap >= kTapInterval) Tap(*hud, input, now);
            return;
        }
        _walker.Step(at, now, engine::NavigationWorld::Current(), input, random01);
        return;
    }
    _walker.Stop(input);
    // Also ends the call once the menu has closed again. A tap at 10.0 s holds the next one back
    // until 10.4 s.
    if (!open || _pointerDown || now - _upgrades.lastTap < kTapInterval) return;
    _upgrades.opened = true;
    int32_t price = 0;
    // Asked afresh before every tap, since each purchase changes both the wallet and the row's
    // price.
    if (engine::ui::Button* buy = _upgrades.Cheapest(_sight.wallet->Value(), &price)) {
        Tap(*buy, input, now);
        // The row's name: "PlayerSpeed", "PlayerCapacity", ...
        const engine::SceneObject* row = buy->object().parent();
        _purchases.push_back(Purchase{now, row ? row->name() : "upgrade", price});
        if (_log) {
            std::fprintf(_log, "autoplay: %6.1f min  bought %s for %d\n", now / 60.0, _purchases.back().what.c_str(),
                         price);
            std::fflush(_log);
        }
    }
    else if (engine::ui::Button* close = _upgrades.menu ? _upgrades.menu->CloseButton() : nullptr)
        Tap(*close, input, now);
}

// Feeds only the press. `_pointerDown` then holds back further taps until it is cleared.
void PlayerBot::Tap(const engine::ui::Button& button, engine::Input& input, double now) {
    _pressedAt = WindowPointOf(button, input);
    input.FeedPointerDown(_pressedAt);
    _pointerDown = true;
    _upgrades.lastTap = now;
}

} // namespace autoplay
