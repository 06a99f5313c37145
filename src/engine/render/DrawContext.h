#pragma once
// What the renderers of the world and of the UI draw with: a target of pixels
// (a window, an off-screen surface, a render texture), origin at its top-left
// corner, y growing downward. Rects here are pixel rectangles: x, y is the
// top-left corner. The SDL backend implements it; tests use a recording fake.

#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class DrawContext {
  public:
    virtual ~DrawContext() = default;

    /// Size of the target in pixels.
    virtual Vec2 targetSize() const = 0;

    /// Draws the part `uv` of a texture (fractions of it; beyond 0..1 repeats
    /// it, for tiling and scrolling; a negative width or height mirrors it) into
    /// `dst`, tinted, turned by `degrees` clockwise about `pivot` (pixels from
    /// dst's top-left corner). An unknown texture name draws a plain quad of the
    /// tint. A render texture (a camera's target) is drawn by its name too.
    virtual void DrawImage(const std::string& texture, Rect uv, Rect dst, Color tint,
                           float degrees = 0, Vec2 pivot = {}) = 0;

    /// A filled convex polygon (the radial fill of a dial), textured by the
    /// texture coordinates given per point (same count as `points`).
    virtual void DrawPolygon(const std::string& texture, std::span<const Vec2> points,
                             std::span<const Vec2> uvs, Color tint) = 0;

    virtual void FillRect(Rect dst, Color color) = 0;

    /// Width and height of one line of UTF-8 text.
    virtual Vec2 MeasureText(std::string_view utf8, int fontSize, bool bold) = 0;
    /// One line of UTF-8 text with its top-left corner at `topLeft`.
    virtual void DrawText(std::string_view utf8, Vec2 topLeft, int fontSize, bool bold,
                          Color color) = 0;

    /// Drawing is limited to the intersection of the pushed rectangles.
    virtual void PushClip(Rect r) = 0;
    virtual void PopClip() = 0;

    /// Sends what follows to the render texture of that name (empty: back to
    /// the main target); targetSize() then gives its size. Returns false, and
    /// drawing stays where it was, if this context has no render textures.
    virtual bool SetRenderTarget(const std::string& name) { return name.empty(); }
    /// Sets every pixel inside the clip to `color`, replacing what was there.
    virtual void Clear(Color color) { FillRect({0, 0, targetSize().x, targetSize().y}, color); }

    /// While covered, what is drawn will be hidden in whole by an opaque
    /// picture drawn later in the frame (a loading screen): a context may
    /// leave it out of the picture, and make only what it needs to draw it
    /// later (uploaded pictures, text lines), a little each frame, so that the
    /// frame that takes the cover away finds them made.
    virtual void SetCovered(bool covered) { (void)covered; }
    /// While covered, whether this frame's time for covered work is used up:
    /// a caller leaves out its own work for what is covered too (measuring
    /// the lines of a text).
    virtual bool CoveredTimeSpent() const { return false; }
};

}  // namespace engine
