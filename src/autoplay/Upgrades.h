#pragma once
// What the bot knows of the shop's upgrades, as a player at the screen would: the four rows of
// the shop menu with the next level's price each shows (or its MAX badge), where the menu opens
// (the world shop's rug, or the HUD's shop button once it shows), and how far a visit has got.
//
// A visit: open the menu (tap the button, else walk onto the rug and stand), tap the buy button
// of the cheapest level the wallet covers, again while another is covered, then tap the close
// button. Every tap goes through the pointer.

#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"

class MenuView;
class ModificationView;
class ShopPresenter;
namespace engine {
class Scene;
class SceneObject;
namespace ui {
class Button;
}
} // namespace engine

namespace autoplay {

struct UpgradeShop {
    engine::Ref<ShopPresenter> area;
    engine::Ref<MenuView> menu;
    engine::Ref<engine::SceneObject> hudButton; // the on-screen shop button's object (shown once unlocked)
    std::vector<engine::Ref<ModificationView>> rows;
    // The visit under way.
    bool opened = false;  // the menu was seen open
    double lastTap = 0.0; // game seconds

    // Finds the shop's parts (once per level; again if they have gone).
    void Look(const engine::Scene& scene);
    // The buy button of the cheapest level that `wallet` covers, and its price; nullptr: none.
    engine::ui::Button* Cheapest(int32_t wallet, int32_t* price) const;
    bool MenuOpen() const;
    // The HUD's shop button when it can be tapped; nullptr otherwise.
    engine::ui::Button* ShopButton() const;
};

} // namespace autoplay
