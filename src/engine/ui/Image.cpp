/*
 * Draws a picture or plain rectangle whole, in nine slices, or in part. Draw settles the colour
 * and the rectangle, then hands over by type; all but the radial fill end in DrawPart, which turns
 * a local rectangle into a screen quad, while the radial fill sends polygons. Local y runs up and
 * picture rows run down, so each path flips the vertical coordinate when it pairs the two.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Textures.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Draws the local rectangle `local` with the part `uv` of the picture.
void DrawPart(DrawContext& dc, const UiDrawState& state, const std::string& sprite, Rect uv,
              Rect local, Color c) {
    // Slices squeezed to nothing end here, such as the middle of a sliced image no wider than its
    // two borders.
    if (local.width <= 0 || local.height <= 0) return;
    const PixelQuad q = state.Quad(local);
    dc.DrawImage(sprite, uv, q.dst, c, q.degrees, q.pivot);
}

}  // namespace

void Image::setFillAmount(float amount) {
    // A NaN would pass through clamp, and then fail both the empty and the full test in
    // DrawFilled.
    fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Image::Draw(DrawContext& dc, const UiDrawState& state) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = DrawColor(state);
    if (c.a <= 0) return;
    // A sliced image takes the whole rectangle, since its border and not its overall shape is what
    // must stay unstretched.
    const Rect r = type == Type::Sliced ? rt->rect() : Fitted(rt->rect());
    switch (type) {
        case Type::Simple:
            DrawPart(dc, state, sprite, {0, 0, 1, 1}, r, c);
            break;
        case Type::Sliced:
            DrawSliced(dc, state, r, c);
            break;
        case Type::Filled:
            DrawFilled(dc, state, r, c);
            break;
    }
}

Rect Image::Fitted(Rect r) const {
    // engine::Image is the registry's picture, not this class. Until one is found ready there is
    // no shape to keep, and the full rectangle is used.
    const engine::Image* picture =
        preserveAspect && !sprite.empty() ? textures().FindReady(sprite) : nullptr;
    if (!picture || picture->width <= 0 || picture->height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    const float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    const RectTransform* rt = rectTransform();
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    // The rectangle is wider than the picture, so the height decides. A square picture in 100 x 50
    // becomes 50 x 50, and a centred pivot puts half of the spare 50 on its left.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
}

void Image::DrawSliced(DrawContext& dc, const UiDrawState& state, Rect r, Color c) {
    const engine::Image* picture = sprite.empty() ? nullptr : textures().FindReady(sprite);
    // With no picture at hand or no border there is nothing to slice, so it is drawn like a simple
    // image.
    if (!picture || sliceBorder <= 0 || picture->width <= 0 || picture->height <= 0) {
        DrawPart(dc, state, sprite, {0, 0, 1, 1}, r, c);
        return;
    }
    // The border shrinks on a rectangle too small for two of it.
    const float bx = std::min(sliceBorder, r.width / 2), by = std::min(sliceBorder, r.height / 2);
    // The cap of half the picture keeps the two border strips from crossing. A border of 12 on a
    // picture 48 wide gives 0.25, so on a rectangle 200 wide the middle 24 texture pixels stretch
    // over 176 units.
    const float ux = std::min(sliceBorder / static_cast<float>(picture->width), 0.5f);
    const float uy = std::min(sliceBorder / static_cast<float>(picture->height), 0.5f);
    const float xs[4] = {r.x, r.x + bx, r.xMax() - bx, r.xMax()};
    const float ys[4] = {r.y, r.y + by, r.yMax() - by, r.yMax()};  // bottom to top
    const float us[4] = {0, ux, 1 - ux, 1};
    const float vs[4] = {1, 1 - uy, uy, 0};  // picture rows run top to bottom
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Row 0 is the bottom one, where the picture's v is largest; v therefore starts at
            // vs[row + 1], the upper edge of the slice, and the height stays positive.
            DrawPart(dc, state, sprite,
                     {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]},
                     {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, c);
        }
    }
}

void Image::DrawFilled(DrawContext& dc, const UiDrawState& state, Rect r, Color c) {
    const float f = fillAmount_;
    if (f <= 0) return;
    if (f >= 1) {
        DrawPart(dc, state, sprite, {0, 0, 1, 1}, r, c);
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const bool fromRight = fillOrigin == 1;
            // The rectangle and the picture are cut by the same fraction from the same side, so
            // the fill uncovers the picture instead of squeezing it. At 0.25 from the right, the
            // last quarter shows u from 0.75 to 1.
            const Rect local{fromRight ? r.xMax() - r.width * f : r.x, r.y, r.width * f, r.height};
            DrawPart(dc, state, sprite, {fromRight ? 1 - f : 0, 0, f, 1}, local, c);
            break;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fillOrigin == 1;
            const Rect local{r.x, fromTop ? r.yMax() - r.height * f : r.y, r.width, r.height * f};
            // v is 0 at the picture's top, so a fill from the bottom begins at 1 - f.
            DrawPart(dc, state, sprite, {0, fromTop ? 0 : 1 - f, 1, f}, local, c);
            break;
        }
        case FillMethod::Radial360:
            DrawRadial(dc, state, r, c);
            break;
    }
}

void Image::DrawRadial(DrawContext& dc, const UiDrawState& state, Rect r, Color c) {
    // Angles are worked out on a square of half-side 1 around the centre and
    // stretched onto the rectangle; the sweep is cut into quarter turns at
    // most, each of which is a convex polygon.
    constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
    // Degrees counterclockwise from the right, indexed by fillOrigin: bottom, right, top, left. An
    // origin out of range takes the nearest valid one.
    const float startAngles[4] = {-90, 0, 90, 180};
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 360.f * fillAmount_ * (fillClockwise ? -1.f : 1.f);
    // Ordering the two ends lets one loop serve both directions. A clockwise quarter from the top
    // runs from 90 down to 0 and is drawn as 0 to 90.
    const float from = std::min(start, start + sweep), to = std::max(start, start + sweep);
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    auto edgePoint = [](float deg) {
        const float dx = std::cos(deg * kDeg), dy = std::sin(deg * kDeg);
        // Dividing by the larger part pushes the point from the circle out to the square's edge:
        // 45 degrees becomes (1, 1).
        const float t = 1.f / std::max(std::abs(dx), std::abs(dy));
        return Vec2{dx * t, dy * t};
    };
    for (float a0 = from; a0 < to; a0 += 90.f) {
        const float a1 = std::min(a0 + 90.f, to);
        std::vector<Vec2> square{{0, 0}, edgePoint(a0)};
        // Corners of the square (at 45 + 90k degrees) strictly inside the piece.
        for (float corner = std::ceil((a0 - 45.f) / 90.f) * 90.f + 45.f; corner < a1;
             corner += 90.f) {
            // A corner lying exactly on the start is already there as the edge point. For the
            // piece from 0 to 90 the points are the centre, (1, 0), the corner (1, 1) and (0, 1).
            if (corner > a0) square.push_back(edgePoint(corner));
        }
        square.push_back(edgePoint(a1));
        std::vector<Vec2> points, uvs;
        for (Vec2 n : square) {
            points.push_back(
                state.ToPixel({centre.x + n.x * r.width / 2, centre.y + n.y * r.height / 2}));
            uvs.push_back({(n.x + 1) / 2, (1 - n.y) / 2});
        }
        dc.DrawPolygon(sprite, points, uvs, c);
    }
}

}  // namespace engine::ui
