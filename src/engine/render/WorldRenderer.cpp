/*
 * Turns the cameras and sprites of a scene into draw calls. For each camera Render selects the
 * target, works out the viewport in pixels and the view in world units, asks whether a new picture
 * is due, then culls and draws what is left. The two rectangles travel together from there on:
 * their ratio is the scale, and world y runs up while target y runs down, so each conversion flips
 * it. Stats and the list of visible sprites are refilled by each Render; the record of kept
 * pictures lasts from frame to frame.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CellGridRenderer.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// The viewport is in fractions of the target, counted from the bottom. On an 800 x 600 target a
// viewport of y 0.5 and height 0.5 is the top half: y = (1 - 0.5 - 0.5) * 600 = 0, 300 pixels
// high.
Rect WorldRenderer::ViewportPixels(const Camera& camera, Vec2 targetSize) {
    const Rect v = camera.viewport;
    return {v.x * targetSize.x, (1 - v.y - v.height) * targetSize.y, v.width * targetSize.x,
            v.height * targetSize.y};
}

const Camera* WorldRenderer::ScreenCamera(const Scene& scene) {
    RenderWorld* world = RenderWorld::Find(scene);
    if (!world) return nullptr;
    const Camera* found = nullptr;
    // The cameras come in rising depth, so the last match is the one drawn on top.
    for (const Camera* c : world->SortedCameras()) {
        if (c->targetTexture.empty()) found = c;
    }
    return found;
}

Rect WorldRenderer::ViewOf(const Camera& camera, Vec2 targetSize) {
    const Rect px = ViewportPixels(camera, targetSize);
    // orthographicSize is half the height of the view, and the width follows the viewport's shape.
    // A size of 5 on 800 x 600 pixels sees 10 units by about 13.3. A viewport without height
    // counts as square, which avoids dividing by zero.
    const float aspect = px.height > 0 ? px.width / px.height : 1.f;
    const float halfH = camera.orthographicSize;
    const float halfW = halfH * aspect;
    const Vec3 c = camera.gameObject().transform().position();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

std::size_t WorldRenderer::Cull(Scene& scene, const Camera& camera, Vec2 targetSize,
                                std::vector<SpriteRenderer*>& out) {
    RenderWorld* world = RenderWorld::Find(scene);
    if (!world) return 0;
    return world->Query(ViewOf(camera, targetSize), camera.cullingMask, out);
}

bool WorldRenderer::DueToDraw(const Camera& camera, std::int64_t frame, Rect view,
                              Vec2 targetSize) {
    // Cameras on the screen draw on each frame and leave no record in pictures_.
    if (camera.targetTexture.empty() || camera.redrawInterval <= 1) return true;
    const ObjectId id = camera.gameObject().id();
    auto it = pictures_.find(id);
    // With an interval of 3, a picture drawn on frame 10 is kept on 11 and 12 and redrawn on 13. A
    // first draw, a resized target or, if the camera asks for it, a changed view does not wait for
    // that.
    const bool due = it == pictures_.end() || frame - it->second.frame >= camera.redrawInterval ||
                     it->second.size != targetSize ||  // a new texture: nothing kept
                     (camera.redrawWhenMoved && it->second.view != view);
    // Recorded only when due; writing it on each call would restart the interval and the picture
    // would never age.
    if (due) pictures_[id] = {frame, view, targetSize};
    return due;
}

void WorldRenderer::Render(Scene& scene, DrawContext& draw) {
    stats_ = {};
    RenderWorld* world = RenderWorld::Find(scene);
    if (!world) return;
    for (Camera* camera : world->SortedCameras()) {
        // The target must be set before its size is read, since the viewport and the view depend
        // on that size.
        if (!draw.SetRenderTarget(camera->targetTexture)) continue;  // no render textures here
        const Vec2 size = draw.targetSize();
        const Rect pixels = ViewportPixels(*camera, size);
        const Rect view = ViewOf(*camera, size);
        // Asked before anything is cleared or counted, so a skipped camera leaves its texture
        // untouched.
        if (!DueToDraw(*camera, scene.clock().frameCount, view, size))
            continue;  // its texture keeps the last picture
        ++stats_.cameras;
        draw.PushClip(pixels);
        if (camera->clearColor) draw.Clear(camera->backgroundColor);
        visible_.clear();
        stats_.examined += Cull(scene, *camera, size, visible_);
        for (const SpriteRenderer* sprite : visible_) {
            if (const CellGridRenderer* grid = sprite->cellGrid()) {
                DrawCells(draw, *grid, view, pixels);
            } else {
                DrawSprite(draw, *sprite, view, pixels);
            }
        }
        // A cell grid counts as one sprite here, however many cells it draws.
        stats_.drawn += visible_.size();
        draw.PopClip();
    }
    // The last camera may have selected a texture, even one it then did not draw into.
    draw.SetRenderTarget("");
}

void WorldRenderer::DrawSprite(DrawContext& draw, const SpriteRenderer& sprite, Rect view,
                               Rect pixels) {
    const Transform& t = sprite.gameObject().transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    const float ppu = pixels.width / view.width;  // pixels per world unit
    // Only the magnitude of the scale sets the size; its sign becomes mirroring below.
    const float w = std::abs(sprite.size.x * s.x) * ppu;
    const float h = std::abs(sprite.size.y * s.y) * ppu;
    if (w <= 0 || h <= 0) return;
    // A negative scale and a flip cancel each other out.
    const bool mirrorX = (s.x < 0) != sprite.flipX;
    const bool mirrorY = (s.y < 0) != sprite.flipY;
    // The pivot mirrors with a negative scale: the picture turns over about its position.
    const float pivotX = s.x < 0 ? 1 - sprite.pivot.x : sprite.pivot.x;
    // A flip alone turns the picture within its box and leaves the pivot where it is. With a pivot
    // of 0.25, a negative scale gives 0.75.
    const float pivotY = s.y < 0 ? 1 - sprite.pivot.y : sprite.pivot.y;
    // The pivot in pixels from the box's top left corner, hence the turned y. It both places the
    // box and serves as the centre of rotation.
    const Vec2 pivotPx{pivotX * w, (1 - pivotY) * h};
    const Vec2 at{pixels.x + (p.x - view.x) * ppu, pixels.y + (view.yMax() - p.y) * ppu};
    const Rect dst{at.x - pivotPx.x, at.y - pivotPx.y, w, h};

    Rect uv{0, 0, 1, 1};
    const std::string* texture = &sprite.sprite;
    Color tint = sprite.color;
    // A material replaces the sprite's own picture, while the two colours multiply.
    if (sprite.material) {
        const Material& m = *sprite.material;
        texture = &m.texture;
        tint = Multiply(tint, m.color);
        // Texture offsets count upward, as the world does; the target's rows run downward.
        uv = {m.mainTextureOffset.x, 1 - m.mainTextureOffset.y - m.mainTextureScale.y,
              m.mainTextureScale.x, m.mainTextureScale.y};
    }
    // Mirroring starts at the far edge and runs back: {0, 0, 1, 1} becomes {1, 0, -1, 1}.
    if (mirrorX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (mirrorY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    // World angles turn counter-clockwise; on the target, y runs down, so they turn clockwise
    // negated.
    draw.DrawImage(*texture, uv, dst, tint, -t.rotationZ(), pivotPx);
}

void WorldRenderer::DrawCells(DrawContext& draw, const CellGridRenderer& grid, Rect view,
                              Rect pixels) {
    const float d = grid.spacing(), size = grid.cellSize();
    if (d <= 0 || size <= 0 || grid.columns() == 0 || grid.rows() == 0) return;
    // The position is the centre of cell (0, 0); columns go right from it and rows go down. Only
    // the position of the transform is used here, not its rotation or scale.
    const Vec3 p = grid.gameObject().transform().position();
    const float half = size / 2;
    // The columns and rows that may reach into the view; each cell is then
    // culled by its box as a sprite's is, so that the same cells are drawn.
    const int c0 = std::max(0, static_cast<int>(std::floor((view.x - half - p.x) / d)));
    const int c1 =
        std::min(grid.columns() - 1, static_cast<int>(std::ceil((view.xMax() + half - p.x) / d)));
    const int r0 = std::max(0, static_cast<int>(std::floor((p.y - view.yMax() - half) / d)));
    const int r1 =
        std::min(grid.rows() - 1, static_cast<int>(std::ceil((p.y - view.y + half) / d)));
    const float ppu = pixels.width / view.width;
    const float w = size * ppu;
    for (int r = r0; r <= r1; ++r) {
        const float y = p.y - static_cast<float>(r) * d;
        const float bottom = y - half;
        // Strict on both sides: a row that merely touches the edge of the view is left out.
        if (!(bottom < view.yMax() && bottom + size > view.y)) continue;
        const float top = pixels.y + (view.yMax() - y) * ppu - 0.5f * w;
        for (int c = c0; c <= c1; ++c) {
            const float x = p.x + static_cast<float>(c) * d;
            const float left = x - half;
            if (!(left < view.xMax() && left + size > view.x)) continue;
            const Color color = grid.color(c, r);
            if (color.a <= 0) continue;
            const Rect dst{pixels.x + (x - view.x) * ppu - 0.5f * w, top, w, w};
            if (const std::string* name = grid.pictureName(c, r)) {
                draw.DrawImage(*name, {0, 0, 1, 1}, dst, color, 0, {0.5f * w, 0.5f * w});
            } else {
                draw.FillRect(dst, color);
            }
        }
    }
}

}  // namespace engine
