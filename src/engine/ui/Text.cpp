/*
 * Places a text inside its rectangle in screen pixels and draws it. LayOut measures and wraps the
 * lines, shrinking the font when a word would be cut, then turns the alignment and overflow rules
 * into one origin per line; Draw asks it for a layout each time and paints the pieces. The costly
 * part is kept in cache_, keyed by what the lines are made from, while the origins are worked out
 * afresh, so a text that merely moves is not measured again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Text::Layout Text::LayOut(DrawContext& dc, const UiDrawState& state) const {
    Layout out;
    const RectTransform* rt = rectTransform();
    if (!rt) return out;
    const Rect box = state.Quad(rt->rect()).dst;
    out.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * state.PixelScale().y)));
    const Color base = DrawColor(state);
    const float width = wrap ? std::max(box.width, 1.f) : 0.f;
    LineCache& c = cache_;
    // Colour belongs to the key because it is baked into the pieces, so a fading text is laid out
    // anew at each step. An empty cache has a null dc, which never equals &dc, so the first call
    // always fills it.
    if (c.dc != &dc || c.text != text || c.color != base || c.pixelSize != out.pixelSize ||
        c.width != width || c.bold != bold || c.wrap != wrap || c.richText != richText) {
        const std::vector<TextRun> runs =
            richText ? ParseRichText(text, base) : std::vector<TextRun>{{text, base}};
        // From 24 pixels the loop tries 24, 23 and so on down to 12, and stops at the first size
        // that cuts no word; at 12 it accepts the cut.
        const int smallest = std::max(1, out.pixelSize / 2);
        int px = out.pixelSize;
        bool cut = false;
        std::vector<TextLine> lines;
        for (;; --px) {
            lines = LayoutLines(
                runs, width, [&](std::string_view s) { return dc.MeasureText(s, px, bold).x; },
                &cut);
            if (!cut || px <= smallest) break;
        }
        c = {text,
             base,
             out.pixelSize,
             width,
             bold,
             wrap,
             richText,
             &dc,
             std::move(lines),
             dc.MeasureText(" ", px, bold).y,
             px,
             cut};
    }
    out.pixelSize = c.fittedSize;
    out.lines = c.lines;
    const float lh = c.lineHeight > 0 ? c.lineHeight : out.pixelSize * 1.2f;
    out.lineHeight = lh * lineSpacing;

    std::size_t count = out.lines.size();
    if (verticalOverflow == VerticalOverflow::Truncate) {
        // The small addend keeps rounding from losing a line: 2.99999 lines still count as 3.
        const auto fit = static_cast<std::size_t>(
            std::max(0.f, std::floor(box.height / out.lineHeight + 1e-4f)));
        count = std::min(count, fit);
        out.lines.resize(count);
    }
    const float total = out.lineHeight * static_cast<float>(count);
    const int a = static_cast<int>(alignment);
    // Align runs row by row, so MiddleRight, 5, gives column 2 and row 1.
    const int column = a % 3, row = a / 3;
    const float top = row == 0   ? box.y
                      : row == 1 ? box.y + (box.height - total) / 2
                                 : box.y + box.height - total;
    for (std::size_t i = 0; i < count; ++i) {
        const float w = out.lines[i].width;
        const float x = column == 0   ? box.x
                        : column == 1 ? box.x + (box.width - w) / 2
                                      : box.x + box.width - w;
        out.origins.push_back({x, top + out.lineHeight * static_cast<float>(i)});
    }
    return out;
}

void Text::Draw(DrawContext& dc, const UiDrawState& state) {
    if (text.empty() || DrawColor(state).a <= 0) return;
    const Layout layout = LayOut(dc, state);
    // The rim is the text drawn in its colour at eight offsets round it.
    const float rim = outline.a > 0 && fontSize > 0
                          ? std::max(1.f, std::round(outlineWidth * layout.pixelSize / fontSize))
                          : 0.f;
    constexpr Vec2 kAround[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        for (const TextPiece& p : layout.lines[i].pieces) {
            if (p.color.a <= 0) continue;
            const Vec2 at{layout.origins[i].x + p.x, layout.origins[i].y};
            if (rim > 0) {
                Color ink = outline;
                // Fades the rim with its piece: 0.5 over 0.5 gives 0.25.
                ink.a *= p.color.a;
                for (Vec2 d : kAround)
                    dc.DrawText(p.text, {at.x + d.x * rim, at.y + d.y * rim}, layout.pixelSize,
                                bold, ink);
            }
            dc.DrawText(p.text, at, layout.pixelSize, bold, p.color);
        }
    }
}

}  // namespace engine::ui
