#pragma once
// The 2D maths of the UI: an affine map from an element's local space (origin
// at its pivot, y up, canvas units) to the canvas (origin at the screen's
// lower-left corner), and what a graphic needs to know to draw itself in
// screen pixels (origin at the top-left corner, y down).

#include <cmath>
#include <numbers>

#include "engine/Math.h"

namespace engine::ui {

/// p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The map that does `inner` first, then this one.
    Affine2 operator*(const Affine2& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    /// The inverse map; a flattened map (a scale of 0) gives the identity, so
    /// that a point tested against a collapsed element lands nowhere useful
    /// rather than at infinity.
    Affine2 Inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {1, 0, 0, 1, -1e9f, -1e9f};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// Translation, then a turn of `degrees` counter-clockwise, then a scale.
    static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
        const float r = degrees * std::numbers::pi_v<float> / 180.f;
        const float cs = degrees == 0 ? 1.f : std::cos(r), sn = degrees == 0 ? 0.f : std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    float ScaleX() const { return std::hypot(a, b); }
    float ScaleY() const { return std::hypot(c, d); }
    /// Counter-clockwise turn of the x axis, in degrees.
    float Degrees() const {
        return (b == 0 && a >= 0) ? 0.f : std::atan2(b, a) * 180.f / std::numbers::pi_v<float>;
    }
};

/// A local rectangle as the draw calls want it: the unturned pixel rectangle,
/// the clockwise turn on screen and the point it turns about (pixels from the
/// rectangle's top-left corner).
struct PixelQuad {
    Rect dst;
    float degrees = 0;
    Vec2 pivot;
};

/// Where an element draws: its local-to-canvas map, the canvas's pixels per
/// canvas unit, the screen height (to flip y) and the opacity of the canvas
/// groups above it.
struct UiDrawState {
    Affine2 toCanvas;
    float pixelsPerUnit = 1;
    float screenHeight = 0;
    float alpha = 1;

    Vec2 ToPixel(Vec2 local) const {
        const Vec2 c = toCanvas.Apply(local);
        return {c.x * pixelsPerUnit, screenHeight - c.y * pixelsPerUnit};
    }
    /// The pixel size of one local unit along x and y.
    Vec2 PixelScale() const {
        return {toCanvas.ScaleX() * pixelsPerUnit, toCanvas.ScaleY() * pixelsPerUnit};
    }
    PixelQuad Quad(Rect local) const {
        const Vec2 p = ToPixel({0, 0});
        const Vec2 s = PixelScale();
        const float left = local.x * s.x, top = -local.yMax() * s.y;
        return {{p.x + left, p.y + top, local.width * s.x, local.height * s.y},
                -toCanvas.Degrees(),
                {-left, -top}};
    }
};

}  // namespace engine::ui
