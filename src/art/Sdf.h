#pragma once
// Shapes as signed distance functions in pixel units (negative inside, y down).
// The canvas turns them into anti-aliased, outlined and shaded sprites.

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace art {

using Sdf = std::function<float(float x, float y)>;

namespace sdf {

Sdf Circle(float cx, float cy, float r);
/// Ellipse with radii rx, ry (distance approximate, exact on the axes).
Sdf Ellipse(float cx, float cy, float rx, float ry);
/// Box with centre, half sizes and corner radius.
Sdf Box(float cx, float cy, float hw, float hh, float radius = 0);
/// Segment from a to b, thickened to radius r (a capsule).
Sdf Capsule(engine::Vec2 a, engine::Vec2 b, float r);
/// Closed polygon in either winding.
Sdf Polygon(std::vector<engine::Vec2> points);
/// Regular polygon with n corners, the first at angle `rotation` (radians, 0 = right).
Sdf RegularPolygon(float cx, float cy, float r, int n, float rotation);
/// Band of width `thickness` centred on a circle of radius r.
Sdf Ring(float cx, float cy, float r, float thickness);

Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
/// The shape turned by `angle` radians (clockwise on screen) about (cx, cy).
Sdf Rotate(Sdf s, float cx, float cy, float angle);
/// The shape moved by (dx, dy).
Sdf Translate(Sdf s, float dx, float dy);

}  // namespace sdf
}  // namespace art
