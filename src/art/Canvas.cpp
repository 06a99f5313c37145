/*
 * Rasterises distance functions into an image, sampling each shape at pixel centres, with
 * distances negative inside. Draw, Halo and Shadow limit their loops with Clip and turn distance
 * into coverage. Draw, Halo and Each then composite through Blend, while Glow, Shadow and Clear
 * write the bytes themselves. Colour is stored with straight alpha, not premultiplied. Every call
 * works on what earlier calls left in the image, so the order of drawing matters.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {
// Clamping comes before the cast, so overshooting colours saturate and do not wrap. Rounding lets
// a byte divided by 255 come back as the same byte.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.f)); }
}  // namespace

Paint Solid(Color fill, Color outline, float outlineWidth) {
    Paint p;
    p.fill = fill;
    p.outline = outline;
    p.outlineWidth = outlineWidth;
    return p;
}

// `top` and `bottom` are image rows, not offsets within the shape.
Paint Styled(Color fill, float top, float bottom, float outlineWidth, float bevel) {
    Paint p;
    p.fill = fill;
    p.outline = OutlineOf(fill);
    p.outlineWidth = outlineWidth;
    p.bevel = bevel;
    p.gradient = 0.22f;
    p.gradientTop = top;
    p.gradientBottom = bottom;
    return p;
}

// Empty bounds stand for the whole image, so that test must come before the cut. Bounds wholly
// outside come out empty and the caller's loops do nothing; clipping such a result again would
// select the whole image.
Bounds Canvas::Clip(Bounds b) const {
    if (b.empty()) return {0, 0, image_.width, image_.height};
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, image_.width),
            std::min(b.y1, image_.height)};
}

// Source-over compositing for straight alpha. Dividing by the resulting alpha undoes the
// weighting: half-opaque white over half-opaque black gives alpha 0.75 and a grey of 0.5 / 0.75,
// about 0.67. Over a clear pixel the old colour has no weight.
void Canvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const float sa = Clamp01(c.a * coverage);
    if (sa <= 0) return;
    std::uint8_t* p = image_.pixel(x, y);
    const float da = p[3] / 255.f;
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const auto channel = [&](float s, std::uint8_t d) {
        return (s * sa + d / 255.f * da * (1 - sa)) / oa;
    };
    p[0] = ToByte(channel(c.r, p[0]));
    p[1] = ToByte(channel(c.g, p[1]));
    p[2] = ToByte(channel(c.b, p[2]));
    p[3] = ToByte(oa);
}

// Each channel gains c * (1 - p) * t, so light never darkens and levels off at white: 0.5 lit by
// 0.8 at full strength becomes 0.9. Alpha rises towards 1 by the same t, which makes the glow
// visible on clear pixels too.
void Canvas::Glow(int x, int y, Color c, float amount) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    std::uint8_t* p = image_.pixel(x, y);
    const float t = Clamp01(c.a * amount);
    p[0] = ToByte(p[0] / 255.f + (c.r - p[0] / 255.f * c.r) * t);
    p[1] = ToByte(p[1] / 255.f + (c.g - p[1] / 255.f * c.g) * t);
    p[2] = ToByte(p[2] / 255.f + (c.b - p[2] / 255.f * c.b) * t);
    p[3] = ToByte(p[3] / 255.f + (1 - p[3] / 255.f) * t);
}

void Canvas::Draw(const Sdf& shape, const Paint& paint, Bounds bounds) {
    const Bounds b = Clip(bounds);
    const float ow = paint.outlineWidth;
    // The vector has length 1 and y grows downwards, so its product with a unit normal stays
    // between -1 and 1.
    const float lx = -0.6f, ly = -0.8f;  // light from the top left
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = shape(px, py);
            // A ramp one pixel wide centred on the outline's outer edge: with an outline of 2, a
            // distance of 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
            const float cover = Clamp01(0.5f - (d - ow));
            if (cover <= 0) continue;
            Color fill = paint.shader ? paint.shader(px, py, -d) : paint.fill;
            if (paint.gradient != 0 && paint.gradientBottom > paint.gradientTop) {
                const float t =
                    (py - paint.gradientTop) / (paint.gradientBottom - paint.gradientTop);
                // The shade amount runs from +gradient at the top through 0 in the middle to
                // -gradient at the bottom.
                fill = Shade(fill, paint.gradient * (0.5f - Clamp01(t)) * 2.f);
            }
            // Only the band near the edge pays for four more shape samples. Their central
            // differences give the direction in which distance grows, which is the outward normal.
            if (paint.bevel > 0 && -d < paint.bevel && d < 0.5f) {
                const float e = 0.75f;
                const float gx = shape(px + e, py) - shape(px - e, py);
                const float gy = shape(px, py + e) - shape(px, py - e);
                const float gl = std::hypot(gx, gy);
                // Where the distance is flat there is no normal, and the division would be by
                // zero.
                if (gl > 1e-6f) {
                    // The outward normal facing the light means a lit rim.
                    const float facing = (gx * lx + gy * ly) / gl;
                    const float rim = 1.f - Clamp01(-d / paint.bevel);
                    fill = Shade(fill, facing * paint.bevelStrength * rim);
                }
            }
            Color c = fill;
            // Outline and fill become one colour and are blended once; two separate blends would
            // let the background show along the soft edge between them.
            if (ow > 0) {
                const float inner = Clamp01(0.5f - d);
                c = Mix(paint.outline, fill, inner);
                c.a = paint.outline.a + (fill.a - paint.outline.a) * inner;
            }
            Blend(x, y, c, cover);
        }
    }
}

void Canvas::Halo(const Sdf& shape, Color c, float radius, Bounds bounds) {
    const Bounds b = Clip(bounds);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const float d = shape(x + 0.5f, y + 0.5f);
            if (d >= radius) continue;
            // Squared below, so the halo drops quickly: halfway to `radius` a quarter of the
            // strength is left.
            const float t = d <= 0 ? 1.f : 1.f - d / radius;
            Blend(x, y, c, t * t);
        }
    }
}

void Canvas::Shadow(const Sdf& shape, float amount, float softness, Bounds bounds) {
    const Bounds b = Clip(bounds);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const float d = shape(x + 0.5f, y + 0.5f);
            // With a softness of 4 the shadow is full 2 pixels inside the edge, half at the edge
            // and gone 2 pixels outside. The minimum of 0.5 prevents a division by zero.
            const float t = Clamp01(0.5f - d / std::max(softness, 0.5f));
            if (t <= 0) continue;
            std::uint8_t* p = image_.pixel(x, y);
            // Alpha is kept, so clear pixels have nothing to darken.
            if (p[3] == 0) continue;
            const float k = 1.f - amount * t;
            for (int i = 0; i < 3; ++i) p[i] = ToByte(p[i] / 255.f * k);
        }
    }
}

void Canvas::Each(const std::function<Color(int x, int y)>& fn) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) Blend(x, y, fn(x, y));
}

void Canvas::OutlineAll(Color c, float width) {
    const int w = image_.width, h = image_.height;
    // The loop below writes outline into the image, so it must read alpha from this copy;
    // otherwise fresh outline would count as drawing and spread further.
    std::vector<float> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y) * w + x] = image_.pixel(x, y)[3] / 255.f;
    const int r = static_cast<int>(std::ceil(width));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    const float dist = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    // For a width of 2, neighbours up to 1.5 pixels away count fully, those at 2
                    // count half and those at 2.5 not at all.
                    const float reach = Clamp01(width + 0.5f - dist);
                    best = std::max(best, alpha[static_cast<std::size_t>(sy) * w + sx] * reach);
                }
            }
            const float own = alpha[static_cast<std::size_t>(y) * w + x];
            if (best <= own) continue;
            // Put the outline behind the pixel: blend the pixel over the outline colour.
            std::uint8_t* p = image_.pixel(x, y);
            const Color front = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, own};
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(best * c.a);
            Blend(x, y, front);
        }
    }
}

// Replaces pixels, alpha included, where Blend with a transparent colour would change nothing.
void Canvas::Clear(Color c) {
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            std::uint8_t* p = image_.pixel(x, y);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    }
}

}  // namespace art
