#pragma once
// A picture as the bytes of a PNG file (8-bit RGBA, stored without
// compression: the files are small and written once), readable by any
// image program.

#include <cstdint>
#include <vector>

#include "engine/Image.h"

namespace engine {

/// The PNG file of `image`; an empty image gives an empty vector.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace engine
