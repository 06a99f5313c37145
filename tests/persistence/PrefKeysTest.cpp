/*
 * Pins the table of preference keys, so that a change to it has to be made here too. The tests
 * walk PrefKeys::all, collect the keys with a given property and compare them with a written list,
 * which catches an added key as well as a lost one. The last test checks that a store in which
 * nothing was set answers with the table's defaults.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Prefs.h"
#include "persistence/PrefKeys.h"

TEST(PrefKeysTest, EveryKeyIsListedOnceAndFoundByItsText) {
    std::set<std::string_view> seen;
    for (const PrefKey& k : PrefKeys::all) {
        // insert reports false in second when the text is already in the set, which is how a key
        // listed twice shows up.
        EXPECT_TRUE(seen.insert(k.key).second) << k.key;
        // The addresses are compared, so Find must return the table's own entry and not a copy; k
        // has to be a reference for this to hold.
        EXPECT_EQ(PrefKeys::Find(k.key), &k);
    }
    EXPECT_EQ(PrefKeys::Find("Password"), nullptr);   // the password is never kept
    EXPECT_EQ(PrefKeys::Find("startgame"), nullptr);  // keys are case-sensitive
}

TEST(PrefKeysTest, OnlyTheDateTheUserNameAndTheLanguageAreText) {
    std::set<std::string_view> texts;
    for (const PrefKey& k : PrefKeys::all) {
        if (k.type == PrefKey::Type::String) texts.insert(k.key);
    }
    EXPECT_EQ(texts, (std::set<std::string_view>{"PlayDate", "UserNameLogin", "Language"}));
}

TEST(PrefKeysTest, ANewGameResetsTheHintsAndFirstUsesOnly) {
    std::set<std::string_view> reset;
    for (const PrefKey& k : PrefKeys::all) {
        if (k.resetAtNewGame) reset.insert(k.key);
    }
    // Keys match by exact spelling, so the uneven capitals in "CargoFullmessage" or "firstTIme"
    // are part of the key.
    const std::set<std::string_view> expected = {"GamePopShow",
                                                 "FirstMine",
                                                 "AfterRecoverMessage",
                                                 "MissionMessage",
                                                 "UpgradeMessage",
                                                 "TeleportMessage",
                                                 "SellMessage",
                                                 "BazarMessage",
                                                 "CargoFullmessage",
                                                 "SmallFuelBarrel",
                                                 "BigFuelBarrel",
                                                 "LowFuelmessage",
                                                 "FirstStone",
                                                 "firstSonarUse",
                                                 "firstLaserUse",
                                                 "firstUpgradeResourceUse",
                                                 "firstSuperChargeUse",
                                                 "firstMazeUse",
                                                 "flyOut",
                                                 "firstTIme"};
    EXPECT_EQ(reset, expected);
}

TEST(PrefKeysTest, AFreshInstallReadsEveryDefault) {
    engine::Prefs fresh("");
    for (const PrefKey& k : PrefKeys::all) {
        SCOPED_TRACE(std::string(k.key));
        if (k.type == PrefKey::Type::Int) {
            EXPECT_EQ(fresh.GetInt(k.key), k.intDefault);
            // With 0 as every integer default, a key that was never set reads the same as one set
            // back to 0.
            EXPECT_EQ(k.intDefault, 0);
        } else {
            EXPECT_EQ(fresh.GetString(k.key), k.stringDefault);
        }
    }
}
