#pragma once
// The catalogue of every sound of the game, synthesized on first use and kept
// for the life of the program. Clip names are the ones the sound manager's
// table uses (`drilling`, `mainSound`, ...), plus `lowFuelAlarm`, the warning
// loop of the overheating alarm source.
//
// Tunes (`beforeLoadGameSound` for the menu and loading, `mainSound` in the mine,
// `mazeSound` in the maze) are stereo and loop seamlessly; so do the three engine
// clips and the alarm (mono). Every other clip is a mono one-shot.

#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace art {

/// The clip of that name, synthesized on first use. An unknown name is logged once and
/// gives an empty clip (which plays nothing).
const engine::AudioClip& Clip(std::string_view name);

/// Synthesizes the clip afresh, bypassing the cache (empty for an unknown name).
engine::AudioClip SynthesizeClip(std::string_view name);

/// Every clip name, the tunes first.
const std::vector<std::string>& ClipNames();

/// Whether the clip is made to loop (its end runs into its start without a click).
bool ClipLoops(std::string_view name);

}  // namespace art
