#pragma once
// The developer panel (F1; debug builds also show a small "Dev" button in the corner): money, the
// time scale, the progress counters, the F3 overlay and clearing the save.
//
// It only asks; the window loop acts between frames. Clearing the store in particular cannot
// happen inside a frame: the loop deletes everything, commits, and boots a fresh Game on the same
// file, so every counter and wallet reads the empty save exactly as on a first start.

#include <string>

namespace engine {
class Scene;
}

namespace app {

class DebugOverlay;
class Game;

class DevPanel {
public:
    bool visible() const { return _visible; }
    void Toggle() { _visible = !_visible; }

    // ImGui calls; between Window::BeginUi and EndUi.
    void Draw(Game& game, DebugOverlay& overlay);

    // The money row, apart from ImGui so that it is read the same headless. The label is the
    // wallet's balance as it is now, read every frame: a text kept from the last click went stale
    // as soon as the player spent (430 on the panel, 80 on the counter). A failed gift shows its
    // reason instead until the next gift.
    static constexpr int kMoneyGift = 200;
    void GiveMoney(engine::Scene& scene);
    std::string MoneyLabel(const engine::Scene& scene) const;

    // Set when the player confirmed "Clear the whole store"; the loop takes it.
    bool TakeClearRequest() {
        const bool asked = _clearRequested;
        _clearRequested = false;
        return asked;
    }

private:
    void MoneyButton(Game& game);
    void ProgressButton(Game& game);
    void ClearButton();

    bool _visible = false;
    bool _clearRequested = false;
    std::string _progressText;
    std::string _moneyFailure;
};

} // namespace app
