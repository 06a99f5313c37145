/*
 * Turns a clip name into audio and keeps each result in one cache shared by the whole process.
 * Clip checks the name, then returns the cached clip or has SynthesizeClip make it; SynthesizeClip
 * stores nothing itself. Both accept only names listed in kClipNames.
 */
#include "art/Clips.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "art/ClipNames.h"
#include "art/Music.h"
#include "art/SoundEffects.h"
#include "engine/Log.h"

namespace art {

namespace {

const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const ClipName& c : kClipNames) names.emplace_back(c.name);
    return names;
}();

bool Known(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace

engine::AudioClip SynthesizeClip(std::string_view name) {
    if (!Known(name)) return {};
    const std::string n(name);
    StereoBuffer tune = SynthesizeTune(name);
    // An empty left channel means the name is not a tune, and the effects are asked next.
    if (!tune.left.empty()) return synth::ToStereoClip(n, tune.left, tune.right);
    return synth::ToClip(n, SynthesizeEffect(name));
}

const engine::AudioClip& Clip(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<engine::AudioClip>, std::less<>> cache;
    static const engine::AudioClip empty;
    if (!Known(name)) {
        engine::log::WarningOnce("art.clip." + std::string(name),
                                 "art: no sound clip named \"" + std::string(name) + "\"");
        return empty;
    }
    // Held during synthesis too, so threads asking for the same clip make it only once. Entries
    // are never removed, which keeps returned references valid after the lock is released.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache
                 .emplace(std::string(name),
                          std::make_unique<engine::AudioClip>(SynthesizeClip(name)))
                 .first;
    return *it->second;
}

const std::vector<std::string>& ClipNames() { return kNames; }

bool ClipLoops(std::string_view name) {
    return std::any_of(kClipNames.begin(), kClipNames.end(),
                       [name](const ClipName& c) { return c.name == name && c.loops; });
}

}  // namespace art
