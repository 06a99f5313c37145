#pragma once
// Every sound of the game by name, in memory. The synthesized clips are
// registered here at start-up; sources are given clips looked up here. A clip
// stays at its address for the life of the registry (re-adding a name
// replaces the samples in place), so a playing voice never loses it.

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
    /// nullptr for a name never registered: a source given it plays nothing.
    const AudioClip* Find(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

/// The registry of this run (one per process).
AudioClips& audioClips();

}  // namespace engine
