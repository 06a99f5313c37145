#pragma once
// Drag and zoom of the whole-map view, on the whole-map camera. The camera
// starts over the surface base, showing the whole width of the mine on a
// 16:9 screen; a narrower screen shows less of it, so it may pan further
// sideways. Zooming in narrows the view, widens the area it may pan over and
// slows panning; every limit stays inside its clamping range. While the view
// is up, a finger (or the mouse, held) dragged over it pans the camera, in the
// mine only: not in the maze, not from the menu. The vertical limits and the
// drag speed are scene settings.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

class CameraPan : public engine::Component {
  public:
    /// The screen ratio (width / height) from which a screen counts as wide.
    static constexpr float kWideRatio = 1.35f;
    /// The camera's orthographic size stays in [kMinSize, kMaxSize], changed by
    /// kSizeStep a zoom.
    static constexpr float kMinSize = 10, kMaxSize = 30, kSizeStep = 4;

    engine::ObjectId myCam;                        // the map camera (an engine::Camera)
    engine::Vec3 camStartPos;                      // where it is when the view opens
    float speed = 0.01f;                           // view units per pixel dragged and second
    float maxX = 0, minX = 0, maxY = 0, minY = 0;  // the pan limits now
    float ratio = 0;                               // screen width / height
    float startMaxX = 0, startMinX = 0, startMaxY = 0, startMinY = 0;

    /// The limits from the screen's ratio; the scene's maxY and minY become the
    /// vertical start limits.
    void Awake() override;
    /// The view opens: the camera and its limits as they started, and the
    /// message overlay that covered the opening hidden.
    void OnEnable() override;
    /// Pans by the first touch's movement this frame.
    void Update() override;

    /// The map's zoom buttons.
    void ZoomIn();
    void ZoomOut();
    /// Holds the camera inside the limits, at z -10.
    void CheckPos();

  private:
    void Zoom(float sign);
    engine::Transform* Camera() const;
};
