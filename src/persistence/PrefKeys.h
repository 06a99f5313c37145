#pragma once
// Every key the game keeps in the preference store, with its type and the
// value it reads as when absent, in one table. The store never deletes a key;
// a new game sets the keys marked `resetAtNewGame` back to 0 and leaves the
// others (settings, the launch counter, the rating flag, the daily calendar,
// the account keys) as they are. Flags hold 0 or 1 unless stated.
//
//   engine::prefs().GetInt(PrefKeys::SaveMoney.key)

#include <array>
#include <string_view>

#include "persistence/PrefKey.h"

class PrefKeys {
  public:
    using Key = PrefKey;

    // --- game state and money ---
    // 1 once a game was started; New game sets 0 so that the game start takes
    // the new-game path. Whether a saved game exists is the save file's to say
    // (SaveAndLoadData::SavedGameExists): Load game sets 1 when there is one.
    static constexpr Key Startgame = Key::Int("Startgame");
    // 1 for a save of the 500-row mine; 0 marks a 300-row save still to extend.
    static constexpr Key NewUpdate = Key::Int("NewUpdate");
    // The coin balance, mirrored at every change; the save file copies it.
    static constexpr Key SaveMoney = Key::Int("SaveMoney");
    // 1 once the online account's coins were merged into the local balance.
    static constexpr Key newGameInstall = Key::Int("newGameInstall");
    // 0 until missions were loaded once.
    static constexpr Key isMissionUpdate = Key::Int("isMissionUpdate");
    // 1 shows the fly-out button (all osmium collected).
    static constexpr Key flyOut = Key::Int("flyOut", true);

    // --- one-time messages and first uses (all reset by a new game) ---
    // 0 welcome due, 1 welcome done and tutorial due, 2 tutorial done.
    static constexpr Key GamePopShow = Key::Int("GamePopShow", true);
    static constexpr Key FirstMine = Key::Int("FirstMine", true);
    static constexpr Key FirstStone = Key::Int("FirstStone", true);
    static constexpr Key CargoFullmessage = Key::Int("CargoFullmessage", true);
    static constexpr Key SmallFuelBarrel = Key::Int("SmallFuelBarrel", true);
    static constexpr Key BigFuelBarrel = Key::Int("BigFuelBarrel", true);
    static constexpr Key LowFuelmessage = Key::Int("LowFuelmessage", true);
    static constexpr Key AfterRecoverMessage = Key::Int("AfterRecoverMessage", true);
    static constexpr Key MissionMessage = Key::Int("MissionMessage", true);
    static constexpr Key UpgradeMessage = Key::Int("UpgradeMessage", true);
    static constexpr Key TeleportMessage = Key::Int("TeleportMessage", true);
    static constexpr Key SellMessage = Key::Int("SellMessage", true);
    static constexpr Key BazarMessage = Key::Int("BazarMessage", true);
    static constexpr Key firstSonarUse = Key::Int("firstSonarUse", true);
    static constexpr Key firstLaserUse = Key::Int("firstLaserUse", true);
    static constexpr Key firstUpgradeResourceUse = Key::Int("firstUpgradeResourceUse", true);
    static constexpr Key firstMazeUse = Key::Int("firstMazeUse", true);
    static constexpr Key firstSuperChargeUse = Key::Int("firstSuperChargeUse", true);
    // The daily reward calendar has been started.
    static constexpr Key firstTIme = Key::Int("firstTIme", true);

    // --- device and menu ---
    // While 0 the menu opens as for a first start (sound, music, vibration on).
    static constexpr Key FirstTimeGame = Key::Int("FirstTimeGame");
    // The login invitation was shown once, when the grid was first built.
    static constexpr Key LoginMessage = Key::Int("LoginMessage");
    // Completed grid builds; every 5th shows the rate pop-up.
    static constexpr Key ttlGameLaunch = Key::Int("ttlGameLaunch");
    // The store page was opened to rate the game (the reward is paid once).
    static constexpr Key isRateApp = Key::Int("isRateApp");
    // Day of the daily reward calendar, 1 to 15 (0 before the first reward).
    static constexpr Key RewardDay = Key::Int("RewardDay");
    // Date and time of the last reward day, in the device's date-time format.
    static constexpr Key PlayDate = Key::String("PlayDate");

    // --- settings ---
    static constexpr Key Sound = Key::Int("Sound");  // 1: the background track plays
    static constexpr Key Music = Key::Int("Music");  // 1: vehicle, click, engine sounds play
    static constexpr Key vibration = Key::Int("vibration");    // 1: vibration on
    static constexpr Key Controller = Key::Int("Controller");  // 0 first control set, 1 second
    static constexpr Key ControllerType =
        Key::Int("ControllerType");  // 0 default, 1 full, 2 divided
    static constexpr Key ControllerTypeSet = Key::Int("ControllerTypeSet");  // 0 on, 1 off
    // The language the texts are shown in, as the localization names it; "" before the first start.
    static constexpr Key Language = Key::String("Language");
    // 1: the menu's Analytics switch is off and no analytics are written.
    static constexpr Key AnalyticsOff = Key::Int("AnalyticsOff");

    // --- account ---
    static constexpr Key isSync = Key::Int("isSync");  // 1 after a registration or login
    // The user name typed at the last login ("" after logout). No password is kept.
    static constexpr Key UserNameLogin = Key::String("UserNameLogin");

    static constexpr std::array<Key, 41> all = {
        Startgame,
        NewUpdate,
        SaveMoney,
        newGameInstall,
        isMissionUpdate,
        flyOut,
        GamePopShow,
        FirstMine,
        FirstStone,
        CargoFullmessage,
        SmallFuelBarrel,
        BigFuelBarrel,
        LowFuelmessage,
        AfterRecoverMessage,
        MissionMessage,
        UpgradeMessage,
        TeleportMessage,
        SellMessage,
        BazarMessage,
        firstSonarUse,
        firstLaserUse,
        firstUpgradeResourceUse,
        firstMazeUse,
        firstSuperChargeUse,
        firstTIme,
        FirstTimeGame,
        LoginMessage,
        ttlGameLaunch,
        isRateApp,
        RewardDay,
        PlayDate,
        Sound,
        Music,
        vibration,
        Controller,
        ControllerType,
        ControllerTypeSet,
        Language,
        AnalyticsOff,
        isSync,
        UserNameLogin,
    };

    /// The entry of a key text; nullptr for a text that is no key of the game.
    static const Key* Find(std::string_view key) {
        for (const Key& k : all) {
            if (k.key == key) return &k;
        }
        return nullptr;
    }
};
