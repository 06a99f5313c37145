#pragma once
// Where pointer presses, releases and moves go after the input service has
// counted them as touches: the UI system, which routes each to the front-most
// control under the pointer. Positions are pixels of the screen, origin at the
// top-left corner, y growing downward (as DrawContext draws).

#include "engine/Math.h"

namespace engine {

class PointerSink {
  public:
    virtual ~PointerSink() = default;
    virtual void PointerDown(int pointerId, Vec2 pixel) = 0;
    virtual void PointerUp(int pointerId, Vec2 pixel) = 0;
    virtual void PointerMove(int pointerId, Vec2 pixel) = 0;
};

}  // namespace engine
