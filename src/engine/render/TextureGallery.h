#pragma once
// A page of every picture in the texture registry, drawn in a grid with its
// name under it, on a checkerboard that shows what is see-through. Used to
// look over the game's art (--gallery); Left and Right turn the pages.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class DrawContext;

class TextureGallery {
  public:
    static constexpr float kCell = 128;  // pixels per picture, its name included

    /// Draws the current page inside `area` (pixels from the top-left).
    void Draw(DrawContext& draw, Rect area);

    int page() const { return page_; }
    /// Moves by `delta` pages, staying within the pages the last Draw had.
    void Turn(int delta);
    int pageCount() const { return pages_; }

  private:
    int page_ = 0;
    int pages_ = 1;
};

}  // namespace engine
