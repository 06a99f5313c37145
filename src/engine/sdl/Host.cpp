/*
 * Runs a game on SDL and owns the screen, input, sound and video it uses. Open starts SDL and
 * makes these objects the current ones; Run hangs an input and a render handler on the scene and
 * steps it, in real time in a window or without waiting when headless; the destructor closes the
 * devices and restores the former current objects. Steps have a fixed length, and drawThisStep
 * links the loop to the render handler, so a turn that catches up on several steps draws at most
 * once.
 */
#include "engine/Host.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlVideo.h"

namespace engine {
namespace {
// A stall (a dragged window, a debugger) counts as this much real time at most,
// so the game does not race through the frames it missed.
constexpr double kMaxTurnSeconds = 0.25;
// At 60 steps a second the longest turn, 0.25 s, would need 15 steps; five run and the remaining
// time is dropped.
constexpr int kMaxStepsPerTurn = 5;
}  // namespace

// Stays at one heap address while the pointer to it moves into Host, so the sound device and the
// current pointers can refer to its members.
struct Host::Impl {
    Screen screen;
    Input input;
    AudioSystem audio;
    WorldRenderer world;
    std::unique_ptr<sdl::SdlVideo> video;
    std::unique_ptr<sdl::SdlAudio> sound;
    std::unique_ptr<sdl::SdlEvents> events;
    std::function<void(DrawContext&)> uiHook;
    std::function<bool()> uiCovers;
    std::function<bool()> closeHandler;
    Screen* previousScreen = nullptr;
    Input* previousInput = nullptr;
    AudioSystem* previousAudio = nullptr;
    bool quit = false;
    // Set by the windowed loop before each step and read by the render handler. It stays false in
    // a headless run, which therefore draws only for a screenshot or a capture.
    bool drawThisStep = false;
    bool sdlStarted = false;

    void SyncScreen() {
        int w = 0, h = 0;
        video->PixelSize(w, h);
        if (w != screen.width || h != screen.height) {
            screen.Resize(w, h);
            log::Debug("screen: " + std::to_string(w) + "x" + std::to_string(h));
        }
        input.SetScreenHeight(h);
    }
};

std::unique_ptr<Host> Host::Open(const HostSettings& settings, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (SDL_Init(0) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->sdlStarted = true;
    if (settings.headless) {
        impl->video = sdl::SdlVideo::OpenOffscreen(settings.width, settings.height, error);
    } else {
        sdl::WindowSettings w;
        w.title = settings.title;
        w.width = settings.width;
        w.height = settings.height;
        w.fullscreen = settings.fullscreen;
        impl->video = sdl::SdlVideo::OpenWindow(w, error);
    }
    // No Host exists yet whose destructor would call SDL_Quit, so a failed open balances SDL_Init
    // here.
    if (!impl->video) {
        SDL_Quit();
        return nullptr;
    }
    impl->SyncScreen();
    if (!settings.headless) impl->sound = std::make_unique<sdl::SdlAudio>(impl->audio);
    impl->previousScreen = SetCurrent(&impl->screen);
    impl->previousInput = SetCurrent(&impl->input);
    impl->previousAudio = SetCurrent(&impl->audio);
    return std::unique_ptr<Host>(new Host(std::move(impl)));
}

Host::Host(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Host::~Host() {
    // Released by hand, because as members they would go only after this body, when SDL_Quit has
    // already run. Events and sound go first, while the video and the mixer they refer to still
    // exist.
    impl_->events.reset();
    impl_->sound.reset();
    impl_->video.reset();
    SetCurrent(impl_->previousScreen);
    SetCurrent(impl_->previousInput);
    SetCurrent(impl_->previousAudio);
    if (impl_->sdlStarted) SDL_Quit();
}

bool Host::headless() const { return impl_->video->headless(); }
Screen& Host::screen() { return impl_->screen; }
Input& Host::input() { return impl_->input; }
AudioSystem& Host::audio() { return impl_->audio; }
DrawContext& Host::draw() { return impl_->video->draw(); }
WorldRenderer& Host::world() { return impl_->world; }

void Host::SetUiDrawHook(std::function<void(DrawContext&)> hook,
                         std::function<bool()> coversScreen) {
    impl_->uiHook = std::move(hook);
    impl_->uiCovers = std::move(coversScreen);
}

void Host::SetCloseHandler(std::function<bool()> handler) {
    impl_->closeHandler = std::move(handler);
}

void Host::RequestQuit() { impl_->quit = true; }

void Host::DrawFrame(Scene& scene) {
    sdl::SdlDrawContext& draw = impl_->video->draw();
    draw.BeginFrame();
    draw.SetRenderTarget("");
    draw.Clear({0, 0, 0, 1});
    // A cover counts only if there is a UI hook to draw it. The flag is lifted before that hook
    // runs, or the UI itself would stay undrawn.
    draw.SetCovered(impl_->uiHook && impl_->uiCovers && impl_->uiCovers());
    impl_->world.Render(scene, draw);
    draw.SetCovered(false);
    if (impl_->uiHook) impl_->uiHook(draw);
}

bool Host::Capture(Scene& scene, Image& out) {
    DrawFrame(scene);
    return impl_->video->draw().ReadPixels(out);
}

bool Host::Screenshot(Scene& scene, const std::filesystem::path& file, std::string& error) {
    DrawFrame(scene);
    return impl_->video->SavePng(file, error);
}

int Host::Run(Scene& scene, ScriptRunner* script, int maxFrames) {
    Impl& m = *impl_;
    const bool windowed = !m.video->headless();
    if (windowed && !m.events) {
        sdl::SdlEvents::Handlers h;
        h.quit = [&m] { m.quit = true; };
        h.closeWindow = [&m] {
            if (!m.closeHandler || m.closeHandler()) m.quit = true;
        };
        h.focus = [&m, &scene](bool focused) {
            log::Debug(focused ? "window: focus gained" : "window: focus lost");
            // Keys let go while another window has the focus are not reported here, so held ones
            // would otherwise stay down.
            if (!focused) m.input.ReleaseAll();
            scene.SetApplicationFocus(focused);
        };
        h.toggleFullscreen = [&m] { m.video->ToggleFullscreen(); };
        h.resized = [&m] { m.SyncScreen(); };
        m.events = std::make_unique<sdl::SdlEvents>(*m.video, m.input, std::move(h));
    }
    if (script) {
        script->SetScreenshot(
            [this, &scene](const std::filesystem::path& file, std::string& error) {
                return Screenshot(scene, file, error);
            });
    }
    scene.SetInputHandler([&m, &scene, script, windowed] {
        m.input.BeginFrame();
        if (m.events) m.events->Pump();
        if (script && script->running()) {
            script->Tick(scene.clock().unscaledDeltaTime);
            // Tested right after the tick that may end the script. A script that merely finishes
            // ends a headless run, while a window stays open for the player.
            if (script->failed() || script->quitRequested() || (!windowed && !script->running()))
                m.quit = true;
        }
        m.audio.AdvanceSilently(scene.clock().unscaledDeltaTime);
    });
    scene.SetRenderer([this, &m, &scene] {
        if (!m.drawThisStep) return;
        DrawFrame(scene);
        m.video->Present();
    });

    int frames = 0;
    m.quit = false;
    // Tested between catch-up steps as well, so a quit or the frame limit takes effect before the
    // next step; a negative maxFrames means no limit.
    auto more = [&] {
        return !m.quit && !scene.quitRequested() && (maxFrames < 0 || frames < maxFrames);
    };
    if (!windowed) {
        while (more()) {
            scene.Step(1.0 / std::max(1, m.screen.targetFrameRate));
            ++frames;
        }
    } else {
        const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        double accumulator = 0;
        bool screenKeptAwake = !SDL_IsScreenSaverEnabled();
        while (more()) {
            const Uint64 now = SDL_GetPerformanceCounter();
            accumulator += std::min((now - last) / ticks, kMaxTurnSeconds);
            last = now;
            const double step = 1.0 / std::max(1, m.screen.targetFrameRate);
            if (m.screen.neverSleep != screenKeptAwake) {
                screenKeptAwake = m.screen.neverSleep;
                screenKeptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
            }
            if (accumulator < step) {
                // Rounded down to whole milliseconds, so the requested wait does not overshoot;
                // the loop turns again for the rest.
                SDL_Delay(static_cast<Uint32>((step - accumulator) * 1000));
                continue;
            }
            for (int n = 0; accumulator >= step && more(); ++n) {
                accumulator -= step;
                if (n + 1 == kMaxStepsPerTurn) accumulator = 0;  // too far behind: let it go
                // Only the step that uses up the saved time is drawn: with 40 ms saved at 60 steps
                // a second, two steps run, the second draws and 6.7 ms stay saved.
                m.drawThisStep = accumulator < step;
                scene.Step(step);
                ++frames;
            }
        }
    }
    // The handlers refer to the scene and the script, so they must not stay set after this call
    // returns.
    m.drawThisStep = false;
    scene.SetInputHandler(nullptr);
    scene.SetRenderer(nullptr);
    if (script) script->SetScreenshot(nullptr);
    return frames;
}

}  // namespace engine
