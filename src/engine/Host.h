#pragma once
// Runs a scene on this machine: in a window (drawing, sound, keyboard, mouse,
// touch and gamepads through SDL) or headless (an off-screen picture, the
// null sound device, no events). It owns the run's screen, input and sound
// and installs them as the current ones for as long as it lives. One host at
// a time: it starts SDL and quits it when it goes.
//
// Two backends implement it, and a program links one: the SDL host
// (engine/sdl, moltrax_engine_sdl) and the null host (engine/null,
// moltrax_engine_null), which runs headless only, draws nothing and keeps
// the null sound device, for machines without SDL.
//
// The desktop loop runs fixed logic steps of 1 / Screen::targetFrameRate
// seconds from an accumulator of real time with a cap, and draws after the
// last step of each turn; a headless run steps as fast as it can and draws
// only when a picture is asked for. Every step is one Scene::Step, whose input
// phase reads the events, plays the script and moves the sound on, and whose
// render phase draws the world, then the UI through the UI draw hook.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioSystem;
class DrawContext;
class Input;
class Scene;
class ScriptRunner;
class WorldRenderer;
struct Image;
struct Screen;

struct HostSettings {
    bool headless = false;
    bool fullscreen = false;
    int width = 1280, height = 720;  // the window, or the headless picture
    std::string title = "Moltrax";
};

class Host {
  public:
    /// Opens the window (or the off-screen picture) and the sound. nullptr,
    /// with the reason in `error`, when there is no display for a window.
    static std::unique_ptr<Host> Open(const HostSettings& settings, std::string& error);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool headless() const;
    Screen& screen();
    Input& input();
    AudioSystem& audio();
    DrawContext& draw();
    WorldRenderer& world();

    /// Draws the UI over the world each drawn frame (the UI system plugs in
    /// here). `coversScreen`, asked before the world is drawn, tells whether
    /// the UI will hide the whole screen this frame (a loading screen): the
    /// world is then drawn covered (DrawContext::SetCovered).
    void SetUiDrawHook(std::function<void(DrawContext&)> hook,
                       std::function<bool()> coversScreen = nullptr);

    /// Asked when the player presses the window's close button (a quit from
    /// the system, SIGTERM, ends the run at once): true closes it now; false
    /// leaves it open (the game asks first and ends the run itself through
    /// Scene::RequestQuit). Without one the window closes at once.
    void SetCloseHandler(std::function<bool()> handler);

    /// Draws the scene as it is now (world, then UI) without showing it.
    void DrawFrame(Scene& scene);
    /// Draws the scene and reads the picture back.
    bool Capture(Scene& scene, Image& out);
    /// Draws the scene and saves the picture as PNG; false with the reason.
    bool Screenshot(Scene& scene, const std::filesystem::path& file, std::string& error);

    /// Runs `scene` until the player closes the window, `script` ends (headless)
    /// or fails, or `maxFrames` frames have run (-1: no limit). A window stays
    /// open when its script ends without `quit`. Returns the frames run.
    int Run(Scene& scene, ScriptRunner* script, int maxFrames);
    /// Ends Run after the current frame.
    void RequestQuit();

  private:
    struct Impl;
    explicit Host(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
