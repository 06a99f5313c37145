#include "frontend/SelectGame.h"

#include "account/RegisterData.h"
#include "ads/AnalyticsHandle.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Button.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/SettingsRows.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "world/MineData.h"

SelectGame* SelectGame::instance = nullptr;

namespace {

int Get(const PrefKey& key) { return engine::prefs().GetInt(key.key); }
void Set(const PrefKey& key, int value) { engine::prefs().SetInt(key.key, value); }

bool IsOn(const SelectGame::ToggleRef& t) { return t && t->isOn(); }

// Settings checks put a switch in the stored state without running its
// handler: the handler would click and write the same value back.
void ShowState(const SelectGame::ToggleRef& t, bool on) {
    if (t) t->SetIsOnWithoutNotify(on);
}

AudioManager* Sound() { return engine::Needed(AudioManager::instance); }

// The account pages' automatic login check ends when a game starts.
void StopAutoLogin() {
    if (RegisterData* pages = engine::Needed(RegisterData::instance)) pages->StopAutoLogin();
}

}  // namespace

void SelectGame::Awake() {
    engine::ClaimInstance(instance, this);
    if (Get(PrefKeys::FirstTimeGame) != 0) return;
    Set(PrefKeys::Music, 1);
    Set(PrefKeys::Sound, 1);
    Set(PrefKeys::vibration, 1);
    // Lost or damaged settings read as a first run; a saved game says
    // otherwise, and Load game stays on offer. A game finished by the
    // fly-out (its osmium all collected) cannot be continued: its save is
    // neither offered nor asked about.
    if (!SaveAndLoadData::SavedGameExists() || Get(PrefKeys::flyOut) == 1) NewGamePlaySet();
}

void SelectGame::Start() {
    SoundCheck();
    checked_ = true;
}

void SelectGame::OnEnable() {
    if (checked_) SoundCheck();
}

void SelectGame::OnDestroy() { engine::ReleaseInstance(instance, this); }

void SelectGame::SetActive(engine::ObjectId id, bool active) const {
    if (engine::GameObject* g = scene().Find(id)) g->SetActive(active);
}

void SelectGame::ShowLook(const Pair& pair, bool on) const {
    SetActive(pair[0], !on);
    SetActive(pair[1], on);
}

void SelectGame::NewGamePlaySet() {
    SetActive(firstNewGameObj, true);
    SetActive(firstLoadGameObj, true);
    if (engine::GameObject* g = scene().Find(firstLoadGameObj)) {
        if (auto* b = g->GetComponent<engine::ui::Button>()) b->interactable = false;
    }
    SetActive(newGameObj, false);
    SetActive(loadGameObj, false);
}

void SelectGame::SetButtons() {
    SetActive(firstNewGameObj, false);
    SetActive(firstLoadGameObj, false);
    SetActive(newGameObj, true);
    SetActive(loadGameObj, true);
    if (engine::GameObject* g = scene().Find(firstLoadGameObj)) {
        if (auto* b = g->GetComponent<engine::ui::Button>()) b->interactable = true;
    }
}

void SelectGame::SoundCheck() {
    const bool tune = Get(PrefKeys::Sound) == 1;
    const bool effects = Get(PrefKeys::Music) == 1;
    const bool vibrate = Get(PrefKeys::vibration) == 1;

    ShowLook(sound_bg, tune);
    if (AudioManager* a = Sound()) a->SetBackgroundMute(!tune);
    ShowState(soundTgl, tune);

    ShowLook(music_bg, effects);
    ShowState(musicTgl, effects);
    if (AudioManager* a = Sound()) a->SetEffectsMute(!effects);

    ShowLook(vibration_bg, vibrate);
    GamePlayManage::isVibration = vibrate;
    ShowState(vibrationTgl, vibrate);

    const bool analytics = AnalyticsHandle::Allowed();
    ShowLook(analytics_bg, analytics);
    ShowState(analyticsTgl, analytics);

    const bool pad = Get(PrefKeys::ControllerTypeSet) == 0;
    ShowState(controllerTypeTgl, pad);
    ShowLook(controller_Type_bg, pad);
    const bool firstSet = Get(PrefKeys::Controller) == 0;
    ShowState(controllerTgl, firstSet);
    ShowLook(controller_bg, firstSet);

    // The type toggles do run their handler: it gives the in-game screen the
    // stored control type again.
    switch (Get(PrefKeys::ControllerType)) {
        case 2:
            if (divideTgl) divideTgl->setIsOn(true);
            break;
        case 1:
            if (fullTgl) fullTgl->setIsOn(true);
            break;
        case 0:
            if (defaultTgl) defaultTgl->setIsOn(true);
            break;
        default:
            break;
    }
    settings_rows::ShowPadLayoutUsable(posControllerGrp.get());
}

void SelectGame::NewGameClick() {
    // Only a game that Load game offers is worth the question: a finished one
    // (after the fly-out) can no longer be continued.
    const engine::GameObject* load = scene().Find(loadGameObj);
    if (load && load->activeSelf() && SaveAndLoadData::SavedGameExists()) {
        ClickEvent();
        SetActive(newGameConfirmObj, true);
        return;
    }
    StartNewGame();
}

void SelectGame::NewGameConfirmClick() {
    SetActive(newGameConfirmObj, false);
    StartNewGame();
}

void SelectGame::NewGameCancelClick() {
    ClickEvent();
    SetActive(newGameConfirmObj, false);
}

void SelectGame::StartNewGame() {
    ClickEvent();
    SetActive(loadingObj, true);
    StopAutoLogin();
    Set(PrefKeys::FirstTimeGame, 1);
    Set(PrefKeys::Music, 1);
    Set(PrefKeys::Sound, 1);
    Set(PrefKeys::newGameInstall, 0);
    // The switches keep their look until the next settings check.
    if (AudioManager* a = Sound()) a->ResetSoundAndMusic();
    Invoke("NewGame", 0.2f, [this] { NewGame(); });
}

void SelectGame::NewGame() {
    Set(PrefKeys::Startgame, 0);
    SetButtons();
    StartGame();
}

void SelectGame::LoadGameClick() {
    ClickEvent();
    SetActive(loadingObj, true);
    StopAutoLogin();
    Invoke("LoadGame", 0.2f, [this] { LoadGame(); });
}

void SelectGame::LoadGame() {
    // Whether there is a game to continue is the save's to say: a
    // "Startgame" that was lost, damaged or left at 0 by a new game that
    // never got to its first save must not start a new game over it.
    if (SaveAndLoadData::SavedGameExists()) {
        Set(PrefKeys::Startgame, 1);
        StartGame();
    } else {
        NewGame();
    }
}

void SelectGame::StartGame() {
    if (MineData* mine = engine::Needed(MineData::instance)) mine->GameStartAndLoad();
    // A save that could not be read starts nothing: the player has been told
    // why, and the menu comes back offering a new game.
    const SaveAndLoadData* saves = engine::Needed(SaveAndLoadData::instance);
    if (saves && saves->lastLoadProblem == SaveAndLoadData::LoadProblem::Unreadable) {
        if (engine::GameObject* overlay = scene().Find(loadingObj)) overlay->SetActive(false);
        NewGamePlaySet();
    }
}

void SelectGame::GameStarted() {
    SetActive(mainPanelObj, false);
    SetActive(loadingObj, false);
}

void SelectGame::SoundToggleClick() {
    ClickEvent();
    const bool on = IsOn(soundTgl);
    Set(PrefKeys::Sound, on ? 1 : 0);
    if (AudioManager* a = Sound()) a->SetBackgroundMute(!on);
    ShowLook(sound_bg, on);
}

void SelectGame::MusicToggleClick() {
    // The click starts before its source is muted, so switching off is still heard.
    ClickEvent();
    const bool on = IsOn(musicTgl);
    Set(PrefKeys::Music, on ? 1 : 0);
    if (AudioManager* a = Sound()) a->SetEffectsMute(!on);
    ShowLook(music_bg, on);
}

void SelectGame::VibarationToggleClick() {
    ClickEvent();
    const bool on = IsOn(vibrationTgl);
    Set(PrefKeys::vibration, on ? 1 : 0);
    GamePlayManage::isVibration = on;
    ShowLook(vibration_bg, on);
}

void SelectGame::AnalyticsToggleClick() {
    ClickEvent();
    const bool on = IsOn(analyticsTgl);
    engine::prefs().SetInt(PrefKeys::AnalyticsOff.key, on ? 0 : 1);
    ShowLook(analytics_bg, on);
}

void SelectGame::ControllerSet() {
    ClickEvent();
    const bool on = IsOn(controllerTgl);
    Set(PrefKeys::Controller, on ? 0 : 1);
    ShowLook(controller_bg, on);
}

void SelectGame::ControllerTypeSet() {
    ClickEvent();
    const bool on = IsOn(controllerTypeTgl);
    ShowLook(controller_Type_bg, on);
    GuiManage::isFullScreen = !on;
    Set(PrefKeys::ControllerTypeSet, on ? 0 : 1);
    settings_rows::ShowPadLayoutUsable(posControllerGrp.get());
}

void SelectGame::SelectControllerNo(int /*no*/) {
    int type;
    if (IsOn(defaultTgl)) {
        type = 0;
    } else if (IsOn(fullTgl)) {
        type = 1;
    } else if (IsOn(divideTgl)) {
        type = 2;
    } else {
        return;
    }
    GuiManage::isFullScreen = type == 1;
    GuiManage::isDivideScreen = type == 2;
    Set(PrefKeys::ControllerType, type);
    settings_rows::ShowPadLayoutUsable(posControllerGrp.get());
}

void SelectGame::ClickEvent() {
    if (AudioManager* a = Sound()) a->ClickEvent();
}

void SelectGame::GameLaunchCount() { engine::prefs().Increment(PrefKeys::ttlGameLaunch.key); }

void SelectGame::OpenLink(const std::string& address) const {
    if (address.empty()) {
        engine::log::Warning("menu: this outside link has no address (see links.json)");
        return;
    }
    engine::openAddress().Open(address);
}

void SelectGame::StudioLink() { OpenLink(links.studio); }
void SelectGame::DesignLink() { OpenLink(links.designer); }
void SelectGame::PromotionLink() { OpenLink(links.promotion); }
