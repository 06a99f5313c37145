// The main menu as the player uses it: first and later runs, New game and
// Load game, the settings switches and the control type, the launch counter
// and the outside links. Clicks go through the UI system by handler name.

#include <filesystem>
#include <fstream>
#include <optional>

#include "FrontendFixture.h"
#include "economy/MoneyManage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/MenuScreen.h"
#include "frontend/SelectGame.h"
#include "hud/GuiManage.h"
#include "scene/GameStatics.h"
#include "world/MineData.h"
#include "world/NewGridSpawner.h"

namespace {

class SelectGameTest : public FrontendTest {
  protected:
    ~SelectGameTest() override { GameStatics::Reset(); }

    /// The menu over a store holding `stored`, with the sound manager and a
    /// mine that can start a game; the first frame runs the settings check.
    void Open(std::initializer_list<std::pair<const char*, int>> stored = {}) {
        for (const auto& [key, value] : stored) prefs_.SetInt(key, value);
        MakeAudio();
        // The mine's size for a new game; it never builds its grid here.
        auto& spawner = scene().CreateObject("NewGridSpawner").AddComponent<NewGridSpawner>();
        spawner.GridRows = 10;
        spawner.GridCollumns = 5;
        spawner.setEnabled(false);
        scene().CreateObject("MineData").AddComponent<MineData>();
        scene().CreateObject("GuiManage").AddComponent<GuiManage>();
        links_.studio = "https://studio.example/";
        links_.designer = "https://designer.example/";
        links_.promotion = "https://store.example/other-game";
        menu_ = BuildMenuScreen(scene(), links_);
        m = menu_.selectGame;
        Step();
    }

    bool Shown(engine::ObjectId id) const {
        engine::GameObject* g = scene_->Find(id);
        return g && g->activeInHierarchy();
    }
    /// The look a switch pair shows: "on", "off", or "both"/"none" when broken.
    std::string Look(const SelectGame::Pair& p) const {
        const bool off = Shown(p[0]), on = Shown(p[1]);
        return on && !off ? "on" : off && !on ? "off" : on ? "both" : "none";
    }
    bool Interactable(engine::ObjectId id) const {
        return scene_->Find(id)->GetComponent<engine::ui::Button>()->interactable;
    }
    AudioManager& Sound() const { return *AudioManager::instance; }
    /// A game was started by the mine: a fresh game marks its save as the deep mine's.
    bool NewGameStarted() const { return prefs_.GetInt("NewUpdate") == 1; }

    OutsideLinks links_;
    MenuScreen menu_;
    SelectGame* m = nullptr;
};

TEST_F(SelectGameTest, FirstRunSwitchesEverythingOnAndOffersOnlyANewGame) {
    Open();
    EXPECT_EQ(Pref("Music"), 1);
    EXPECT_EQ(Pref("Sound"), 1);
    EXPECT_EQ(Pref("vibration"), 1);
    for (const auto* t : {&m->soundTgl, &m->musicTgl, &m->vibrationTgl, &m->controllerTgl})
        EXPECT_TRUE((*t)->isOn());
    for (const auto* p : {&m->sound_bg, &m->music_bg, &m->vibration_bg, &m->controller_bg})
        EXPECT_EQ(Look(*p), "on");
    EXPECT_TRUE(GamePlayManage::isVibration);
    EXPECT_TRUE(m->defaultTgl->isOn());
    EXPECT_FALSE(m->fullTgl->isOn() || m->divideTgl->isOn());
    EXPECT_EQ(GuiManage::isFullScreen, false);
    EXPECT_EQ(GuiManage::isDivideScreen, false);

    EXPECT_TRUE(Shown(m->firstNewGameObj) && Shown(m->firstLoadGameObj));
    EXPECT_FALSE(Shown(m->newGameObj) || Shown(m->loadGameObj));
    EXPECT_FALSE(Interactable(m->firstLoadGameObj));
    EXPECT_FALSE(Click("LoadGameClick"));  // greyed out: nothing to press
    EXPECT_TRUE(ui.FindControl("NewGameClick").has_value());
}

TEST_F(SelectGameTest, ALaterRunKeepsTheSwitchesThePlayerTurnedOff) {
    Open({{"FirstTimeGame", 1}, {"Controller", 1}, {"ControllerType", 2}});
    EXPECT_EQ(Pref("Music"), 0);
    EXPECT_EQ(Pref("Sound"), 0);
    EXPECT_EQ(Pref("vibration"), 0);
    for (const auto* t : {&m->soundTgl, &m->musicTgl, &m->vibrationTgl, &m->controllerTgl})
        EXPECT_FALSE((*t)->isOn());
    for (const auto* p : {&m->sound_bg, &m->music_bg, &m->vibration_bg, &m->controller_bg})
        EXPECT_EQ(Look(*p), "off");
    EXPECT_FALSE(GamePlayManage::isVibration);
    EXPECT_TRUE(Sound().background->mute());
    EXPECT_TRUE(Sound().clickSource->mute() && Sound().lowFuelSource->mute());
    EXPECT_TRUE(m->divideTgl->isOn());
    EXPECT_EQ(GuiManage::isDivideScreen, true);
    EXPECT_EQ(Pref("ControllerType"), 2);
    // A player who has started a game is offered both.
    EXPECT_TRUE(Shown(m->newGameObj) && Shown(m->loadGameObj));
    EXPECT_FALSE(Shown(m->firstNewGameObj) || Shown(m->firstLoadGameObj));
}

TEST_F(SelectGameTest, NewGameSwitchesSoundBackOnButTheSwitchesKeepTheirLook) {
    Open({{"FirstTimeGame", 1}, {"newGameInstall", 1}, {"Startgame", 1}});
    audio_.ClearRecord();
    ASSERT_TRUE(Click("NewGameClick"));
    EXPECT_TRUE(Shown(m->loadingObj));
    EXPECT_EQ(Played(), std::vector<std::string>{"clickSource:menuClick (muted)"});
    EXPECT_EQ(Pref("Sound"), 1);
    EXPECT_EQ(Pref("Music"), 1);
    EXPECT_EQ(Pref("newGameInstall"), 0);
    EXPECT_EQ(Pref("vibration"), 0);
    EXPECT_FALSE(Sound().background->mute() || Sound().playerSource->mute() ||
                 Sound().clickSource->mute() || Sound().playerEngineSource->mute() ||
                 Sound().lowFuelSource->mute());
    EXPECT_FALSE(m->soundTgl->isOn() || m->musicTgl->isOn());
    EXPECT_EQ(Look(m->sound_bg), "off");

    RunFor(0.19);
    EXPECT_FALSE(NewGameStarted());
    RunFor(0.02);
    // "Startgame" was cleared, so the mine built a fresh game with the starting money.
    EXPECT_TRUE(NewGameStarted());
    EXPECT_EQ(Pref("Startgame"), 1);
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
    EXPECT_TRUE(Shown(m->newGameObj) && Shown(m->loadGameObj));
}

TEST_F(SelectGameTest, LoadGameWithoutASaveStartsANewGameWithoutTheNewGameWrites) {
    Open({{"FirstTimeGame", 1}, {"vibration", 1}});
    ASSERT_TRUE(Click("LoadGameClick"));
    EXPECT_TRUE(Shown(m->loadingObj));
    RunFor(0.21);
    EXPECT_TRUE(NewGameStarted());
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
    EXPECT_EQ(Pref("Sound"), 0);
    EXPECT_EQ(Pref("Music"), 0);
    EXPECT_FALSE(prefs_.HasKey("newGameInstall"));
    EXPECT_TRUE(Sound().background->mute() && Sound().playerSource->mute());
}

TEST_F(SelectGameTest, LoadGameWithASaveHandsOverToTheLoaderWhateverStartgameHolds) {
    // Whether there is a game to continue is the save's to say: a lost,
    // damaged or odd "Startgame" never starts a new game over it.
    std::filesystem::create_directories(dataDir_);
    Open({{"FirstTimeGame", 1}});
    for (const char* name : {"PlayerInfo.dat", "PlayerInfo.dat.bak"}) {
        std::filesystem::remove(dataDir_ / "PlayerInfo.dat");
        std::ofstream(dataDir_ / name) << "a saved game";
        for (const std::optional<int> startgame :
             std::initializer_list<std::optional<int>>{1, 2, -1, 0, std::nullopt}) {
            SCOPED_TRACE(std::string(name) + ", Startgame " +
                         (startgame ? std::to_string(*startgame) : "absent"));
            prefs_.DeleteKey("Startgame");
            if (startgame) prefs_.SetInt("Startgame", *startgame);
            m->LoadGame();  // what the button runs 0.2 s after the click
            EXPECT_FALSE(NewGameStarted());
            EXPECT_EQ(Pref("Startgame"), 1);
        }
    }
    // "1" as text reads as no number at all: the same.
    prefs_.SetString("Startgame", "1");
    ASSERT_TRUE(Click("LoadGameClick"));
    RunFor(0.21);
    EXPECT_FALSE(NewGameStarted());
    EXPECT_EQ(MoneyManage::totalMoney(), 0);
}

TEST_F(SelectGameTest, LostSettingsStillOfferTheSavedGame) {
    std::filesystem::create_directories(dataDir_);
    std::ofstream(dataDir_ / "PlayerInfo.dat") << "a saved game";
    Open();  // an empty store: "FirstTimeGame" 0, as after a reset or a damaged file
    EXPECT_EQ(Pref("Music"), 1);  // the first-run defaults still come
    EXPECT_TRUE(Shown(m->newGameObj) && Shown(m->loadGameObj));
    EXPECT_FALSE(Shown(m->firstNewGameObj) || Shown(m->firstLoadGameObj));
    ASSERT_TRUE(Click("LoadGameClick"));
    RunFor(0.21);
    EXPECT_FALSE(NewGameStarted());
}

TEST_F(SelectGameTest, TheTwoSoundSwitchesMuteTheirOwnSources) {
    Open();
    audio_.ClearRecord();
    ASSERT_TRUE(Click("SoundToggleClick"));  // the tune off
    EXPECT_EQ(Pref("Sound"), 0);
    EXPECT_EQ(Look(m->sound_bg), "off");
    Sound().ChangedBackgroundSound(Sound().mainSound);
    Sound().PlayerSound(Sound().drilling);

    ASSERT_TRUE(Click("MusicToggleClick"));  // the effects off: its own click is still heard
    EXPECT_EQ(Pref("Music"), 0);
    EXPECT_EQ(Look(m->music_bg), "off");
    Sound().PlayerSound(Sound().drilling);
    Sound().MoltraxEngineSounds(Sound().moltraxEngineIdle);

    ASSERT_TRUE(Click("SoundToggleClick"));  // the tune back on, effects still off
    Sound().ChangedBackgroundSound(Sound().mainSound);
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"clickSource:menuClick", "background:mainSound (muted)",
                                        "playerSource:drilling", "clickSource:menuClick",
                                        "playerSource:drilling (muted)",
                                        "playerEngineSource:moltraxEngineIdle (muted)",
                                        "clickSource:menuClick (muted)", "background:mainSound"}));
    EXPECT_EQ(Pref("Sound"), 1);
}

TEST_F(SelectGameTest, VibrationAndControlSetSwitchesStoreTheirState) {
    Open();
    ASSERT_TRUE(Click("VibarationToggleClick"));
    EXPECT_EQ(Pref("vibration"), 0);
    EXPECT_FALSE(GamePlayManage::isVibration);
    EXPECT_EQ(Look(m->vibration_bg), "off");
    ASSERT_TRUE(Click("ControllerSet"));
    EXPECT_EQ(Pref("Controller"), 1);
    EXPECT_EQ(Look(m->controller_bg), "off");
    ASSERT_TRUE(Click("ControllerSet"));
    EXPECT_EQ(Pref("Controller"), 0);
    EXPECT_EQ(Look(m->controller_bg), "on");
}

TEST_F(SelectGameTest, ControlTypeChoicesSetTheLayoutFlagsAndTheStore) {
    Open();
    engine::ui::CanvasGroup& pos = *m->posControllerGrp.get();
    struct Case {
        const char* handler;
        int type;
        bool full, divide, usable;
    };
    for (const Case& c : {Case{"SelectControllerNo1", 1, true, false, false},
                          Case{"SelectControllerNo2", 2, false, true, true},
                          Case{"SelectControllerNo0", 0, false, false, true}}) {
        SCOPED_TRACE(c.handler);
        ASSERT_TRUE(Click(c.handler));
        EXPECT_EQ(Pref("ControllerType"), c.type);
        EXPECT_EQ(GuiManage::isFullScreen, c.full);
        EXPECT_EQ(GuiManage::isDivideScreen, c.divide);
        EXPECT_EQ(pos.interactable, c.usable);
    }
    // Off again: none of the three is on, and nothing changes.
    ASSERT_TRUE(Click("SelectControllerNo0"));
    EXPECT_FALSE(m->defaultTgl->isOn());
    prefs_.DeleteKey("ControllerType");
    GuiManage::isFullScreen = true;
    m->SelectControllerNo(0);
    EXPECT_FALSE(prefs_.HasKey("ControllerType"));
    EXPECT_TRUE(GuiManage::isFullScreen);  // untouched
}

TEST_F(SelectGameTest, AnUnknownStoredControlTypeSwitchesNoToggleOn) {
    Open({{"FirstTimeGame", 1}, {"ControllerType", 3}});
    EXPECT_FALSE(m->defaultTgl->isOn() || m->fullTgl->isOn() || m->divideTgl->isOn());
    EXPECT_EQ(Pref("ControllerType"), 3);
    EXPECT_FALSE(GuiManage::isFullScreen || GuiManage::isDivideScreen);
}

TEST_F(SelectGameTest, ThePadSwitchLocksAndDimsThePadChoice) {
    Open();
    engine::ui::CanvasGroup& pos = *m->posControllerGrp.get();
    ASSERT_TRUE(Click("ControllerTypeSet"));
    EXPECT_EQ(Pref("ControllerTypeSet"), 1);
    EXPECT_EQ(GuiManage::isFullScreen, true);
    EXPECT_EQ(Look(m->controller_Type_bg), "off");
    EXPECT_FALSE(pos.interactable);
    EXPECT_FLOAT_EQ(pos.alpha, 0.5f);
    EXPECT_FALSE(Click("ControllerSet"));  // the pad choice under it takes no press now
    ASSERT_TRUE(Click("ControllerTypeSet"));
    EXPECT_EQ(Pref("ControllerTypeSet"), 0);
    EXPECT_EQ(GuiManage::isFullScreen, false);
    EXPECT_TRUE(pos.interactable);
    EXPECT_FLOAT_EQ(pos.alpha, 1.f);
}

TEST_F(SelectGameTest, EveryLaunchIsCounted) {
    Open();
    prefs_.SetInt("ttlGameLaunch", 3);
    m->GameLaunchCount();
    m->GameLaunchCount();
    EXPECT_EQ(Pref("ttlGameLaunch"), 5);
}

TEST_F(SelectGameTest, TheLinkButtonsOpenTheirAddresses) {
    Open();
    ASSERT_TRUE(Click("StudioLink"));
    ASSERT_TRUE(Click("DesignLink"));
    ASSERT_TRUE(Click("PromotionLink"));
    EXPECT_EQ(opener_.opened(),
              (std::vector<std::string>{links_.studio, links_.designer, links_.promotion}));
}

TEST_F(SelectGameTest, AFinishedGameBringsBackTheFirstRunButtons) {
    Open({{"FirstTimeGame", 1}});
    m->NewGamePlaySet();
    EXPECT_FALSE(Click("LoadGameClick"));
    m->SetButtons();
    EXPECT_TRUE(Interactable(m->firstLoadGameObj));
    EXPECT_TRUE(Click("LoadGameClick"));
}

}  // namespace
