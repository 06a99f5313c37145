#pragma once
// An orthographic camera: it sees `orthographicSize` world units from its
// centre to the top edge of its view (the width follows the aspect ratio),
// centred on its object's position. A camera with a target texture draws into
// that texture (the minimap) instead of the screen; the UI and sprites show
// it by that name. The viewport's origin is the lower-left corner.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
    int depth = 0;                            // cameras draw in rising depth
    std::string targetTexture;                // empty: the screen
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers it draws (bit n = layer n)
    Rect viewport{0, 0, 1, 1};                // part of its target, in fractions
    bool clearColor = true;
    /// A camera with a target texture keeps its picture between redraws (a
    /// minimap, a map view): it draws on its first frame, then once every
    /// `redrawInterval` frames of the scene, and, with `redrawWhenMoved`, on any frame its
    /// view has moved or zoomed since the last picture. 1 redraws every frame.
    int redrawInterval = 1;
    bool redrawWhenMoved = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
