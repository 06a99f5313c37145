#pragma once
// The whole game's scene on the shipped configuration, pointed at a real
// account server started for the test, played through the menu on the fake
// clock. Network replies take real time: RunUntil steps frames until a
// condition holds, for at most a bounded number of real seconds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ServerProcess.h"
#include "engine/LocalGameServices.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "engine/ui/UiSystem.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"

class AccountFixture : public ::testing::Test {
  protected:
    AccountFixture() : installedPrefs_(prefs_), installedTexts_(texts_) {
        std::filesystem::remove_all(dir_);
        engine::storage::SetDataDirectory(dir_);
        std::string error;
        EXPECT_TRUE(texts_.LoadDirectory(std::filesystem::path(MOLTRAX_ASSET_DIR) / "i18n", &error))
            << error;
        assets_ = GameScene::LoadAssets(MOLTRAX_ASSET_DIR, &error);
        EXPECT_TRUE(assets_) << error;
    }
    ~AccountFixture() override {
        ui_.reset();
        scene_.reset();
        GameStatics::Reset();
        services_.FinishWriting();  // its writer may still be putting a file there
        std::filesystem::remove_all(dir_);
    }

    /// Builds the shipped scene against `server` (or the configured address).
    void Build(const ServerProcess* server) {
        if (server) {
            std::string error;
            ASSERT_TRUE(assets_->account.UseServer(server->url(), &error)) << error;
        }
        scene_ = std::make_unique<engine::Scene>(3);
        GameScene::Build(*scene_, *assets_);
        ui_ = std::make_unique<engine::ui::UiSystem>(*scene_);
        ui_->SetScreen({1280, 720});
    }

    /// Frames for `seconds` of unscaled time: the pause menu stops scaled time.
    void RunFor(double seconds) {
        const double end = scene_->clock().unscaledTime + seconds;
        while (scene_->clock().unscaledTime < end) scene_->Step(1.0 / 30);
    }
    /// Steps until `done`, at most `limit` real seconds; false if it never held.
    bool RunUntil(const std::function<bool()>& done, double limit = 20) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            scene_->Step(1.0 / 30);
        }
        return true;
    }
    void Click(const char* handler) {
        std::string why;
        const auto at = ui_->LocateControl(handler, why);
        ASSERT_TRUE(at) << handler << ": " << why;
        ui_->PointerDown(0, *at);
        ui_->PointerUp(0, *at);
    }
    void Type(const char* field, const std::string& text) {
        std::string why;
        ASSERT_TRUE(ui_->TypeText(field, text, why)) << field << ": " << why;
    }

    std::filesystem::path dir_ =
        std::filesystem::path(::testing::TempDir()) / ("account-" + std::to_string(::getpid()));
    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> installedPrefs_;
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> installedTexts_;
    engine::LocalGameServices services_{dir_ / "game-services.json"};
    engine::ScopedCurrent<engine::GameServices> installedServices_{services_};
    std::optional<GameAssets> assets_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::ui::UiSystem> ui_;
};
