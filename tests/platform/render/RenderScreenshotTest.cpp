// Draws a small scene in a real window (under Xvfb with Mesa's software OpenGL in CI), writes the
// screenshot, reads the PNG back and checks what a player would see: something is drawn, the
// floor fills the ground, the world is not mirrored, shadows fall where the light sends them, and
// particles and developer lines show up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/rendermodel/CameraView.h"
#include "platform/rendermodel/DirectionalLight.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "platform/render/RenderError.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/UiDraw.h"
#include "platform/render/Window.h"
#include "platform/world/World.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace engine;

namespace {

// Renders one fixed yard scene once for the whole suite and lets each test probe the resulting
// pixels. Render draws the frames, keeps one capture by way of a PNG and a second, taken with the
// central box's shadow off, straight from memory, and leaves both with the camera in the shared
// g_frames. The tests only read that state, so their order does not matter. World points become
// pixels through PixelOf, which uses the same view and assumes the same kSize as the drawing.
// Colours are judged by channel ratios and thresholds rather than exact values, since lighting
// changes them.
constexpr glm::ivec2 kSize{1280, 720};
const glm::vec4 kFloor{0.30f, 0.62f, 0.28f, 1.f};
const glm::vec4 kRed{0.90f, 0.12f, 0.10f, 1.f};
const glm::vec4 kBlue{0.15f, 0.25f, 0.90f, 1.f};
const glm::vec4 kMagenta{1.f, 0.f, 1.f, 1.f};
const glm::vec4 kCyan{0.f, 1.f, 1.f, 1.f};
// The light travels mostly toward +x, so the central box's shadow falls on its +x side, in view.
const glm::vec3 kLightTravel = glm::normalize(glm::vec3(1.f, -1.2f, 0.4f));
// Going back toward the light from here, x falls from 1.6 to the box's face at 1 while y rises to
// 0.72 and z drops to 2.06, which is inside the 2 m high box, so the light is blocked.
const glm::vec3 kShadowed{1.6f, 0.f, 2.3f}; // the central box (x and z in [-1, 1] and [1, 3]) shades it
const glm::vec3 kLit{-1.6f, 0.f, 2.3f};     // on the light's side of the same box
const glm::vec3 kParticle{-3.f, 3.f, 3.f};

// An unset or empty variable falls back to the temp directory. A directory that cannot be created
// throws, which SetUpTestSuite catches when Render is the caller.
std::filesystem::path OutputDir() {
    const char* dir = std::getenv("BRIND_RENDER_OUT");
    std::filesystem::path p = dir && *dir ? dir : std::filesystem::temp_directory_path() / "brind-render-test";
    std::filesystem::create_directories(p);
    return p;
}

MeshRenderer* AddMesh(Scene& scene, const char* name, Primitive primitive, glm::vec3 position, glm::vec3 scale,
                      glm::vec4 color) {
    SceneObject* o = scene.CreateObject(name);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetPrimitive(primitive);
    r->SetColor(color);
    return r;
}

// Filled once by Render and then shared by the tests, so the slow window and GL work is not
// repeated for each one.
struct Frames {
    std::string error;      // set when no window or GL could be had
    std::string pngPath;
    Image shot;             // read back from the PNG
    Image withoutShadow;    // the same frame with the central box casting no shadow
    CameraView view;
};

// Valid only between SetUpTestSuite and TearDownTestSuite.
Frames* g_frames = nullptr;

class RenderScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_frames = new Frames;
        try {
            Render(*g_frames);
        } catch (const std::exception& e) {
            // Any std::exception from Render lands here, including a wrong window size or an
            // unreadable PNG. The text is kept because SetUp then fails each test with it, before
            // the body can probe an empty image.
            g_frames->error = e.what();
        }
    }
    static void TearDownTestSuite() {
        delete g_frames;
        g_frames = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(g_frames->error.empty())
            << "no window to draw in: " << g_frames->error
            << "\nThe render test runs under xvfb-run with Mesa's software OpenGL; scripts/setup.sh installs "
               "xvfb, xauth and libgl1-mesa-dri.";
    }

    static void Render(Frames& out) {
        WindowSettings ws;
        ws.title = "Brindleyard render test";
        ws.width = kSize.x;
        ws.height = kSize.y;
        ws.vsync = false;
        Window window(ws);
        // Declared after the window, so that if something below throws, unwinding still destroys
        // the renderer first.
        auto renderer = std::make_unique<Renderer>();
        World world;
        Scene& scene = world.scene();

        // The plane primitive reaches 5 m each way from its centre, so a scale of 3 gives a floor
        // from -15 to 15 in x and z.
        AddMesh(scene, "Floor", Primitive::Plane, {0, 0, 0}, {3, 1, 3}, kFloor)->SetCastShadows(false);
        MeshRenderer* central = AddMesh(scene, "Central", Primitive::Box, {0, 1, 2}, {2, 2, 2}, {0.85f, 0.8f, 0.7f, 1});
        AddMesh(scene, "Red", Primitive::Box, {5, 0.75f, 3}, {1.5f, 1.5f, 1.5f}, kRed);
        AddMesh(scene, "Blue", Primitive::Box, {-5, 0.75f, 3}, {1.5f, 1.5f, 1.5f}, kBlue);
        AddMesh(scene, "Post", Primitive::Cylinder, {-2, 1, 9}, {0.6f, 1, 0.6f}, {0.9f, 0.8f, 0.2f, 1});
        AddMesh(scene, "Ball", Primitive::Sphere, {2.5f, 0.5f, 9}, {1, 1, 1}, {0.9f, 0.5f, 0.1f, 1});
        MeshRenderer* belt = AddMesh(scene, "Belt", Primitive::Box, {0, 0.15f, 12}, {8, 0.3f, 1.2f}, {0.3f, 0.3f, 0.32f, 1});
        belt->SetTexture(MeshTexture::Stripes);
        belt->SetStripeColor({0.8f, 0.8f, 0.75f, 1});
        belt->SetTextureScale({6, 0});

        SceneObject* sun = scene.CreateObject("Sun");
        sun->transform().SetRotation(Transform::LookRotation(kLightTravel));
        auto* light = sun->AddComponent<DirectionalLight>();
        light->SetShadowStrength(0.9f);

        // Behind the player, looking along +z and down at the yard.
        const glm::vec3 eye{0, 7, -9};
        out.view.position = eye;
        // Eye and target both have x = 0, so the view turns only downward and the world's x = 0
        // plane falls on the middle column. WorldIsNotMirrored relies on this when it compares
        // against half the width.
        out.view.rotation = Transform::LookRotation(glm::vec3(0, 0, 5) - eye);
        out.view.fovDegrees = 60.f;

        // Draws one complete frame, with the particle and the line submitted before Draw each
        // time. The result holds an image only when capture is true, so only those calls may be
        // dereferenced.
        const auto frame = [&](bool capture) {
            window.PumpEvents();
            world.Step(1.f / 60.f);
            const glm::ivec2 size = window.drawableSize();
            // PixelOf computes with kSize, so at another drawable size the probes would read the
            // wrong pixels.
            if (size != kSize) throw RenderError("the window is " + std::to_string(size.x) + "x" + std::to_string(size.y));
            renderer->AddParticle({kParticle, 1.2f, kMagenta});
            renderer->DrawLine({-8, 0.05f, 0.5f}, {-2, 0.05f, 0.5f}, kCyan);
            renderer->Draw(scene, out.view, size);
            window.BeginUi();
            UiPainter ui(window.fonts());
            ui.FillRect({16, 16}, {330, 56}, {0, 0, 0, 0.5f}, 6);
            ui.Text({28, 36}, "Brindleyard render test", {.size = 18, .pivot = {0, 0.5f}});
            window.EndUi();
            std::optional<Image> shot;
            // Taken before Present, because OpenGL leaves the back buffer's contents undefined
            // after a swap.
            if (capture) shot = Screenshot::Capture(size);
            window.Present();
            return shot;
        };
        for (int i = 0; i < 3; ++i) frame(false);
        const Image direct = *frame(true);
        out.pngPath = (OutputDir() / "render_scene.png").string();
        Screenshot::WritePng(direct, out.pngPath);

        // Switched off only after the first capture. Nothing else in the scene changes, so a
        // brightness difference at the shadow probe comes from this box's shadow.
        central->SetCastShadows(false);
        out.withoutShadow = *frame(true);

        int w = 0, h = 0, channels = 0;
        // Asking for 4 channels makes stb return RGBA whatever the file stores; `channels`
        // receives the file's own count. The buffer is therefore w * h * 4 bytes, copied out
        // before it is freed.
        stbi_uc* data = stbi_load(out.pngPath.c_str(), &w, &h, &channels, 4);
        if (!data) throw RenderError("cannot read back " + out.pngPath);
        out.shot.width = w;
        out.shot.height = h;
        out.shot.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        stbi_image_free(data);
        renderer.reset(); // before the window takes the GL context away
    }
};

// The weights add up to 1, so the result stays in the 0 to 255 range of the channels.
float Luma(glm::u8vec4 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Pixel (column, row from the top) where a world point lands.
glm::ivec2 PixelOf(const CameraView& view, const glm::vec3& world) {
    const glm::vec4 clip = ProjectionMatrix(view, static_cast<float>(kSize.x) / kSize.y) * ViewMatrix(view) *
                           glm::vec4(world, 1.f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // NDC y points up while rows count down, hence the flipped sign: (0, 0) gives pixel (640, 360)
    // and (0.5, 0.5) gives (960, 180). Nothing is clamped, so the point must be in front of the
    // camera and within the view.
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize.x), static_cast<int>((0.5f - ndc.y * 0.5f) * kSize.y)};
}

// Mean luma of a small square around a pixel, so one stray texel decides nothing.
float MeanLuma(const Image& image, glm::ivec2 at, int half = 3) {
    // With half = 3 this averages 7 x 7 = 49 pixels. The square is not clipped, so the centre must
    // lie at least `half` pixels from each edge.
    float sum = 0;
    int n = 0;
    for (int y = at.y - half; y <= at.y + half; ++y)
        for (int x = at.x - half; x <= at.x + half; ++x) {
            sum += Luma(image.At(x, y));
            ++n;
        }
    return sum / static_cast<float>(n);
}

// Only ratios are compared, so floor darkened evenly by a shadow still counts, while greys and
// black do not.
bool IsFloor(glm::u8vec4 c) { return c.g > c.r * 1.3f && c.g > c.b * 1.3f; }
// The factor of 2 over green keeps out the orange ball: in its plain colour, 0.9 is not above 2 *
// 0.5. The magenta particle fails on blue.
bool IsRed(glm::u8vec4 c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; }
bool IsBlue(glm::u8vec4 c) { return c.b > 90 && c.b > 2 * c.r && c.b > c.g * 1.5f; }

// Mean column of the pixels matching `match`, and how many there are.
template <class Match> std::pair<float, int> Centroid(const Image& image, Match match) {
    // A double, because column sums over a large area can pass 16.7 million, beyond which a float
    // no longer holds every whole number.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (match(image.At(x, y))) {
                sum += x;
                ++n;
            }
    // With no match the mean is -1, which is no real column, so callers check the count before
    // trusting the position.
    return {n ? static_cast<float>(sum / n) : -1.f, n};
}

TEST_F(RenderScreenshot, WritesAFullSizePngThatIsNotBlank) {
    const Image& img = g_frames->shot;
    ASSERT_EQ(img.width, kSize.x);
    ASSERT_EQ(img.height, kSize.y);
    double sum = 0, sum2 = 0;
    const double n = static_cast<double>(img.width) * img.height;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const double l = Luma(img.At(x, y));
            sum += l;
            sum2 += l * l;
        }
    // Mean of the squares minus the square of the mean. The limit of 100 below means a standard
    // deviation of 10 luma levels.
    const double variance = sum2 / n - (sum / n) * (sum / n);
    EXPECT_GT(variance, 100.0) << "the image is (nearly) one flat colour: " << g_frames->pngPath;
}

TEST_F(RenderScreenshot, FloorFillsTheLowerHalf) {
    const Image& img = g_frames->shot;
    int floor = 0, total = 0;
    for (int y = img.height / 2; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x, ++total) floor += IsFloor(img.At(x, y));
    // The lower half is 1280 * 360 = 460800 pixels, so more than 276480 must look like floor; the
    // rest leaves room for the objects standing on it.
    EXPECT_GT(floor, total * 6 / 10) << g_frames->pngPath;
}

TEST_F(RenderScreenshot, WorldIsNotMirrored) {
    const auto [redX, reds] = Centroid(g_frames->shot, IsRed);
    const auto [blueX, blues] = Centroid(g_frames->shot, IsBlue);
    // A fatal check, so that a few stray pixels, or the -1 of an empty match, never reach the
    // position comparisons.
    ASSERT_GT(reds, 500) << "the red box (at +x) is not in the picture";
    ASSERT_GT(blues, 500) << "the blue box (at -x) is not in the picture";
    EXPECT_GT(redX, kSize.x / 2.f) << "+x must appear on the right";
    EXPECT_LT(blueX, kSize.x / 2.f);
}

TEST_F(RenderScreenshot, BoxShadowDarkensTheFloorAwayFromTheLight) {
    const glm::ivec2 shadowed = PixelOf(g_frames->view, kShadowed);
    const glm::ivec2 lit = PixelOf(g_frames->view, kLit);
    ASSERT_TRUE(IsFloor(g_frames->shot.At(shadowed.x, shadowed.y))) << "the probe must see the floor";
    // Compared in two ways: with the lit side in the same frame, and with the same pixels once the
    // box casts nothing. The second rules out a floor that is dark there for some other reason.
    const float dark = MeanLuma(g_frames->shot, shadowed);
    EXPECT_LT(dark, 0.8f * MeanLuma(g_frames->shot, lit)) << "no shadow beside the box";
    EXPECT_LT(dark, 0.8f * MeanLuma(g_frames->withoutShadow, shadowed))
        << "the floor is dark there even when the box casts nothing";
}

TEST_F(RenderScreenshot, ParticlesAndLinesAreDrawn) {
    const glm::ivec2 p = PixelOf(g_frames->view, kParticle);
    const glm::u8vec4 c = g_frames->shot.At(p.x, p.y);
    EXPECT_TRUE(c.r > 200 && c.b > 200 && c.g < 80) << "particle centre is " << int(c.r) << "," << int(c.g) << ","
                                                     << int(c.b);
    const glm::ivec2 a = PixelOf(g_frames->view, {-8, 0.05f, 0.5f});
    const glm::ivec2 b = PixelOf(g_frames->view, {-2, 0.05f, 0.5f});
    int cyan = 0;
    // Both ends share y and z and the camera has no roll, so the line is level on screen. The two
    // extra rows on either side allow for rounding and line width, and x = -8 lands left of x =
    // -2.
    for (int x = a.x; x <= b.x; ++x)
        for (int y = std::min(a.y, b.y) - 2; y <= std::max(a.y, b.y) + 2; ++y) {
            const glm::u8vec4 px = g_frames->shot.At(x, y);
            cyan += px.g > 200 && px.b > 200 && px.r < 80;
        }
    // Asks for cyan pixels numbering more than half the columns spanned, which tolerates gaps and
    // blended edges but not a missing line.
    EXPECT_GT(cyan, (b.x - a.x) / 2) << "the debug line is missing";
}

} // namespace
