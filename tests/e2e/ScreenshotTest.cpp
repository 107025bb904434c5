// The game as a player first sees it: `brindleyard --screenshot` in a real window (run under Xvfb),
// then the picture is read back. It must show something (not one flat colour), the yard's floor
// must fill the lower half, the player must stand in the middle of the view (the camera follows
// them), and the balance must be shown at the top centre.
//
// Colours are read from the level file, so retinting the floor or the balance panel does not break
// the test; where things are on screen is what the test knows.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    glm::vec3 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

fs::path OutputDir() {
    const char* dir = std::getenv("BRIND_SHOT_OUT");
    fs::path p = dir && *dir ? dir : fs::temp_directory_path() / "brind-e2e";
    fs::create_directories(p);
    return p;
}

std::optional<Picture> Load(const fs::path& file) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 3);
    if (!data) return std::nullopt;
    Picture p{w, h, std::vector<unsigned char>(data, data + static_cast<size_t>(w) * h * 3)};
    stbi_image_free(data);
    return p;
}

json ReadLevel() {
    std::ifstream in(BRIND_SOURCE_DIR "/data/levels/Brindleyard.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
}

// The object at "A/B/C" among `objects` (a scene's list or an object's children).
const json* FindObject(const json& objects, const std::string& path) {
    const size_t cut = path.find('/');
    const std::string head = path.substr(0, cut);
    for (const json& o : objects) {
        if (o.value("name", "") != head) continue;
        if (cut == std::string::npos) return &o;
        if (o.contains("children")) return FindObject(o["children"], path.substr(cut + 1));
    }
    return nullptr;
}

// The "#rrggbb" colour of the first `type` component on the object, in 0..255.
std::optional<glm::vec3> ColourOf(const json* object, const std::string& type) {
    if (!object || !object->contains("components")) return std::nullopt;
    for (const json& c : (*object)["components"]) {
        if (c.value("type", "") != type || !c.contains("fields")) continue;
        const std::string hex = c["fields"].value("_color", "");
        if (hex.size() < 7 || hex[0] != '#') return std::nullopt;
        const auto byte = [&](int i) { return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)); };
        return glm::vec3(byte(0), byte(1), byte(2));
    }
    return std::nullopt;
}

// The hue of a colour, apart from how brightly it is lit.
glm::vec3 Chroma(glm::vec3 c) { return c / std::max(c.r + c.g + c.b, 1.f); }

// The most common colour of a region (to 1/16 of each channel), as the mean of its pixels.
glm::vec3 Dominant(const Picture& p, int x0, int y0, int x1, int y1) {
    std::map<int, std::pair<int, glm::vec3>> bins;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec3 c = p.At(x, y);
            const int key = (static_cast<int>(c.r) >> 4) << 8 | (static_cast<int>(c.g) >> 4) << 4 | (static_cast<int>(c.b) >> 4);
            auto& bin = bins[key];
            ++bin.first;
            bin.second += c;
        }
    const auto best = std::max_element(bins.begin(), bins.end(),
                                       [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    return best->second.second / static_cast<float>(best->second.first);
}

// Share of a region's pixels for which `test` holds.
template <class Test> float Share(const Picture& p, int x0, int y0, int x1, int y1, Test test) {
    int hits = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) hits += test(p.At(x, y)) ? 1 : 0;
    return static_cast<float>(hits) / static_cast<float>((x1 - x0) * (y1 - y0));
}

int RunGame(const std::string& args) {
    const std::string command = std::string("'") + BRIND_GAME_EXE + "' " + args;
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class GameScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path shot = OutputDir() / "shot.png";
        fs::remove(shot);
        s_status = RunGame("--screenshot '" + shot.string() + "' --frames 180 --save :memory:");
        s_picture = Load(shot);
    }
    static inline int s_status = -1;
    static inline std::optional<Picture> s_picture;
};

} // namespace

TEST_F(GameScreenshot, IsWrittenAndShowsMoreThanOneColour) {
    ASSERT_EQ(s_status, 0);
    ASSERT_TRUE(s_picture);
    EXPECT_EQ(s_picture->width, 1280);
    EXPECT_EQ(s_picture->height, 720);
    const Picture& p = *s_picture;
    const glm::vec3 first = p.At(0, 0);
    const float different = Share(p, 0, 0, p.width, p.height, [&](glm::vec3 c) { return glm::length(c - first) > 24.f; });
    EXPECT_GT(different, 0.2f);
}

TEST_F(GameScreenshot, FloorFillsTheLowerHalf) {
    ASSERT_TRUE(s_picture);
    const json level = ReadLevel();
    const auto floor = ColourOf(FindObject(level["objects"], "Environment/Floor"), "MeshRenderer");
    ASSERT_TRUE(floor) << "the level's Environment/Floor has no MeshRenderer colour";
    const Picture& p = *s_picture;
    const glm::vec3 dominant = Dominant(p, 0, p.height / 2, p.width, p.height);
    // Lit and shaded, the floor keeps its hue: compare colours apart from their brightness.
    EXPECT_LT(glm::length(Chroma(dominant) - Chroma(*floor)), 0.03f)
        << "dominant colour of the lower half (" << dominant.r << ", " << dominant.g << ", " << dominant.b
        << ") is not the floor's (" << floor->r << ", " << floor->g << ", " << floor->b << ")";
}

TEST_F(GameScreenshot, PlayerStandsInTheMiddle) {
    ASSERT_TRUE(s_picture);
    const Picture& p = *s_picture;
    // The undertaker's coat and hat are near-black and colourless; neither the floor nor its shadows
    // are.
    const float dark = Share(p, p.width * 2 / 5, p.height / 4, p.width * 3 / 5, p.height * 3 / 5, [](glm::vec3 c) {
        const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        return hi < 70.f && hi - lo < 30.f;
    });
    EXPECT_GT(dark, 0.01f);
}

TEST_F(GameScreenshot, BalanceIsShownAtTheTopCentre) {
    ASSERT_TRUE(s_picture);
    const json level = ReadLevel();
    const auto panel = ColourOf(FindObject(level["objects"], "HUD/Money"), "Image");
    const auto coin = ColourOf(FindObject(level["objects"], "HUD/Money/Coin"), "Image");
    ASSERT_TRUE(panel && coin) << "the level's HUD/Money has no panel or coin colour";
    const Picture& p = *s_picture;
    const int x0 = p.width * 2 / 5, x1 = p.width * 3 / 5, y1 = p.height / 8;
    const float panelShare = Share(p, x0, 0, x1, y1, [&](glm::vec3 c) { return glm::length(c - *panel) < 30.f; });
    const float coinShare = Share(p, x0, 0, x1, y1, [&](glm::vec3 c) { return glm::length(c - *coin) < 30.f; });
    EXPECT_GT(panelShare, 0.2f);
    EXPECT_GT(coinShare, 0.01f);
}
