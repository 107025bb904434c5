/*
 * Draws the developer window in ImGui's immediate mode: each frame reads the game's current state,
 * draws the rows and acts on a click in that same call. Money gifts, the time scale and the
 * overlay switch are applied at once, while a confirmed clear only raises a flag that the owner
 * collects through TakeClearRequest. The failure reason and the progress report are kept between
 * frames, because a click lasts one frame and its result has to stay readable.
 */
#include "app/DevPanel.h"

#include <cstdio>
#include <exception>

#include <imgui.h>

#include "app/DebugOverlay.h"
#include "app/Game.h"
#include "app/ProgressReport.h"
#include "money/MoneyHolder.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"

namespace app {

void DevPanel::Draw(Game& game, DebugOverlay& overlay) {
#if !defined(NDEBUG)
    // Touch screens have no F1: a small corner button opens the panel in debug builds.
    ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - 8.f, 8.f), ImGuiCond_Always, ImVec2(1.f, 0.f));
    ImGui::SetNextWindowBgAlpha(0.35f);
    if (ImGui::Begin("##dev", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing)) {
        if (ImGui::SmallButton("Dev")) Toggle();
    }
    // Begin needs its End even when it returned false, unlike the popup in ClearButton.
    ImGui::End();
#endif
    // Checked only after the corner button, which must stay clickable while the panel is hidden; a
    // click there opens the panel in the same frame.
    if (!_visible) return;

    ImGui::SetNextWindowPos(ImVec2(16.f, 120.f), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Developer (F1)", &_visible, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::End();
        return;
    }
    engine::Clock& clock = game.world().clock();
    ImGui::Text("Scene: %s   game time %.1f s", game.scene().name().c_str(), clock.time());
    ImGui::Text("%.1f fps   sound: %s", ImGui::GetIO().Framerate, game.audible() ? "on" : "silent");
    if (!game.navigation().lastBuildError().empty()) ImGui::TextColored(ImVec4(1.f, 0.6f, 0.3f, 1.f), "No navigation mesh");
    ImGui::Separator();

    MoneyButton(game);

    float scale = clock.timeScale();
    // Writes only when the slider is moved, so a scale set elsewhere, say 50 from --time-scale,
    // survives being displayed. At 0 game time stands still.
    if (ImGui::SliderFloat("Time scale", &scale, 0.f, 10.f, "%.2f")) clock.SetTimeScale(scale);
    ImGui::SameLine();
    if (ImGui::SmallButton("1x")) clock.SetTimeScale(1.f);

    bool lines = overlay.visible();
    if (ImGui::Checkbox("Debug overlay (F3)", &lines)) overlay.SetVisible(lines);

    ProgressButton(game);
    ImGui::Separator();
    ClearButton();
    ImGui::End();
}

void DevPanel::GiveMoney(engine::Scene& scene) {
    MoneyHolder* wallet = scene.FindFirst<MoneyHolder>();
    if (!wallet) {
        _moneyFailure = "no wallet in the scene";
        return;
    }
    // Called between BeginDisabled and EndDisabled: an exception escaping here would skip the
    // closing ImGui calls, so it becomes label text instead.
    try {
        wallet->AddMoney(kMoneyGift);
        _moneyFailure.clear();
    } catch (const std::exception& e) {
        _moneyFailure = e.what();
    }
}

// A stored failure wins over the balance. Without a failure or a wallet the result is empty, and
// the row then shows the button alone.
std::string DevPanel::MoneyLabel(const engine::Scene& scene) const {
    if (!_moneyFailure.empty()) return _moneyFailure;
    const MoneyHolder* wallet = scene.FindFirst<MoneyHolder>();
    return wallet ? "balance " + std::to_string(wallet->Value()) : std::string();
}

void DevPanel::MoneyButton(Game& game) {
    const bool noWallet = game.scene().FindFirst<MoneyHolder>() == nullptr;
    ImGui::BeginDisabled(noWallet);
    if (ImGui::Button("Add 200 money")) GiveMoney(game.scene());
    ImGui::EndDisabled();
    // IsItemHovered refers to the last item drawn, so this has to follow the button directly;
    // without the flag a disabled button never counts as hovered.
    if (noWallet && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("No MoneyHolder in the scene (the player carries one)");
    // Built after the button, so a gift or its failure shows in the frame of the click.
    const std::string label = MoneyLabel(game.scene());
    if (!label.empty()) {
        ImGui::SameLine();
        ImGui::TextUnformatted(label.c_str());
    }
}

void DevPanel::ProgressButton(Game& game) {
    if (ImGui::Button("Print progress counters")) {
        // A snapshot from the moment of the click: the counters shown do not move until the button
        // is pressed again.
        _progressText = FormatProgress(CollectProgress(game.resources()));
        std::fputs(_progressText.c_str(), stdout);
        std::fflush(stdout);
    }
    if (!_progressText.empty()) ImGui::TextWrapped("%s", _progressText.c_str());
}

void DevPanel::ClearButton() {
    // The popup is found by its title, so this string and the one given to BeginPopupModal must
    // stay identical.
    if (ImGui::Button("Clear the whole store...")) ImGui::OpenPopup("Clear the store?");
    if (ImGui::BeginPopupModal("Clear the store?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::TextUnformatted("Everything bought and earned is deleted from the save file,\n"
                               "and the game starts again from the boot scene.");
        if (ImGui::Button("Clear and restart")) {
            _clearRequested = true;
            // Both texts describe the store about to be emptied.
            _progressText.clear();
            _moneyFailure.clear();
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        if (ImGui::Button("Cancel")) ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
}

} // namespace app
