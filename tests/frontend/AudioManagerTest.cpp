// The sound manager: the menu tune at creation, one-shots on their sources,
// the engine loop, and the two mute switches on the null device's record.

#include "FrontendFixture.h"

namespace {

using Strings = std::vector<std::string>;

class AudioManagerTest : public FrontendTest {};

TEST_F(AudioManagerTest, StartsTheMenuTuneAndRestartsATuneAskedForAgain) {
    AudioManager& a = MakeAudio();
    EXPECT_EQ(AudioManager::instance, &a);
    EXPECT_EQ(Played(), Strings{"background:beforeLoadGameSound"});
    EXPECT_TRUE(audio_.played().back().loop);

    a.ChangedBackgroundSound(a.mainSound);
    a.ChangedBackgroundSound(a.mainSound);  // already playing: from the beginning again
    a.ChangedBackgroundSound(nullptr);      // a missing tune changes nothing
    EXPECT_EQ(Played(), (Strings{"background:beforeLoadGameSound", "background:mainSound",
                                 "background:mainSound"}));
    EXPECT_EQ(a.background->clip, a.mainSound);
    EXPECT_TRUE(a.background->isPlaying());
}

TEST_F(AudioManagerTest, EveryOperationPlaysItsClipOnItsSource) {
    AudioManager& a = MakeAudio();
    audio_.ClearRecord();
    a.ClickEvent();
    a.CloseClickSound();
    a.VisitClickSound();
    a.RefuelClickSound();
    a.RepairClickSound();
    a.ResourceOptionSound();
    a.StationBayOptionSound();
    a.WholemapClickSound();
    a.BuyClickSound();
    a.PlayerSound(a.ClipNamed("radiomineralLoad"));
    a.MoltraxEngineSounds(a.moltraxEngineMotion);
    EXPECT_EQ(Played(),
              (Strings{"clickSource:menuClick", "clickSource:closeClick", "clickSource:visitClick",
                       "clickSource:refuelClick", "clickSource:repairClick",
                       "clickSource:resourceOptionClick", "clickSource:stationBayOptionClick",
                       "clickSource:wholeMapClick", "clickSource:buyClick",
                       "playerSource:radiomineralLoad", "playerEngineSource:moltraxEngineMotion"}));

    // Leaving for the menu stops the engine; back in the mine it runs its clip again.
    a.QuitSound();
    EXPECT_FALSE(a.playerEngineSource->isPlaying());
    a.GamePlaySound();
    EXPECT_TRUE(a.playerEngineSource->isPlaying());
    EXPECT_EQ(Played().back(), "playerEngineSource:moltraxEngineMotion");
    EXPECT_EQ(a.lowFuelSource->clip->name, "lowFuelAlarm");
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothing) {
    AudioManager& a = MakeAudio();
    audio_.ClearRecord();
    engine::log::Capture log;
    a.OneTimeSound(nullptr);
    a.PlayerSound(a.ClipNamed("noSuchClip"));
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(log.text(), "");
}

TEST_F(AudioManagerTest, EffectsMutedSilenceClicksVehicleEngineAndAlarmButNotTheTune) {
    AudioManager& a = MakeAudio();
    a.SetEffectsMute(true);
    audio_.ClearRecord();
    a.ClickEvent();
    a.PlayerSound(a.drilling);
    a.MoltraxEngineSounds(a.moltraxEngineIdle);
    a.lowFuelSource->Play();
    a.ChangedBackgroundSound(a.mainSound);
    EXPECT_EQ(Played(), (Strings{"clickSource:menuClick (muted)", "playerSource:drilling (muted)",
                                 "playerEngineSource:moltraxEngineIdle (muted)",
                                 "lowFuelSource:lowFuelAlarm (muted)", "background:mainSound"}));

    // A muted loop plays on silently; a new game un-mutes every source.
    EXPECT_TRUE(a.lowFuelSource->isPlaying());
    a.SetBackgroundMute(true);
    a.ResetSoundAndMusic();
    for (auto* s : {a.background.get(), a.playerSource.get(), a.clickSource.get(),
                    a.playerEngineSource.get(), a.lowFuelSource.get()})
        EXPECT_FALSE(s->mute()) << s->gameObject().name();
}

}  // namespace
