#pragma once
// The game's own look for its screens: the colours of its texts and the
// skinned pieces (sliced panels, buttons, localized labels) that the menu,
// the playing screen, the messages and the stations all build the same way.

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {
class Button;
class Canvas;
class Image;
class Toggle;
}  // namespace engine::ui

namespace skin {

/// The canvas size every screen is laid out for, in canvas units.
inline constexpr engine::Vec2 kReference{1280, 720};

inline const engine::Color kWhite{1, 1, 1, 1};                    // a picture as drawn
inline const engine::Color kInk{0.96f, 0.93f, 0.86f, 1};          // texts on panels and buttons
inline const engine::Color kGold{1.f, 0.80f, 0.28f, 1};           // titles, money and rewards
inline const engine::Color kShadow{0.10f, 0.05f, 0.02f, 0.85f};   // drop shadows under big texts
inline const engine::Color kDimInk{0.70f, 0.72f, 0.78f, 1};       // small captions
inline const engine::Color kDisabledInk{0.30f, 0.31f, 0.35f, 1};  // a greyed-out button's label

/// A screen's canvas, laid out at kReference, that keeps the whole layout on
/// a screen of any shape: on a narrower one (4:3) it grows taller, on a wider
/// one (21:9) wider, so a panel as large as the layout always fits whole and
/// what is anchored to an edge or a corner stays at it.
engine::ui::Canvas& ScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

/// A countdown's text on its plate (the text's parent), the plate shown while
/// there is a countdown on it.
void SetCountdown(engine::ui::Text& text, const std::string& value);

/// Gives `image` the art's nine-sliced panel frame ("ui/panel"), untinted.
engine::ui::Image& SlicedPanel(engine::ui::Image& image);

/// An untinted picture that lets presses through to what lies under it.
engine::ui::Image& Picture(engine::Transform& parent, const std::string& name,
                           const std::string& sprite, engine::Vec2 size);

/// A text showing `term` in the current language.
engine::ui::Text& Label(engine::Transform& parent, const std::string& name, const std::string& term,
                        int fontSize, engine::Vec2 size, engine::ui::Text::Align align,
                        engine::Color color);
/// A bold text the game writes itself (counters, prices, names); `wrap`
/// false keeps it on one line.
engine::ui::Text& Readout(engine::Transform& parent, const std::string& name,
                          const std::string& text, int fontSize, engine::Vec2 size,
                          engine::ui::Text::Align align, engine::Color color, bool wrap = true);

/// A button on the art's button frame with a bold, localized label.
engine::ui::Button& SkinnedButton(engine::Transform& parent, const std::string& name,
                                  const std::string& term, const std::string& handler,
                                  engine::Vec2 size, int fontSize);
/// The cross that closes a full panel, 56 units square in its upper-right corner.
engine::ui::Button& CornerCloseButton(engine::Transform& parent, const std::string& name,
                                      const std::string& handler);

/// An on/off switch of the settings, 96 x 48, that starts on: its two looks
/// fill it and are handed back in `looks` (element 0 the off look, 1 the on look).
engine::ui::Toggle& Switch(engine::Transform& parent, const std::string& name,
                           const std::string& handler, std::array<engine::ObjectId, 2>& looks);

}  // namespace skin
