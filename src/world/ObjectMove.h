#pragma once
// Drag-to-pan of the whole-map view: on the view's content, which the player
// drags about within limits. Wider screens show more of the map, so they pan
// less far sideways: 282 units either side of centre from a width / height
// ratio of 1.35 up (16:9), 392 below it (4:3). The vertical limits are
// configuration data. Every time the map view is shown the content is back
// where it started.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

class ObjectMove : public engine::Component,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler {
  public:
    engine::Vec2 targetPos;  // the pointer when last seen
    engine::Vec2 delta;      // its movement since then, y up
    engine::Vec3 startPos;   // the content's local position when it was made
    float maxX = 282, minX = -282;
    float maxY = 0, minY = 0;  // configuration data

    void Awake() override;
    void OnEnable() override;

    void OnBeginDrag(const engine::ui::PointerEventData& e) override;
    void OnDrag(const engine::ui::PointerEventData& e) override;
};
