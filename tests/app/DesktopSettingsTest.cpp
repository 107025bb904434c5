// The desktop settings survive a restart: written to a save file, the file closed, opened again
// by a new store as the next run does, they read back as left. Values a damaged or hand-edited
// save holds fall back to what gives a usable window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/desktop/DesktopSettings.h"
#include "platform/store/SqliteStore.h"

namespace {

using app::DesktopSettings;

std::filesystem::path FreshSave(const char* name) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove(path);
    return path;
}

TEST(DesktopSettings, TheWindowFrameCapAndInterfaceScaleSurviveARestart) {
    const auto path = FreshSave("brind_desktop_settings.sqlite");
    DesktopSettings left;
    left.position = {140, 96};
    left.size = {1600, 900};
    left.fullscreen = true;
    left.frameCap = 30;
    left.uiScale = 1.5f;
    {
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
    store.SetFloat("UiScale", 9.f);
    const DesktopSettings read = DesktopSettings::Load(store);
    EXPECT_EQ(read.size, glm::ivec2(1280, 720));
    EXPECT_EQ(read.position, glm::ivec2(DesktopSettings::kCentred));
    EXPECT_EQ(read.frameCap, 60);
    EXPECT_FLOAT_EQ(read.uiScale, DesktopSettings::kMaxUiScale);
    store.SetFloat("UiScale", 0.1f);
    EXPECT_FLOAT_EQ(DesktopSettings::Load(store).uiScale, DesktopSettings::kMinUiScale);
    std::filesystem::remove(path);
}

TEST(DesktopSettings, TheChoicesGoRoundTheirLists) {
    DesktopSettings s;
    int caps[4];
    for (int& c : caps) {
        s.NextFrameCap();
        c = s.frameCap;
    }
    EXPECT_EQ(caps[0], 0);
    EXPECT_EQ(caps[1], 30);
    EXPECT_EQ(caps[2], 60);
    EXPECT_EQ(caps[3], 0);
    float scales[5];
    for (float& f : scales) {
        s.NextUiScale();
        f = s.uiScale;
    }
    EXPECT_FLOAT_EQ(scales[0], 1.25f);
    EXPECT_FLOAT_EQ(scales[2], 2.f);
    EXPECT_FLOAT_EQ(scales[3], 0.75f);
    EXPECT_FLOAT_EQ(scales[4], 1.f);
}

} // namespace
