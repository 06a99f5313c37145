#pragma once
// Draws into an engine::Image: anti-aliased shapes given as distance functions,
// with the house style of the game's art — a dark outline, a soft top-to-bottom
// gradient and a bevel lit from the top left.

#include <functional>

#include "art/Palette.h"
#include "art/Sdf.h"
#include "engine/Image.h"

namespace art {

/// How a shape is filled. Widths are in pixels.
struct Paint {
    Color fill;
    /// Outline drawn outside the shape's edge; width 0 for none.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;
    /// Rim inside the edge that catches the light (top left) or falls in shadow.
    float bevel = 0;
    float bevelStrength = 0.4f;
    /// Lightens the top and darkens the bottom of the area [gradientTop, gradientBottom].
    float gradient = 0;
    float gradientTop = 0, gradientBottom = 0;
    /// When set, replaces `fill` per pixel (x, y, distance inside the edge).
    std::function<Color(float x, float y, float d)> shader;
};

/// A flat fill, optionally outlined.
Paint Solid(Color fill, Color outline = {0, 0, 0, 0}, float outlineWidth = 0);

/// A paint with an outline of the fill's own dark tone, a bevel and a gradient over [top, bottom].
Paint Styled(Color fill, float top, float bottom, float outlineWidth = 2.f, float bevel = 3.f);

/// Pixel bounds to visit; the whole image when empty.
struct Bounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

class Canvas {
  public:
    explicit Canvas(engine::Image& image) : image_(image) {}

    int width() const { return image_.width; }
    int height() const { return image_.height; }

    /// Composites `c` over the pixel with the given coverage (0..1); outside the image: nothing.
    void Blend(int x, int y, Color c, float coverage = 1.f);
    /// Adds light: the pixel moves towards `c` by its alpha times `amount`, keeping opacity.
    void Glow(int x, int y, Color c, float amount);

    void Draw(const Sdf& shape, const Paint& paint, Bounds bounds = {});
    /// A soft halo: `c` fading from the shape's edge out to `radius` pixels.
    void Halo(const Sdf& shape, Color c, float radius, Bounds bounds = {});
    /// Darkens what is already drawn inside the shape (a soft drop shadow or crevice).
    void Shadow(const Sdf& shape, float amount, float softness, Bounds bounds = {});

    /// Calls `fn` for every pixel and composites the colour it returns.
    void Each(const std::function<Color(int x, int y)>& fn);

    /// Adds a dark outline of `width` pixels around everything drawn so far (by alpha).
    void OutlineAll(Color c, float width);

    void Clear(Color c);

  private:
    Bounds Clip(Bounds b) const;
    engine::Image& image_;
};

}  // namespace art
