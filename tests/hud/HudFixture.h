#pragma once
// A fresh in-game screen for each test: the HUD as the game builds it
// (refuel 0.5 and repair 1.5 coins a unit), a vehicle's gauges and hold
// (PlayerData alone, with a new game's values), the sound manager on the null
// device, the message pop-up, an in-memory preference store, the game's texts
// and a UI system on a 1280 x 720 screen to click through.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/MoneyManage.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "powers/SpecialPower.h"
#include "scene/GameStatics.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"

class HudTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 100;

    HudTest() {
        GameStatics::Reset();
        std::string error;
        EXPECT_TRUE(texts_.LoadDirectory(MOLTRAX_ASSET_DIR "/i18n", &error)) << error;
        ui.SetScreen({1280, 720});
        AudioManager::Create(*scene_, [this](std::string_view name) { return FakeClip(name); });
        popup = &scene_->CreateObject("popups").AddComponent<GeneralMessagePopUp>();
        hud = BuildHudScreen(*scene_, HudConfig{0.5f, 1.5f});
        gui = hud.gui;
        pd = &scene_->CreateObject("vehicle").AddComponent<PlayerData>();
        pd->NewGameData();
        Step();  // Start: the flyers' places are taken
    }
    ~HudTest() override {
        scene_.reset();
        GameStatics::Reset();
    }

    const engine::AudioClip* FakeClip(std::string_view name) {
        auto [it, added] = clips_.try_emplace(std::string(name));
        if (added) {
            it->second.name = std::string(name);
            it->second.samples.assign(engine::AudioClip::kSampleRate / 10, 100);
        }
        return &it->second;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->Step(kFrame);
    }
    /// Runs frames of real time until `seconds` have passed.
    void RunFor(double seconds) {
        const double end = scene_->clock().unscaledTime + seconds;
        while (scene_->clock().unscaledTime + 1e-9 < end)
            scene_->Step(std::min(kFrame, end - scene_->clock().unscaledTime));
    }

    /// Presses and releases the pointer on the control with this handler;
    /// false if no press there would reach it.
    bool Click(const std::string& handler) {
        std::string why;
        const auto at = ui.LocateControl(handler, why);
        if (!at) return false;
        ui.PointerDown(0, *at);
        ui.PointerUp(0, *at);
        return true;
    }

    engine::GameObject& Object(engine::ObjectId id) const {
        engine::GameObject* g = scene_->Find(id);
        EXPECT_NE(g, nullptr);
        return *g;
    }
    engine::ui::Text& TextOf(engine::ObjectId id) const {
        return *Object(id).GetComponent<engine::ui::Text>();
    }
    std::string Shown(engine::ObjectId text) const { return TextOf(text).text; }
    float Fill(engine::ObjectId image) const {
        return Object(image).GetComponent<engine::ui::Image>()->fillAmount();
    }
    float Alpha(engine::ObjectId graphic) const {
        return Object(graphic).GetComponent<engine::ui::Graphic>()->color.a;
    }
    bool Active(engine::ObjectId id) const { return Object(id).activeSelf(); }
    float Angle(engine::ObjectId needle) const {
        return Object(needle).transform().localEulerAngles().z;
    }

    /// The heat layers now shown, by position.
    std::vector<int> LitLayers() const {
        std::vector<int> lit;
        for (std::size_t i = 0; i < gui->heatMeterObj.size(); ++i)
            if (Active(gui->heatMeterObj[i])) lit.push_back(static_cast<int>(i));
        return lit;
    }

    int MessagesWith(const std::string& term) const {
        return static_cast<int>(std::count_if(
            popup->requestedMessages.begin(), popup->requestedMessages.end(),
            [&](const GeneralMessagePopUp::Request& r) { return r.messageTerm == term; }));
    }
    /// What the null device was asked to play on `source`, in order.
    std::vector<std::string> Played(const std::string& source) const {
        std::vector<std::string> out;
        for (const engine::PlayRecord& r : audio_.played())
            if (r.source == source) out.push_back(r.clip);
        return out;
    }

    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> usePrefs_{prefs_};
    engine::AudioSystem audio_;
    engine::ScopedCurrent<engine::AudioSystem> useAudio_{audio_};
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> useTexts_{texts_};
    std::map<std::string, engine::AudioClip, std::less<>> clips_;
    std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>();
    engine::ui::UiSystem ui{*scene_};
    GeneralMessagePopUp* popup = nullptr;
    HudScreen hud;
    GuiManage* gui = nullptr;
    PlayerData* pd = nullptr;
};
