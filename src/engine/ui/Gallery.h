#pragma once
// A screen that shows every kind of UI element at once, for looking at the
// toolkit on a real window or a headless screenshot: buttons (one disabled),
// toggles in a group, input fields (one for a password), a long scroll list
// with its bar, a grid, bar and dial fills, a sliced frame, rich text and
// texts in the game's three languages.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

/// Builds the gallery in `scene` on a canvas of its own (reference
/// resolution 1280 x 720) and returns the canvas's object; adds the two
/// pictures it uses to the texture registry. Draw it with a UiSystem of the
/// same scene.
GameObject& BuildGallery(Scene& scene);

}  // namespace engine::ui
