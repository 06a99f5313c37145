/*
 * Draws the menu and game skin, each piece into a small image of its own, by painting rounded
 * boxes and circles over one another. Within a piece the order of the draws matters: shadow or rim
 * first, then the face, then highlights, since later shapes cover earlier ones. Shading runs along
 * one axis or stays flat, so the bordered pieces can be stretched.
 */
#include "art/UiArt.h"

#include "art/Canvas.h"

namespace art {

using engine::Image;

namespace {
// A gradient in y only, so that stretching the middle of a 9-slice keeps it smooth.
Paint Vertical(Color top, Color bottom, float y0, float y1) {
    // y0 maps to top and y1 to bottom, so the two must differ or the division fails. With y0 = 8
    // and y1 = 34, y = 21 gives an even mix.
    Paint p;
    p.shader = [=](float, float y, float) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
    return p;
}
}  // namespace

Image DrawPanel() {
    Image img(96, 96);
    Canvas c(img);
    c.Draw(sdf::Box(48, 49, 46, 46, 18), Solid(Hex(0x000000, 0.4f)));
    // Flat fills with bevels only: the middle of the panel stretches both ways.
    Paint rim = Solid(Hex(0x65709A), Hex(0x12162A), 2);
    rim.bevel = 4;
    rim.bevelStrength = 0.35f;
    c.Draw(sdf::Box(48, 48, 45, 45, 18), rim);
    Paint face = Solid(Hex(0x2A3152), Hex(0x161A30), 1.5f);
    face.bevel = 3;
    face.bevelStrength = -0.25f;  // sunk into the rim: dark at the top left
    c.Draw(sdf::Box(48, 48, 38, 38, 12), face);
    c.Draw(sdf::Box(48, 6, 32, 1, 1), Solid(Hex(0xFFFFFF, 0.3f)));
    return img;
}

Image DrawButton(ButtonState state) {
    Image img(96, 48);
    Canvas c(img);
    const bool pressed = state == ButtonState::Pressed;
    const Color base = state == ButtonState::Disabled ? Hex(0x8A8F9C) : Hex(0xF5A623);
    const float lift = pressed ? 0 : 3;  // the lip under a raised button
    const float top = pressed ? 5 : 2;
    c.Draw(sdf::Box(48, 25, 46, 21, 13), Solid(Darken(base, 0.55f), Hex(0x1A1420), 1.5f));
    Paint face = Vertical(Lighten(pressed ? Shade(base, -0.12f) : base, 0.25f),
                          Shade(base, pressed ? -0.2f : -0.08f), top, 46 - lift);
    // The face runs from top to 46 - lift: 2 to 43 when raised, 5 to 46 when pressed. It stays 41
    // pixels tall and moves down 3, covering the lip that shows beneath a raised button.
    c.Draw(sdf::Box(48, top + (44 - lift - top) * 0.5f + 1, 45, (44 - lift - top) * 0.5f + 1, 12),
           face);
    if (!pressed && state != ButtonState::Disabled)
        c.Draw(sdf::Box(48, top + 5, 36, 2, 2), Solid(Hex(0xFFFFFF, 0.45f)));
    return img;
}

Image DrawToggle(bool on) {
    Image img(80, 40);
    Canvas c(img);
    const Color track = on ? Hex(0x49D66B) : Hex(0x5A6078);
    c.Draw(sdf::Box(40, 20, 37, 16, 16), Solid(Darken(track, 0.4f), Hex(0x12162A), 1.5f));
    c.Draw(sdf::Box(40, 21, 34, 13, 13), Vertical(Shade(track, -0.25f), track, 8, 34));
    // The knob sits 18 pixels either side of the centre at x = 40.
    const float kx = on ? 58 : 22;
    c.Draw(sdf::Circle(kx, 21, 12), Solid(Hex(0x000000, 0.3f)));
    c.Draw(sdf::Circle(kx, 19, 12), Styled(Hex(0xF2F4FA), 7, 31, 1.5f, 3));
    return img;
}

Image DrawInputField() {
    Image img(96, 40);
    Canvas c(img);
    Paint rim = Vertical(Hex(0x12162A), Hex(0x7F8BB0), 1, 39);
    c.Draw(sdf::Box(48, 20, 47, 19, 9), rim);
    c.Draw(sdf::Box(48, 20, 44, 16, 7), Vertical(Hex(0xD8DDEA), Hex(0xF6F8FC), 4, 14));
    c.Draw(sdf::Box(48, 6, 40, 1.5f, 1), Solid(Hex(0x000000, 0.15f)));
    return img;
}

Image DrawScrollTrack() {
    Image img(28, 96);
    Canvas c(img);
    c.Draw(sdf::Box(14, 48, 9, 46, 9), Solid(Hex(0x151A2C), Hex(0x3A4360), 1.5f));
    return img;
}

Image DrawScrollThumb() {
    Image img(28, 48);
    Canvas c(img);
    Paint p;
    // The colour depends on x alone, so stretching the thumb lengthwise leaves its shading
    // unchanged.
    p.shader = [](float x, float, float) {
        return Mix(Hex(0xC9D0E6), Hex(0x7F8BB0), (x - 4) / 20);
    };
    p.outline = Hex(0x12162A);
    p.outlineWidth = 1.5f;
    c.Draw(sdf::Box(14, 24, 8, 22, 8), p);
    return img;
}

}  // namespace art
