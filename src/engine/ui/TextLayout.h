#pragma once
// Turning a text into coloured lines: the <color=#RRGGBBAA> / <color=#RRGGBB>
// rich-text subset (tags may nest; anything else, an unclosed or malformed
// tag included, is shown as written) and word wrapping at a width.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

/// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
};

/// The runs of `text`: untagged text in `base`, tagged text in its tag's
/// colour, its alpha multiplied by base's (so a fading text fades entirely).
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

/// One run placed on a line: `x` from the line's left end, in the units of
/// the measure.
struct TextPiece {
    std::string text;
    Color color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
};

/// Width of a piece of one line.
using MeasureWidth = std::function<float(std::string_view)>;

/// Breaks the runs into lines at '\n' and, when `maxWidth` > 0, between words
/// so that no line is wider (a word wider than a line is cut between two
/// characters, and `cutWord`, if given, is set). Spaces where a line was
/// broken are dropped.
std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, float maxWidth,
                                  const MeasureWidth& measure, bool* cutWord = nullptr);

}  // namespace engine::ui
