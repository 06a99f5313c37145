/*
 * Builds shapes as closures that take a pixel position and return a signed distance. The
 * primitives capture their geometry by value, and the combinators take ownership of the shapes
 * passed in, so a finished Sdf depends on no outside object. Combining shapes nests closures, and
 * a sample runs from the outermost call down to the primitives.
 */
#include "art/Sdf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art::sdf {

using engine::Vec2;

Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        const float k = std::hypot(nx, ny);
        // At the centre the gradient length would be 0/0, so the smaller radius is returned
        // directly, as a negative distance.
        if (k < 1e-6f) return -std::min(rx, ry);
        // First-order correction by the gradient length keeps the edge width even.
        const float gx = nx / rx, gy = ny / ry;
        const float g = std::hypot(gx, gy) / k;
        return (k - 1.f) / std::max(g, 1e-6f);
    };
}

// The corner radius is taken off the half sizes and given back at the end, so the outer size stays
// hw by hh. With hw 10 and radius 2, a point 13 right of the centre gives qx 5 and distance 3.
Sdf Box(float cx, float cy, float hw, float hh, float radius) {
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hw + radius;
        const float qy = std::abs(y - cy) - hh + radius;
        const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
        return outside + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Sdf Capsule(Vec2 a, Vec2 b, float r) {
    return [=](float x, float y) {
        const float px = x - a.x, py = y - a.y;
        const float bx = b.x - a.x, by = b.y - a.y;
        const float len2 = bx * bx + by * by;
        const float h = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.f, 1.f) : 0.f;
        return std::hypot(px - bx * h, py - by * h) - r;
    };
}

Sdf Polygon(std::vector<Vec2> pts) {
    return [pts = std::move(pts)](float x, float y) {
        const std::size_t n = pts.size();
        // Fewer than three points enclose nothing, so the whole plane counts as far outside.
        if (n < 3) return 1e9f;
        float best = 1e18f;
        bool inside = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 a = pts[j], b = pts[i];
            const float ex = b.x - a.x, ey = b.y - a.y;
            const float wx = x - a.x, wy = y - a.y;
            const float len2 = ex * ex + ey * ey;
            const float h = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0.f;
            const float dx = wx - ex * h, dy = wy - ey * h;
            best = std::min(best, dx * dx + dy * dy);
            // Even-odd test: an edge flips the flag when it crosses the sample's row to the right
            // of it. The first condition also rules out horizontal edges, so ey is never zero in
            // the division.
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
        }
        const float d = std::sqrt(best);
        return inside ? -d : d;
    };
}

Sdf RegularPolygon(float cx, float cy, float r, int n, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = rotation + 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(pts));
}

Sdf Ring(float cx, float cy, float r, float thickness) {
    return [=](float x, float y) {
        return std::abs(std::hypot(x - cx, y - cy) - r) - thickness * 0.5f;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::min(a(x, y), b(x, y));
    };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
}

Sdf Subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        // Negating b swaps its inside and outside, which leaves the part of a not covered by b.
        return std::max(a(x, y), -b(x, y));
    };
}

Sdf Rotate(Sdf s, float cx, float cy, float angle) {
    const float c = std::cos(angle), sn = std::sin(angle);
    return [s = std::move(s), cx, cy, c, sn](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // The sample is turned backwards, which turns the shape forwards. At a quarter turn, a
        // sample 5 below the centre reads the shape 5 to its right.
        return s(cx + dx * c + dy * sn, cy - dx * sn + dy * c);
    };
}

Sdf Translate(Sdf s, float dx, float dy) {
    return [s = std::move(s), dx, dy](float x, float y) { return s(x - dx, y - dy); };
}

}  // namespace art::sdf
