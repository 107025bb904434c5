// The desktop settings survive a restart: written to a save file, the file closed, opened again
// by a new store as the next run does, they read back as left. Values a damaged or hand-edited
// save holds fall back to what gives a usable window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop/DesktopSettings.h"
#include "platform/store/SqliteStore.h"

namespace {

using app::DesktopSettings;

// The names are fixed and the temp directory outlives a run, so a file left by an earlier failed
// run is deleted first; a missing file is no error. Each test passes its own name, so they do not
// share a save.
std::filesystem::path FreshSave(const char* name) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove(path);
    return path;
}

TEST(DesktopSettings, TheWindowFrameCapAndInterfaceScaleSurviveARestart) {
    const auto path = FreshSave("brind_desktop_settings.sqlite");
    // Size, cap and scale differ from the defaults (1280x720, 60, 1), so a field that was not
    // saved would show up below.
    DesktopSettings left;
    left.position = {140, 96};
    left.size = {1600, 900};
    left.fullscreen = true;
    left.frameCap = 30;
    left.uiScale = 1.5f;
    {
        // The inner scope destroys this store before the second one opens the same path, so what
        // is read later comes from the file.
        engine::SqliteStore store(path.string());
        EXPECT_EQ(DesktopSettings::Load(store).size, glm::ivec2(1280, 720)) << "a new save has the standard window";
        left.Save(store);
        store.Flush();
    }
    engine::SqliteStore again(path.string());
    const DesktopSettings read = DesktopSettings::Load(again);
    EXPECT_EQ(read.position, left.position);
    EXPECT_EQ(read.size, left.size);
    EXPECT_TRUE(read.fullscreen);
    EXPECT_EQ(read.frameCap, 30);
    EXPECT_FLOAT_EQ(read.uiScale, 1.5f);
    std::filesystem::remove(path);
}

TEST(DesktopSettings, DamagedValuesReadAsAUsableWindow) {
    const auto path = FreshSave("brind_desktop_damaged.sqlite");
    engine::SqliteStore store(path.string());
    const struct {
        const char* key;
        int value;
    } damaged[] = {{"WindowWidth", 12}, {"WindowHeight", 2147483647}, {"WindowX", -900000}, {"FrameCap", 45}};
    for (const auto& d : damaged) store.SetInt(d.key, d.value);
    // Out-of-range scales go to the nearest bound, 9 to the maximum and 0.1 to the minimum,
    // whereas a cap of 45, not in the list, becomes 60.
    store.SetFloat("UiScale", 9.f);
    const DesktopSettings read = DesktopSettings::Load(store);
    EXPECT_EQ(read.size, glm::ivec2(1280, 720));
    // One argument fills both coordinates: a bad X with no Y stored must centre both.
    EXPECT_EQ(read.position, glm::ivec2(DesktopSettings::kCentred));
    EXPECT_EQ(read.frameCap, 60);
    EXPECT_FLOAT_EQ(read.uiScale, DesktopSettings::kMaxUiScale);
    store.SetFloat("UiScale", 0.1f);
    EXPECT_FLOAT_EQ(DesktopSettings::Load(store).uiScale, DesktopSettings::kMinUiScale);
    std::filesystem::remove(path);
}

TEST(DesktopSettings, TheChoicesGoRoundTheirLists) {
    DesktopSettings s;
    std::vector<int> caps;
    std::vector<float> scales;
    // The comma operator steps first, then yields the new value. From 60 the cap goes 0, 30, 60,
    // and the fourth step shows the wrap.
    for (int i = 0; i < 4; ++i) caps.push_back((s.NextFrameCap(), s.frameCap));
    for (int i = 0; i < 5; ++i) scales.push_back((s.NextUiScale(), s.uiScale));
    EXPECT_EQ(caps, (std::vector<int>{0, 30, 60, 0}));
    // Five steps lead from 1 back to 1. Exact comparison works because these scales are exact in
    // binary.
    EXPECT_EQ(scales, (std::vector<float>{1.25f, 1.5f, 2.f, 0.75f, 1.f}));
}

} // namespace
