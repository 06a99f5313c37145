#pragma once
// The game's sound effects, synthesized: drilling, pickups, blasts, the
// engine loops, button clicks and the alarm. Each returns a mono float buffer
// normalised below full scale.

#include <string_view>

#include "art/Synth.h"

namespace art {

/// The buffer for a sound-effect clip name; empty for a name that is not an effect.
synth::Buffer SynthesizeEffect(std::string_view name);

}  // namespace art
