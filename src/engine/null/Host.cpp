// The null host: headless only, drawing nothing and on the null sound device,
// so that a scene runs (scripts, timing, sound bookkeeping) where SDL is not
// installed.

#include "engine/Host.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/null/NullDrawContext.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/script/ScriptRunner.h"

namespace engine {

// Held on the heap through a unique_ptr, so the addresses registered as current in Open stay valid
// when ownership moves into the Host.
struct Host::Impl {
    Screen screen;
    Input input;
    AudioSystem audio;
    WorldRenderer world;
    null::NullDrawContext draw{{0, 0}};
    std::function<void(DrawContext&)> uiHook;
    std::function<bool()> uiCovers;
    Screen* previousScreen = nullptr;
    Input* previousInput = nullptr;
    AudioSystem* previousAudio = nullptr;
    bool quit = false;
};

// Refuses a windowed request before anything is registered, so a failed call leaves the current
// screen, input and audio as they were.
std::unique_ptr<Host> Host::Open(const HostSettings& settings, std::string& error) {
    if (!settings.headless) {
        error = "this build has no window: its host runs headless only";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->screen.Resize(settings.width, settings.height);
    impl->input.SetScreenHeight(settings.height);
    impl->draw.Resize({static_cast<float>(settings.width), static_cast<float>(settings.height)});
    // Keeps what was current before, for the destructor to put back.
    impl->previousScreen = SetCurrent(&impl->screen);
    impl->previousInput = SetCurrent(&impl->input);
    impl->previousAudio = SetCurrent(&impl->audio);
    return std::unique_ptr<Host>(new Host(std::move(impl)));
}

Host::Host(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Runs before impl_ is freed, so the current pointers stop referring to its members in time. Hosts
// that overlap must be destroyed in reverse order of opening, or an older host's pointers would be
// restored too late.
Host::~Host() {
    SetCurrent(impl_->previousScreen);
    SetCurrent(impl_->previousInput);
    SetCurrent(impl_->previousAudio);
}

bool Host::headless() const { return true; }
Screen& Host::screen() { return impl_->screen; }
Input& Host::input() { return impl_->input; }
AudioSystem& Host::audio() { return impl_->audio; }
DrawContext& Host::draw() { return impl_->draw; }
WorldRenderer& Host::world() { return impl_->world; }

void Host::SetUiDrawHook(std::function<void(DrawContext&)> hook,
                         std::function<bool()> coversScreen) {
    impl_->uiHook = std::move(hook);
    impl_->uiCovers = std::move(coversScreen);
}

void Host::RequestQuit() { impl_->quit = true; }

void Host::DrawFrame(Scene& scene) {
    // The null context draws nothing, covered or not.
    impl_->world.Render(scene, impl_->draw);
    // An empty std::function throws when called, hence the test. The hook runs after the world, as
    // an overlay would.
    if (impl_->uiHook) impl_->uiHook(impl_->draw);
}

bool Host::Capture(Scene&, Image&) { return false; }

bool Host::Screenshot(Scene&, const std::filesystem::path& file, std::string& error) {
    error = "cannot take " + file.string() + ": the null host draws no pictures";
    return false;
}

// Returns the number of steps made. A negative maxFrames sets no limit, and 0 makes no step.
int Host::Run(Scene& scene, ScriptRunner* script, int maxFrames) {
    Impl& m = *impl_;
    if (script) {
        script->SetScreenshot(
            [this, &scene](const std::filesystem::path& file, std::string& error) {
                return Screenshot(scene, file, error);
            });
    }
    // The script is ticked only while running, and its failure, quit request or end stops the
    // loop. A script that is not running beforehand does not stop it, so then maxFrames or
    // RequestQuit must.
    scene.SetInputHandler([&m, &scene, script] {
        m.input.BeginFrame();
        if (script && script->running()) {
            script->Tick(scene.clock().unscaledDeltaTime);
            if (script->failed() || script->quitRequested() || !script->running()) m.quit = true;
        }
        m.audio.AdvanceSilently(scene.clock().unscaledDeltaTime);
    });
    int frames = 0;
    // Drops a quit requested before this call; one made during a step takes effect once that step
    // is done and counted.
    m.quit = false;
    while (!m.quit && (maxFrames < 0 || frames < maxFrames)) {
        // A fixed step, not measured time: a target of 50 gives 0.02 seconds, and zero or less is
        // raised to 1, giving one second and avoiding a division by zero.
        scene.Step(1.0 / std::max(1, m.screen.targetFrameRate));
        ++frames;
    }
    // Both callbacks refer to this host, so they are removed before the scene or script can
    // outlive it.
    scene.SetInputHandler(nullptr);
    if (script) script->SetScreenshot(nullptr);
    return frames;
}

}  // namespace engine
