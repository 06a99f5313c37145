#pragma once
// Every sound of the game by name, in memory. The synthesized clips are
// registered here at start-up; sources are given clips looked up here. A clip
// stays at its address for the life of the registry (re-adding a name
// replaces the samples in place), so a playing voice never loses it.
//
// Most clips are still being synthesized on the worker threads when they are
// registered: a source holds the clip from the start and the samples arrive in
// it before the source first plays it. Only the main thread uses the registry.

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

class AudioClips {
  public:
    /// Registers the clip under its own name.
    void Add(AudioClip clip);
    /// Registers a clip still being synthesized under `name`: Find gives it at
    /// once (empty), Await fills it in.
    void AddLater(const std::string& name, std::future<AudioClip> clip);
    /// Waits, where the clip is still being synthesized, until its samples are
    /// in; a clip with nothing pending is left as it is. Sources call it (or
    /// Ready) before they start a voice, so no voice ever sees the samples change.
    void Await(const AudioClip& clip);
    /// Whether the clip's samples are in, taking them in if they have just
    /// been made; never waits.
    bool Ready(const AudioClip& clip);
    /// nullptr for a name never registered: a source given it plays nothing.
    const AudioClip* Find(std::string_view name) const;
    std::vector<std::string> names() const;
    /// Forgets every clip, the ones still being synthesized too. Only while no
    /// source holds a clip of the registry (no scene is alive).
    void Reset();

  private:
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::map<std::string, std::future<AudioClip>, std::less<>> pending_;
};

/// The registry of this run (one per process; tests may reset it).
AudioClips& audioClips();

}  // namespace engine
