#include "app/Application.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "art/Sprites.h"
#include "engine/Host.h"
#include "engine/LocalGameServices.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/UiBridge.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureGallery.h"
#include "engine/render/Textures.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sdl/DesktopClipboard.h"
#include "engine/sdl/DesktopOpenAddress.h"
#include "engine/sdl/SystemWallClock.h"
#include "engine/ui/Gallery.h"
#include "engine/ui/UiSystem.h"
#include "hud/LeaveGamePrompt.h"
#include "persistence/PrefKeys.h"
#include "scene/GameScene.h"

namespace app {
namespace {

constexpr int kDefaultHeadlessFrames = 300;

// Installs the texts in the stored (or asked-for) language. --lang is for
// this run alone: the stored language, the one last chosen in the menu, is
// left for the next. Returns the exit status to stop with, or 0 to go on.
int SetUpTexts(const Options& options, const std::filesystem::path& assets,
               engine::Localization& texts, engine::Prefs& settings) {
    std::string error;
    if (!texts.LoadDirectory(assets / "i18n", &error)) {
        std::fprintf(stderr, "moltrax: cannot read the game's texts: %s\n", error.c_str());
        return 1;
    }
    const std::string language =
        !options.language.empty() ? options.language : settings.GetString(PrefKeys::Language.key);
    if (!language.empty() && !texts.SetLanguage(language)) {
        if (!options.language.empty()) {
            std::fprintf(stderr, "moltrax: --lang: '%s' is not English, Italian or Spanish\n\n%s",
                         language.c_str(), Usage().c_str());
            return 2;
        }
        engine::log::Warning("the stored language '" + language + "' is unknown; using English");
    }
    if (options.language.empty())
        settings.SetString(PrefKeys::Language.key, texts.CurrentLanguage());
    return 0;
}

// Reads and checks the play script; nullptr after printing why.
std::unique_ptr<engine::ScriptRunner> LoadScript(const Options& options, engine::Input& input,
                                                 engine::Scene& scene) {
    std::string error;
    const auto bytes = engine::storage::ReadFile(options.script, &error);
    if (!bytes) {
        std::fprintf(stderr, "moltrax: cannot read the script: %s\n", error.c_str());
        return nullptr;
    }
    const engine::ParsedScript parsed = engine::ParseScript(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed.ok()) {
        std::fprintf(stderr, "moltrax: %s: %s\n", options.script.c_str(), parsed.error.c_str());
        return nullptr;
    }
    auto runner =
        std::make_unique<engine::ScriptRunner>(parsed.commands, options.script.string(), input);
    runner->AddDumpField("time", [&scene] { return scene.clock().time; });
    runner->AddDumpField("frame", [&scene] { return scene.clock().frameCount; });
    return runner;
}

}  // namespace

int Run(const Options& options) {
    engine::log::SetLevel(options.logLevel);
    std::string assetsError;
    const std::filesystem::path assets =
        !options.assets.empty() ? options.assets : FindAssets(ProgramDirectory(), assetsError);
    if (assets.empty()) {
        std::fprintf(stderr, "moltrax: cannot start: %s\n", assetsError.c_str());
        return 1;
    }
    engine::storage::SetDataDirectory(
        options.dataDir.empty() ? engine::storage::DefaultDataDirectory() : options.dataDir);
    // One game at a time on a data directory: a second would write the same
    // saves and settings between this one's reads and writes.
    std::string lockError;
    std::optional<engine::storage::DirectoryLock> lock =
        engine::storage::DirectoryLock::Take(engine::storage::DataDirectory(), &lockError);
    if (!lock) {
        std::fprintf(stderr, "moltrax: cannot start: %s\n", lockError.c_str());
        return 1;
    }
    engine::log::SetFile(engine::storage::DataDirectory() / "moltrax.log");

    engine::Prefs prefs(engine::storage::DataDirectory() / engine::Prefs::kFileName);
    engine::ScopedCurrent<engine::Prefs> installedPrefs(prefs);
    if (options.resetSettings && prefs.Reset()) {
        std::printf("moltrax: every stored setting was reset\n");
    }
    engine::Localization texts;
    if (const int status = SetUpTexts(options, assets, texts, prefs)) return status;
    engine::ScopedCurrent<engine::Localization> installedTexts(texts);
    // Achievements and best scores are kept on this machine.
    engine::LocalGameServices services(engine::storage::DataDirectory() /
                                       engine::LocalGameServices::kFileName);
    engine::ScopedCurrent<engine::GameServices> installedServices(services);
    // The daily reward counts the days of the device's calendar.
    engine::sdl::SystemWallClock wallClock;
    engine::ScopedCurrent<engine::WallClock> installedWallClock(wallClock);

    // Headless runs repeat themselves unless asked otherwise; a player's mine is new each time.
    const std::uint64_t seed = options.seedGiven  ? options.seed
                               : options.headless ? 1
                                                  : std::random_device{}();
    engine::HostSettings settings;
    settings.headless = options.headless || options.listHandlers;
    settings.fullscreen = options.fullscreen;
    settings.width = options.screenWidth;
    settings.height = options.screenHeight;
    std::string error;
    std::unique_ptr<engine::Host> host = engine::Host::Open(settings, error);
    if (!host) {
        if (options.headless) {
            std::fprintf(stderr, "moltrax: cannot start: %s\n", error.c_str());
        } else {
            std::fprintf(stderr,
                         "moltrax: cannot open a window: no display is available (%s).\n"
                         "Run 'moltrax --headless' to play without a window.\n",
                         error.c_str());
        }
        return 1;
    }
    // The desktop has no notch; --safe-area makes one, for trying the layout.
    host->screen().insets = options.safeArea;
    host->screen().Resize(host->screen().width, host->screen().height);

    // Made after the host and gone before it: the scene's components use its input and sound.
    engine::Scene scene(seed);

    if (options.mute) host->audio().mixer().SetMasterMuted(true);
    // Outside web pages open in the desktop's browser; headless they are only logged.
    engine::sdl::DesktopOpenAddress opener(!options.headless);
    engine::ScopedCurrent<engine::OpenAddress> installedOpener(opener);
    // The share text goes on the desktop's clipboard; headless it is only kept.
    engine::sdl::DesktopClipboard clipboard(!options.headless);
    engine::ScopedCurrent<engine::Clipboard> installedClipboard(clipboard);

    std::unique_ptr<engine::ScriptRunner> script;
    if (!options.script.empty()) {
        script = LoadScript(options, host->input(), scene);
        if (!script) return 1;
    }

    // The UI gets the pointer, the keyboard's text and the script's clicks.
    engine::ui::UiSystem ui(scene);
    engine::ScopedCurrent<engine::ui::UiSystem> installedUi(ui);  // the game's keys move its focus
    engine::WorldPointer world(scene);
    engine::UiBridge<engine::ui::UiSystem> bridge(ui, &world);
    host->input().SetPointerSink(&bridge);
    host->input().SetTextSink(&bridge);
    if (script) script->SetUi(&bridge);

    // The gallery: the UI toolkit's widgets first, then every picture of the
    // game, a page at a time; Left and Right turn the pages.
    engine::TextureGallery pictures;
    engine::GameObject* widgets = nullptr;
    bool showPictures = false;
    if (options.gallery) {
        for (const std::string& name : art::SpriteNames())
            engine::textures().Add(name, art::Sprite(name));
        widgets = &engine::ui::BuildGallery(scene);
        host->input().Subscribe([&](engine::Action a, bool pressed) {
            if (!pressed) return;
            if (a == engine::Action::Right) {
                if (showPictures) pictures.Turn(1);
                showPictures = true;
            } else if (a == engine::Action::Left) {
                if (showPictures && pictures.page() == 0) showPictures = false;
                pictures.Turn(-1);
            }
            widgets->SetActive(!showPictures);
        });
    }
    if (!options.gallery) {
        GameScene::RegisterArt();
        auto loaded = GameScene::LoadAssets(assets, &error);
        if (!loaded ||
            (!options.server.empty() && !loaded->account.UseServer(options.server, &error))) {
            std::fprintf(stderr, "moltrax: cannot start: %s\n", error.c_str());
            return 1;
        }
        GameScene::Build(scene, *loaded);
        if (script) GameScene::AddDumpFields(*script);
        // The window's close button during a game asks whether to save first.
        host->SetCloseHandler([] {
            if (LeaveGamePrompt* prompt = LeaveGamePrompt::instance) return prompt->CloseRequest();
            engine::log::Error("no question before leaving in the scene: the window closes");
            return true;
        });
    }
    if (options.listHandlers) {
        host->Run(scene, nullptr, 1);  // the first frame's starts build what is left
        for (const std::string& handler : ui.Handlers()) std::printf("%s\n", handler.c_str());
        return 0;
    }
    const auto layOutUi = [&] {
        const engine::Screen& s = host->screen();
        ui.SetScreen({static_cast<float>(s.width), static_cast<float>(s.height)}, s.safeArea,
                     s.orientation());
    };
    host->SetUiDrawHook(
        [&](engine::DrawContext& draw) {
            layOutUi();
            ui.Draw(draw);
            const engine::Screen& s = host->screen();
            if (showPictures)
                pictures.Draw(draw,
                              {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
        },
        // The gallery is drawn over the whole UI: the world shows beside it.
        [&] {
            layOutUi();
            return !showPictures && ui.CoversScreen();
        });

    // A window runs until the player closes it; a headless run for --frames, else
    // until its script ends, else for a fixed number of frames.
    int maxFrames = -1;
    if (options.headless && options.frames >= 0) {
        maxFrames = options.frames;
    } else if (options.headless && !script) {
        maxFrames = kDefaultHeadlessFrames;
    }
    const int frames = host->Run(scene, script.get(), maxFrames);
    // The run ends once this write is on the disk: the store waits for it as it goes.
    prefs.Flush();

    if (options.headless) {
        std::printf(
            "moltrax: ran %d frames headless (%.2f s of game time), seed %llu, %zu objects, data "
            "in %s\n",
            frames, scene.clock().time, static_cast<unsigned long long>(seed), scene.objectCount(),
            engine::storage::DataDirectory().c_str());
    }
    if (script) {
        if (script->running()) script->Fail("the run ended before the script did");
        if (script->failed()) {
            std::fprintf(stderr, "moltrax: script %s\n", script->error().c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace app
