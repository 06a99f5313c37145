#pragma once
// Visible UI elements: the base colour and whether the element catches the
// pointer, then images and texts.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    /// Catches pointer presses (a control behind it does not get them).
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // a name in the texture registry; empty: a plain rectangle of `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;         // Horizontal: 0 left, 1 right; Radial360: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    float sliceBorder = 0;      // Sliced: border in texture pixels kept unstretched
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

class Text : public Graphic {
public:
    enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

    /// UTF-8; with `richText`, <color=#RRGGBBAA>...</color> colours a run.
    std::string text;
    int fontSize = 24;
    bool bold = false;
    Align alignment = Align::UpperLeft;
    bool wrap = true;      // wrap at the rectangle's width, else overflow
    bool richText = true;

    Text() { raycastTarget = false; }
};

}  // namespace engine::ui
