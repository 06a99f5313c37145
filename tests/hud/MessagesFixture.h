#pragma once
// A fresh scene for each message test: the pop-ups built by MessageScreen on
// a 1280 x 720 screen, clicked through the UI system and timed by the
// scene's clock; an in-memory preference store and the game's own texts, so
// that titles are checked as the player reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/MessageScreen.h"
#include "persistence/PrefKeys.h"
#include "scene/GameStatics.h"
#include "vehicle/ActionEvents.h"

class MessagesTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 100;

    MessagesTest() {
        GameStatics::Reset();
        GamePlayManage::isPlayGame = true;  // the pop-ups speak during a game
        std::string error;
        EXPECT_TRUE(texts_.LoadDirectory(MOLTRAX_ASSET_DIR "/i18n", &error)) << error;
        ui_.SetScreen({1280, 720});
        screen_ = BuildMessageScreen(*scene_);
        p = screen_.popUp;
        Step();
    }
    ~MessagesTest() override {
        scene_.reset();
        GameStatics::Reset();
    }

    void Step() { scene_->Step(kFrame); }
    void RunFor(double seconds) {
        const double end = scene_->clock().time + seconds;
        while (scene_->clock().time + 1e-9 < end)
            scene_->Step(std::min(kFrame, end - scene_->clock().time));
    }
    bool Click(const std::string& handler) {
        const auto found = ui_.FindControl(handler);
        if (!found) return false;
        ui_.PointerDown(0, found->center);
        ui_.PointerUp(0, found->center);
        return true;
    }

    static engine::Vec2 At(const GeneralMessagePopUp::Panel& panel) {
        return panel.get()->anchoredPosition;
    }
    static bool Up(const GeneralMessagePopUp::Panel& panel) {
        return At(panel) == GeneralMessagePopUp::kShownPosition;
    }
    static bool Away(const GeneralMessagePopUp::Panel& panel) {
        return At(panel) == GeneralMessagePopUp::kHiddenPosition;
    }
    static const std::string& TextOf(const GeneralMessagePopUp::TextRef& t) {
        return t.get()->text;
    }
    bool Shown(engine::ObjectId id) const { return scene_->Find(id)->activeSelf(); }
    const std::string& L(std::string_view term) const { return texts_.Get(term); }
    int GamePopShow() const { return prefs_.GetInt(PrefKeys::GamePopShow.key); }

    /// Which tutorial steps are on screen, as "1" ... "5", in order.
    std::string StepsShown() const {
        std::string out;
        for (std::size_t i = 0; i < p->tutorialPopUp.size(); ++i)
            if (Shown(p->tutorialPopUp[i])) out += std::to_string(i + 1);
        return out;
    }

    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> usePrefs_{prefs_};
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> useTexts_{texts_};
    std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>();
    engine::ui::UiSystem ui_{*scene_};
    MessageScreen screen_;
    GeneralMessagePopUp* p = nullptr;
};
