#pragma once
// The one place that plays the game's music and sounds. It owns five sources
// and the table of clips, and offers one operation per kind of sound, so that
// the rest of the game never touches a source or a clip, apart from the mute
// switches of the settings (SetBackgroundMute, SetEffectsMute), the low-fuel
// warning loop (lowFuelSource) and the vehicle's effects being cut short when
// it enters a tile (playerSource). A single instance, reached through
// `instance`.
//
// The setting "Sound" governs the tune source `background`; the setting
// "Music" governs the four effect sources. Muting never stops a source: it
// plays on silently and is heard again, where it has got to, when un-muted.

#include <functional>
#include <string_view>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class AudioManager : public engine::Component {
  public:
    static AudioManager* instance;

    /// Finds a clip by its name in the table below; nullptr for none.
    using ClipLookup = std::function<const engine::AudioClip*(std::string_view name)>;

    /// Builds the sound manager: an object "AudioManager" with one child per
    /// source (named as the fields below, so that the sound record names
    /// them), each with its volume and looping, the warning loop's clip
    /// "lowFuelAlarm" on `lowFuelSource`, and every clip of the table taken
    /// from `clips`. It is created last, so the menu tune starts at once.
    static AudioManager& Create(engine::Scene& scene, const ClipLookup& clips,
                                engine::Transform* parent = nullptr);

    // Sources.
    engine::ui::ComponentRef<engine::AudioSource> background;          // the tune, looping
    engine::ui::ComponentRef<engine::AudioSource> playerSource;        // vehicle and mine one-shots
    engine::ui::ComponentRef<engine::AudioSource> clickSource;         // button clicks
    engine::ui::ComponentRef<engine::AudioSource> playerEngineSource;  // the engine loop
    engine::ui::ComponentRef<engine::AudioSource> lowFuelSource;       // the heat warning loop

    // The clip table (not owned: clips of the registry, which outlive every
    // voice). A missing clip is nullptr and plays nothing.
    const engine::AudioClip* beforeLoadGameSound = nullptr;  // menu and loading tune
    const engine::AudioClip* mainSound = nullptr;            // the tune of the mine
    const engine::AudioClip* mazeSound = nullptr;            // the tune of the maze
    const engine::AudioClip* drilling = nullptr;
    const engine::AudioClip* gemsCollect = nullptr;
    const engine::AudioClip* oilBarrel = nullptr;
    const engine::AudioClip* mineralLoad = nullptr;
    const engine::AudioClip* radiomineralLoad = nullptr;
    const engine::AudioClip* wallCollaps = nullptr;
    const engine::AudioClip* hiddenPower = nullptr;
    const engine::AudioClip* bombBlast = nullptr;
    const engine::AudioClip* radar = nullptr;
    const engine::AudioClip* teleport = nullptr;
    const engine::AudioClip* marketSound = nullptr;
    const engine::AudioClip* teleportTruckSound = nullptr;
    const engine::AudioClip* moltraxEngineIdle = nullptr;
    const engine::AudioClip* moltraxEngineMotion = nullptr;
    const engine::AudioClip* moltraxEngineOverDrive = nullptr;
    const engine::AudioClip* menuClick = nullptr;
    const engine::AudioClip* visitClick = nullptr;
    const engine::AudioClip* closeClick = nullptr;
    const engine::AudioClip* refuelClick = nullptr;
    const engine::AudioClip* repairClick = nullptr;
    const engine::AudioClip* resourceOptionClick = nullptr;
    const engine::AudioClip* stationBayOptionClick = nullptr;
    const engine::AudioClip* wholeMapClick = nullptr;
    const engine::AudioClip* buyClick = nullptr;

    /// Fills every clip of the table from `clips`, by the field's name.
    void UseClips(const ClipLookup& clips);
    /// The table's clip of that name (the mineral catalogue names its load
    /// sound this way); nullptr for a name the table lacks.
    const engine::AudioClip* ClipNamed(std::string_view name) const;

    /// Claims the instance and starts the menu tune.
    void Awake() override;
    void OnDestroy() override;

    /// A present clip becomes the tune and starts from its beginning (also
    /// when it is already playing); nullptr changes nothing.
    void ChangedBackgroundSound(const engine::AudioClip* clip);
    /// Plays a present clip once on the click source, over what it plays.
    void OneTimeSound(const engine::AudioClip* clip);
    /// Plays a present clip once on the vehicle's source, over what it plays.
    void PlayerSound(const engine::AudioClip* clip);
    /// The engine loop changes to `clip` and starts from its beginning.
    void MoltraxEngineSounds(const engine::AudioClip* clip);
    /// Stops the engine loop (leaving the game for the menu).
    void QuitSound();
    /// Starts the engine loop again with its present clip (the vehicle is in the mine).
    void GamePlaySound();

    void ClickEvent();
    void CloseClickSound();
    void VisitClickSound();
    void RefuelClickSound();
    void RepairClickSound();
    void ResourceOptionSound();
    void StationBayOptionSound();
    void WholemapClickSound();
    void BuyClickSound();

    /// Un-mutes all five sources (a new game).
    void ResetSoundAndMusic();
    /// The switch of the setting "Sound": the tune source alone.
    void SetBackgroundMute(bool mute);
    /// The switch of the setting "Music": the vehicle, click, engine and warning sources.
    void SetEffectsMute(bool mute);
};
