/*
 * Runs the game in a window from opening it to saving its placement at exit. Each pass of the loop
 * pumps events, steps the game, draws, presents and records timings, then serves a request to
 * clear the store and waits out the frame cap. Play runs follow the wall clock; screenshot and
 * bench runs take a fixed step, with neither vsync nor cap, and leave the player's window settings
 * alone. The window outlives the renderer, the haptics and the game, which are built after it and
 * go before it.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <epoxy/gl.h>

#include "app/BenchReport.h"
#include "app/desktop/DesktopSettings.h"
#include "app/options/Options.h"
#include "app/pause/PauseMenu.h"
#include "app/SdlInputBridge.h"
#include "app/StopSignal.h"
#include "app/WindowFrame.h"
#include "platform/render/RenderError.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/services/Haptics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The selection pulse as a short, light rumble of the connected controllers (none: nothing).
class GamepadHaptics final : public engine::Haptics {
public:
    explicit GamepadHaptics(engine::Window& window) : _window(window) {}
    // Unregisters itself so that no caller reaches a dead object; being declared after the window,
    // it also goes before the window it refers to.
    ~GamepadHaptics() override { engine::Haptics::SetCurrent(nullptr); }
    void LightSelection() override { _window.Rumble(0.15f, 0.35f, 35); }

private:
    engine::Window& _window;
};

// Gives null when Boot reports failure, with the reason already printed. Exceptions pass through
// to the caller, whose own pointer then stays null, so one null check covers both kinds of
// failure.
std::unique_ptr<Game> StartGame(const GameSettings& settings, engine::KeyValueStore& store) {
    auto game = std::make_unique<Game>(settings, store);
    if (!game->Boot()) {
        std::fprintf(stderr, "brindleyard: the game cannot start: %s\n", game->failure().c_str());
        return nullptr;
    }
    return game;
}

// glGetString gives null when it fails, for instance without a current context, and a std::string
// must not be built from null.
std::string RendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown renderer";
}

} // namespace

// Returns 0 after a normal end, 1 when the screenshot could not be saved, 2 when the game or its
// level could not start, and kNoDisplay when there is no usable window.
int RunWindowed(const Options& options, const GameSettings& settings, engine::KeyValueStore& store) {
    const bool screenshot = !options.screenshot.empty();
    const bool fixedFrames = screenshot || options.bench;

    SdlInputBridge::PrepareHints();
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    // The window as the player left it; screenshots and benches take the standard one and keep
    // nothing.
    DesktopSettings desktop = fixedFrames ? DesktopSettings{} : DesktopSettings::Load(store);
    try {
        engine::WindowSettings ws;
        ws.vsync = !fixedFrames && desktop.frameCap != 0;
        ws.width = desktop.size.x;
        ws.height = desktop.size.y;
        ws.x = desktop.position.x;
        ws.y = desktop.position.y;
        ws.fullscreen = desktop.fullscreen;
        window = std::make_unique<engine::Window>(ws);
        const char* driver = SDL_GetCurrentVideoDriver();
        // The offscreen driver opens a window without an error, so the catch below would not
        // notice it. A player would see nothing and is turned away here; screenshots and benches
        // carry on with it.
        if (!fixedFrames && driver && std::strcmp(driver, "offscreen") == 0) {
            std::fprintf(stderr, "brindleyard: no display to show the window on (SDL chose its offscreen driver).\n"
                                 "  Play with --headless, or run under xvfb-run.\n");
            return kNoDisplay;
        }
        renderer = std::make_unique<engine::Renderer>();
    } catch (const engine::RenderError& e) {
        std::fprintf(stderr, "brindleyard: cannot open the window: %s\n"
                             "  Play with --headless, or run under xvfb-run.\n", e.what());
        return kNoDisplay;
    }
    engine::ui::Canvas::SetInterfaceScale(desktop.uiScale);
    GamepadHaptics haptics(*window);
    engine::Haptics::SetCurrent(&haptics);

    std::unique_ptr<Game> game;
    try {
        game = StartGame(settings, store);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brindleyard: the game cannot start: %s\n", e.what());
    }
    if (!game) return 2;

    SdlInputBridge bridge(*window);
    bridge.SetInput(&game->input());
    // Item and intention icons are pictures (data/sprites, PNG); made after the window's context.
    WindowFrame drawing((settings.dataRoot / "sprites").string());
    window->SetEventHandler([&](const SDL_Event& e) {
        // Key repeats are skipped so that holding a key toggles once, and keys typed into the
        // developer panel do not act as shortcuts. Either way the event still goes on to the
        // bridge below.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && !window->uiWantsKeyboard()) {
            if (e.key.keysym.scancode == SDL_SCANCODE_F1) drawing.panel().Toggle();
            if (e.key.keysym.scancode == SDL_SCANCODE_F3) drawing.overlay().Toggle();
            // F9: the interface's size round 0.75x .. 2x; F10: the frame cap round 30, 60, uncapped.
            if (e.key.keysym.scancode == SDL_SCANCODE_F9) {
                desktop.NextUiScale();
                engine::ui::Canvas::SetInterfaceScale(desktop.uiScale);
                std::printf("brindleyard: interface scale %.2fx\n", static_cast<double>(desktop.uiScale));
            }
            if (e.key.keysym.scancode == SDL_SCANCODE_F10) {
                desktop.NextFrameCap();
                // A cap of 0 means uncapped, so vsync goes off with it; otherwise the display's
                // refresh would still hold the frame rate down.
                window->SetVsync(desktop.frameCap != 0);
                std::printf("brindleyard: frame cap %s\n",
                            desktop.frameCap ? std::to_string(desktop.frameCap).c_str() : "off");
            }
        }
        bridge.Handle(e);
    });

    BenchReport bench(kBenchFrames);
    FrameNumbers numbers;
    int64_t frame = 0;
    int status = 0;
    auto last = Clock::now();
    // The pause menu's quit ends the run as closing the window does.
    while (!window->quitRequested() && !StopRequested() && !PauseMenu::QuitRequested()) {
        const auto frameStart = Clock::now();
        window->PumpEvents();
        if (window->quitRequested()) break;
        // A minimised window neither steps nor draws, and looks for events about 20 times a
        // second. Moving `last` along keeps the time spent minimised out of the next step.
        if (window->minimised()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        // Fetched anew on each pass, because clearing the store replaces the Game and its clock.
        engine::Clock& clock = game->world().clock();
        const auto limitReached = [&] {
            // Game time; with the game stopped (the pause menu) it never comes, so wall time counts then.
            const double elapsed = clock.timeScale() > 0.f ? clock.time() : clock.unscaledTime();
            return (options.frames && frame >= *options.frames) || (options.seconds && elapsed >= *options.seconds);
        };
        // A screenshot run always draws the frame it captures; see below.
        if (!screenshot && limitReached()) break;

        const glm::vec2 size = window->size();
        game->SetScreenSize(size);
        // Measured from start to start, so the cap's sleep is included: starts 20 ms apart give
        // 0.02 s. After a long stall the step is cut to kMaxFrameSeconds, and the game falls
        // behind the wall clock rather than taking one huge step.
        const float dt = fixedFrames ? options.dt : std::min(static_cast<float>(Ms(frameStart - last) / 1000.0), kMaxFrameSeconds);
        last = frameStart;

        const auto simulateStart = Clock::now();
        game->Step(dt);
        const auto drawStart = Clock::now();
        // Checked before drawing, so a level that failed to load is never shown. Breaking out,
        // rather than returning, still saves the window settings below.
        if (game->failed()) {
            // The loader has written the details on stderr already.
            std::fprintf(stderr, "brindleyard: the level could not load: %s\n", game->failure().c_str());
            status = 2;
            break;
        }

        const glm::ivec2 pixels = window->drawableSize();
        drawing.Draw(*game, *window, *renderer, numbers);

        ++frame;
        if (screenshot && limitReached()) {
            try {
                // Saved before Present, since the back buffer's contents are undefined after a
                // swap.
                engine::Screenshot::Save(options.screenshot, pixels);
                std::printf("brindleyard: wrote %s (%dx%d) after %lld frames in %s\n", options.screenshot.c_str(),
                            pixels.x, pixels.y, static_cast<long long>(frame), game->scene().name().c_str());
            } catch (const engine::RenderError& e) {
                std::fprintf(stderr, "brindleyard: %s\n", e.what());
                status = 1;
            }
            window->Present();
            break;
        }
        window->Present();
        const auto frameEnd = Clock::now();

        // The next frame's overlay shows these. Drawing time includes Present, and so any wait for
        // vsync there; the cap's sleep comes later and is in none of the three.
        numbers.frameMs = Ms(frameEnd - frameStart);
        numbers.simulateMs = Ms(drawStart - simulateStart);
        numbers.drawMs = Ms(frameEnd - drawStart);
        // Warm-up frames are drawn but not recorded, so the report covers frames
        // kBenchWarmupFrames + 1 to kBenchWarmupFrames + kBenchFrames.
        if (options.bench && frame > kBenchWarmupFrames) {
            bench.Add(numbers);
            if (bench.size() >= static_cast<size_t>(kBenchFrames)) {
                const std::string context = std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + ", " +
                                            RendererName() + ", scene " + game->scene().name() + ", " +
                                            std::to_string(renderer->stats().meshes) + " meshes drawn";
                std::fputs(bench.Format(context).c_str(), stdout);
                break;
            }
        }

        if (drawing.panel().TakeClearRequest()) {
            // A fresh Game on the emptied file: nothing of the old run's memory can write back.
            bridge.SetInput(nullptr);
            game.reset();
            store.DeleteAll();
            store.Flush();
            std::printf("brindleyard: the store was cleared; starting again\n");
            try {
                game = StartGame(settings, store);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "brindleyard: the game cannot start: %s\n", e.what());
            }
            if (!game) return 2;
            bridge.SetInput(&game->input());
            // Leaves the time taken to boot the new Game out of its first step. The frame count
            // runs on, while game time comes from the new Game's clock.
            last = Clock::now();
            continue;
        }

        // The deadline counts from the frame's start: at a cap of 60 it is 16.7 ms later, so a 10
        // ms frame sleeps about 6.7 ms. A 20 ms frame is already past it and goes straight on,
        // with no debt carried into the next.
        const int fps = desktop.frameCap;
        if (!fixedFrames && fps > 0)
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(1.0 / fps)));
    }
    if (status == 0 && !screenshot && !options.bench)
        std::printf("brindleyard: played %lld frames (%.2f s of game time) in %s\n", static_cast<long long>(frame),
                    game->world().clock().time(), game->scene().name().c_str());
    if (!fixedFrames) {
        // Read while the window still exists, so it holds where the player last left it, together
        // with any scale or cap chosen by key during the run.
        const engine::Window::Placement placed = window->placement();
        desktop.position = placed.position;
        desktop.size = placed.size;
        desktop.fullscreen = placed.fullscreen;
        desktop.Save(store);
        store.Flush();
    }
    // The game's objects may still reach the renderer's model and the window while they go.
    game.reset();
    return status;
}

} // namespace app
