/*
 * Lays the registry's pictures out in a grid under a title line and shows one page of it. Draw
 * derives the grid from the area it is given, then the page count, which it stores so that Turn
 * can clamp against it between frames. Within a cell the order is back to front: checkerboard,
 * picture, name.
 */
#include "engine/render/TextureGallery.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/render/Textures.h"

namespace engine {
namespace {
constexpr float kLabel = 24;  // height of the name under a picture
constexpr float kPad = 6;
constexpr int kFontSize = 11;
constexpr int kTitleSize = 16;
constexpr float kTitle = 28;
}  // namespace

// Until the first Draw there is one page, so turning has no effect before it.
void TextureGallery::Turn(int delta) {
    page_ = std::clamp(page_ + delta, 0, std::max(0, pages_ - 1));
}

void TextureGallery::Draw(DrawContext& draw, Rect area) {
    // This waits for pictures still being drawn, so the first Draw may block.
    const auto& all = textures().all();
    // At least one column and one row, however small the area, so perPage is never a zero divisor.
    // An area of 800 x 600 gives 6 columns and 4 rows, 24 pictures a page.
    const int columns = std::max(1, static_cast<int>(area.width / kCell));
    const int rows = std::max(1, static_cast<int>((area.height - kTitle) / kCell));
    const int perPage = columns * rows;
    // Rounded up: 50 pictures at 24 a page make (50 + 23) / 24 = 3 pages.
    pages_ = std::max(1, static_cast<int>((all.size() + perPage - 1) / perPage));
    // A larger area or a smaller registry can leave page_ past the new last page.
    page_ = std::clamp(page_, 0, pages_ - 1);

    draw.FillRect(area, {0.12f, 0.12f, 0.14f, 1});
    const std::string title = "Textures: " + std::to_string(all.size()) + " - page " +
                              std::to_string(page_ + 1) + " of " + std::to_string(pages_) +
                              " (left / right to turn)";
    draw.DrawText(title, {area.x + kPad, area.y + kPad}, kTitleSize, true, {1, 1, 1, 1});

    auto it = all.begin();
    std::advance(it, std::min<std::size_t>(all.size(), static_cast<std::size_t>(page_) * perPage));
    for (int i = 0; i < perPage && it != all.end(); ++i, ++it) {
        const auto& [name, image] = *it;
        const float cx = area.x + (i % columns) * kCell;
        const float cy = area.y + kTitle + (i / columns) * kCell;
        const Rect box{cx + kPad, cy + kPad, kCell - 2 * kPad, kCell - 2 * kPad - kLabel};
        // Checkerboard behind, in 8-pixel squares.
        draw.PushClip(box);
        // The box is 116 x 92 pixels, not a multiple of 8, so the clip cuts the last squares.
        for (float y = box.y; y < box.yMax(); y += 8) {
            for (float x = box.x; x < box.xMax(); x += 8) {
                const bool dark =
                    (static_cast<int>((x - box.x) / 8) + static_cast<int>((y - box.y) / 8)) % 2;
                draw.FillRect({x, y, 8, 8},
                              dark ? Color{0.3f, 0.3f, 0.32f, 1} : Color{0.4f, 0.4f, 0.42f, 1});
            }
        }
        draw.PopClip();
        if (!image.empty()) {
            // Fitted into the box, keeping its shape.
            const float s = std::min(box.width / image.width, box.height / image.height);
            // A 200 x 100 picture gets s = 0.58 and is drawn 116 x 58, centred; small pictures are
            // enlarged.
            const float w = image.width * s, h = image.height * s;
            draw.DrawImage(name, {0, 0, 1, 1},
                           {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h},
                           {1, 1, 1, 1});
        }
        draw.PushClip({cx, cy + kCell - kLabel - kPad, kCell, kLabel});
        const Vec2 size = draw.MeasureText(name, kFontSize, false);
        // A long name shows its end, where the picture's own part of the name is.
        const float x =
            size.x <= kCell - 2 * kPad ? cx + (kCell - size.x) / 2 : cx + kCell - kPad - size.x;
        draw.DrawText(name, {x, cy + kCell - kLabel - kPad + 2}, kFontSize, false,
                      {0.9f, 0.9f, 0.9f, 1});
        draw.PopClip();
    }
}

}  // namespace engine
