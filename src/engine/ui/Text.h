#pragma once
// A UTF-8 text drawn in its rectangle: size, weight, one of nine alignments,
// wrapping at the rectangle's width and the <color=#RRGGBBAA> rich-text subset.
// A wrapping text never breaks inside a word: where a word is wider than the
// rectangle, the whole text is drawn smaller until every word fits, down to
// half its size.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text : public Graphic {
  public:
    enum class Align {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class VerticalOverflow { Overflow, Truncate };

    /// UTF-8; with `richText`, <color=#RRGGBBAA>...</color> colours a run.
    std::string text;
    int fontSize = 24;  // canvas units
    bool bold = false;
    Align alignment = Align::UpperLeft;
    bool wrap = true;  // wrap at the rectangle's width, else run past its sides
    /// Overflow: lines below the rectangle are drawn; Truncate: only lines
    /// that fit entirely are.
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1;
    bool richText = true;
    /// With some alpha: a rim of this colour `outlineWidth` canvas units wide
    /// round every letter, fading with the text (a warning over a busy
    /// picture stays readable).
    Color outline{0, 0, 0, 0};
    float outlineWidth = 2;

    Text() { raycastTarget = false; }

    /// The text as it is drawn: lines placed in screen pixels.
    struct Layout {
        std::vector<TextLine> lines;
        std::vector<Vec2> origins;  // top-left corner of each line, pixels
        float lineHeight = 0;
        int pixelSize = 0;
    };
    Layout LayOut(DrawContext& dc, const UiDrawState& state) const;

    void Draw(DrawContext& dc, const UiDrawState& state) override;

    /// Whether the last layout had to cut a word even at half the size: a
    /// text too long for its place.
    bool cutWord() const { return cache_.cutWord; }

  private:
    // The lines of the last layout and what they were made from, so that a
    // text that does not change is not measured again every frame.
    struct LineCache {
        std::string text;
        Color color;
        int pixelSize = 0;  // asked for
        float width = 0;
        bool bold = false, wrap = false, richText = false;
        const DrawContext* dc = nullptr;
        std::vector<TextLine> lines;
        float lineHeight = 0;
        int fittedSize = 0;  // drawn at, every word whole
        bool cutWord = false;
    };
    mutable LineCache cache_;
};

}  // namespace engine::ui
