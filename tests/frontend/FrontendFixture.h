#pragma once
// A fresh front-end scene for each test: an in-memory preference store, a
// sound system on the null device (its record says what played, on which
// source, muted or not), the game's texts from assets/i18n, a recording
// open-address service, and a UI system on a 1280 x 720 screen to click
// through. Clips are tiny stand-ins named as the sound table names them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiSystem.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "scene/GameStatics.h"

class FrontendTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 100;

    FrontendTest() {
        // The menu asks the data directory whether a saved game is there.
        std::filesystem::remove_all(dataDir_);
        engine::storage::SetDataDirectory(dataDir_);
        GameStatics::Reset();
        std::string error;
        EXPECT_TRUE(texts_.LoadDirectory(MOLTRAX_ASSET_DIR "/i18n", &error)) << error;
        ui.SetScreen({1280, 720});
    }
    ~FrontendTest() override {
        scene_.reset();
        GameStatics::Reset();  // the menu's switches set game-wide flags
        std::filesystem::remove_all(dataDir_);
    }

    /// A stand-in clip of 0.1 s for any name (the same clip each time).
    const engine::AudioClip* FakeClip(std::string_view name) {
        auto [it, added] = clips_.try_emplace(std::string(name));
        if (added) {
            it->second.name = std::string(name);
            it->second.samples.assign(engine::AudioClip::kSampleRate / 10, 100);
        }
        return &it->second;
    }
    AudioManager& MakeAudio() {
        return AudioManager::Create(scene(), [this](std::string_view n) { return FakeClip(n); });
    }

    engine::Scene& scene() { return *scene_; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->Step(kFrame);
    }
    /// Runs frames until the scene's clock reads `seconds` from now.
    void RunFor(double seconds) {
        const double end = scene_->clock().time + seconds;
        while (scene_->clock().time + 1e-9 < end)
            scene_->Step(std::min(kFrame, end - scene_->clock().time));
    }

    /// Presses and releases the pointer on the control with this handler;
    /// false if no visible, interactable control has it.
    bool Click(const std::string& handler) {
        const auto found = ui.FindControl(handler);
        if (!found) return false;
        ui.PointerDown(0, found->center);
        ui.PointerUp(0, found->center);
        return true;
    }

    /// What the null device was asked to play, as "source:clip" (with
    /// " (muted)" when the source was muted), in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const engine::PlayRecord& r : audio_.played())
            out.push_back(r.source + ":" + r.clip + (r.muted ? " (muted)" : ""));
        return out;
    }

    int Pref(const char* key) const { return prefs_.GetInt(key); }

    const std::filesystem::path dataDir_ =
        std::filesystem::path(::testing::TempDir()) /
        ("frontend-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> usePrefs_{prefs_};
    engine::AudioSystem audio_;
    engine::ScopedCurrent<engine::AudioSystem> useAudio_{audio_};
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> useTexts_{texts_};
    engine::OpenAddress opener_;
    engine::ScopedCurrent<engine::OpenAddress> useOpener_{opener_};
    std::map<std::string, engine::AudioClip> clips_;
    std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>();
    engine::ui::UiSystem ui{*scene_};
};
