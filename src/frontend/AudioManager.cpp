/*
 * Builds a small tree of audio sources from one constant table, fills the clip fields from
 * another, and then routes each play request to one source. Both tables hold pointers to members,
 * so that loops can assign the fields and ClipNamed can search them by name. Create must attach
 * sources and clips before the holder becomes active, because Awake starts the tune from them.
 * Afterwards the play, stop and mute calls look up their source each time and do nothing if there
 * is none.
 */
#include "frontend/AudioManager.h"

#include <array>
#include <utility>

#include "art/ClipNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"

AudioManager* AudioManager::instance = nullptr;

namespace {

using ClipField = const engine::AudioClip* AudioManager::*;

// The clip table by name: the names are the clips' names in the art catalogue.
constexpr std::array<std::pair<std::string_view, ClipField>, 27> kClips{{
    {art::clip::beforeLoadGameSound, &AudioManager::beforeLoadGameSound},
    {art::clip::mainSound, &AudioManager::mainSound},
    {art::clip::mazeSound, &AudioManager::mazeSound},
    {art::clip::drilling, &AudioManager::drilling},
    {art::clip::gemsCollect, &AudioManager::gemsCollect},
    {art::clip::oilBarrel, &AudioManager::oilBarrel},
    {art::clip::mineralLoad, &AudioManager::mineralLoad},
    {art::clip::radiomineralLoad, &AudioManager::radiomineralLoad},
    {art::clip::wallCollaps, &AudioManager::wallCollaps},
    {art::clip::hiddenPower, &AudioManager::hiddenPower},
    {art::clip::bombBlast, &AudioManager::bombBlast},
    {art::clip::radar, &AudioManager::radar},
    {art::clip::teleport, &AudioManager::teleport},
    {art::clip::marketSound, &AudioManager::marketSound},
    {art::clip::teleportTruckSound, &AudioManager::teleportTruckSound},
    {art::clip::moltraxEngineIdle, &AudioManager::moltraxEngineIdle},
    {art::clip::moltraxEngineMotion, &AudioManager::moltraxEngineMotion},
    {art::clip::moltraxEngineOverDrive, &AudioManager::moltraxEngineOverDrive},
    {art::clip::menuClick, &AudioManager::menuClick},
    {art::clip::visitClick, &AudioManager::visitClick},
    {art::clip::closeClick, &AudioManager::closeClick},
    {art::clip::refuelClick, &AudioManager::refuelClick},
    {art::clip::repairClick, &AudioManager::repairClick},
    {art::clip::resourceOptionClick, &AudioManager::resourceOptionClick},
    {art::clip::stationBayOptionClick, &AudioManager::stationBayOptionClick},
    {art::clip::wholeMapClick, &AudioManager::wholeMapClick},
    {art::clip::buyClick, &AudioManager::buyClick},
}};

// One row per source: Create makes a child object called `name` and stores its source in the
// manager's member that `field` points to. A new source needs a row here and, if the settings are
// to mute it, a call in one of the mute methods.
struct SourceSetUp {
    const char* name;
    engine::ui::ComponentRef<engine::AudioSource> AudioManager::*field;
    bool loop;
    float volume;
};

// The tune sits under the effects; the engine hums under both.
constexpr std::array<SourceSetUp, 5> kSources{{
    {"background", &AudioManager::background, true, 0.55f},
    {"playerSource", &AudioManager::playerSource, false, 0.9f},
    {"clickSource", &AudioManager::clickSource, false, 0.8f},
    {"playerEngineSource", &AudioManager::playerEngineSource, true, 0.45f},
    {"lowFuelSource", &AudioManager::lowFuelSource, true, 0.7f},
}};

void Mute(const engine::ui::ComponentRef<engine::AudioSource>& source, bool mute) {
    if (engine::AudioSource* s = source.get()) s->setMute(mute);
}

}  // namespace

AudioManager& AudioManager::Create(engine::Scene& scene, const ClipLookup& clips,
                                   engine::Transform* parent) {
    engine::GameObject& holder = scene.CreateObject("AudioManager", parent);
    // Awake plays the menu tune, so everything is in place before it runs.
    holder.SetActive(false);
    auto& manager = holder.AddComponent<AudioManager>();
    for (const SourceSetUp& s : kSources) {
        auto& source =
            scene.CreateObject(s.name, &holder.transform()).AddComponent<engine::AudioSource>();
        source.loop = s.loop;
        source.setVolume(s.volume);
        // `s.field` is read first and then applied to the manager, so the row "background" sets
        // manager.background.
        manager.*s.field = source;
    }
    // With no lookup every clip field stays nullptr, and the manager comes up without a tune.
    if (clips) {
        manager.UseClips(clips);
        // This clip has no row in kClips, so ClipNamed does not find it and a later UseClips
        // leaves it as it is.
        manager.lowFuelSource->clip = clips(art::clip::lowFuelAlarm);
    }
    holder.SetActive(true);
    return manager;
}

// Changes the fields only: a source already playing keeps the clip it was given. A name that
// `clips` cannot find overwrites its field with nullptr.
void AudioManager::UseClips(const ClipLookup& clips) {
    for (const auto& [name, field] : kClips) this->*field = clips(name);
}

const engine::AudioClip* AudioManager::ClipNamed(std::string_view name) const {
    for (const auto& [clipName, field] : kClips) {
        // nullptr also comes back here, for a listed name whose clip was not found.
        if (clipName == name) return this->*field;
    }
    return nullptr;
}

void AudioManager::Awake() {
    engine::ClaimInstance(instance, this);
    ChangedBackgroundSound(beforeLoadGameSound);
}

void AudioManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void AudioManager::ChangedBackgroundSound(const engine::AudioClip* clip) {
    engine::AudioSource* tune = background.get();
    // A missing clip leaves the present tune running instead of silencing it.
    if (!clip || !tune) return;
    tune->clip = clip;
    tune->Play();
}

void AudioManager::OneTimeSound(const engine::AudioClip* clip) {
    if (engine::AudioSource* s = clickSource.get()) s->PlayOneShot(clip);
}

void AudioManager::PlayerSound(const engine::AudioClip* clip) {
    if (engine::AudioSource* s = playerSource.get()) s->PlayOneShot(clip);
}

// Unlike in ChangedBackgroundSound, a nullptr is not turned away: it replaces the loop's clip.
void AudioManager::MoltraxEngineSounds(const engine::AudioClip* clip) {
    engine::AudioSource* s = playerEngineSource.get();
    if (!s) return;
    s->clip = clip;
    s->Play();
}

void AudioManager::QuitSound() {
    // The clip stays on the source, so GamePlaySound can start the same loop again.
    if (engine::AudioSource* s = playerEngineSource.get()) s->Stop();
}

void AudioManager::GamePlaySound() {
    if (engine::AudioSource* s = playerEngineSource.get()) s->Play();
}

// These shortcuts read their clip field at the moment of the click, so clips changed by UseClips
// are heard from the next one.
void AudioManager::ClickEvent() { OneTimeSound(menuClick); }
void AudioManager::CloseClickSound() { OneTimeSound(closeClick); }
void AudioManager::VisitClickSound() { OneTimeSound(visitClick); }
void AudioManager::RefuelClickSound() { OneTimeSound(refuelClick); }
void AudioManager::RepairClickSound() { OneTimeSound(repairClick); }
void AudioManager::ResourceOptionSound() { OneTimeSound(resourceOptionClick); }
void AudioManager::StationBayOptionSound() { OneTimeSound(stationBayOptionClick); }
void AudioManager::WholemapClickSound() { OneTimeSound(wholeMapClick); }
void AudioManager::BuyClickSound() { OneTimeSound(buyClick); }

// Clears the mute flags only; a source that was stopped stays stopped.
void AudioManager::ResetSoundAndMusic() {
    SetBackgroundMute(false);
    SetEffectsMute(false);
}

void AudioManager::SetBackgroundMute(bool mute) { Mute(background, mute); }

void AudioManager::SetEffectsMute(bool mute) {
    Mute(playerSource, mute);
    Mute(clickSource, mute);
    Mute(playerEngineSource, mute);
    Mute(lowFuelSource, mute);
}
