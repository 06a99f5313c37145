#pragma once
// A picture or a plain coloured rectangle. Sliced images keep a border of the
// picture unstretched (panels, buttons); filled images show a part of the
// picture, growing from one side or sweeping round like a dial (gauges).

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // a name in the texture registry; empty: a plain rectangle of `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Sliced: border in texture pixels (one canvas unit each) kept unstretched.
    float sliceBorder = 0;
    /// Simple and Filled: the picture keeps its shape, as large as fits in
    /// the rectangle, placed by the pivot (centred for a centred pivot).
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1 (a NaN counts as 0).
    void setFillAmount(float amount);

    void Draw(DrawContext& dc, const UiDrawState& state) override;

  private:
    // The rectangle the picture covers: `r`, or the part of it of the
    // picture's shape with preserveAspect.
    Rect Fitted(Rect r) const;
    void DrawSliced(DrawContext& dc, const UiDrawState& state, Rect r, Color c);
    void DrawFilled(DrawContext& dc, const UiDrawState& state, Rect r, Color c);
    void DrawRadial(DrawContext& dc, const UiDrawState& state, Rect r, Color c);

    float fillAmount_ = 1;
};

}  // namespace engine::ui
