#pragma once
// The three looping tunes: the menu's (`beforeLoadGameSound`), the mine's
// (`mainSound`) and the maze's (`mazeSound`). Notes are written into a
// circular buffer, so a note ringing past the end of the loop sounds again at
// its start and the loop has no seam.

#include <string_view>

#include "art/Synth.h"

namespace art {

struct StereoBuffer {
    synth::Buffer left, right;
};

/// The tune for a clip name; empty buffers for a name that is not a tune.
StereoBuffer SynthesizeTune(std::string_view name);

}  // namespace art
