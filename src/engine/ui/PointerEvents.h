#pragma once
// What the UI system tells components about the pointer. A component gets an
// event by deriving from the interface of that event; the UI system looks for
// it on the object under the pointer and then up its parents, and the first
// object that has one gets the event (on every such component of it).
//
//   press     OnPointerDown     the pointer went down over the object
//   release   OnPointerUp       the pointer that pressed the object went up, wherever it is
//   click     OnPointerClick    it went up over the same object it pressed
//   drag      OnBeginDrag / OnDrag / OnEndDrag   it moved far enough while down
//   wheel     OnScroll
//
// Positions are screen pixels, origin at the top-left corner, y down.

#include "engine/Math.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;   // 0 the mouse, 1 and up the fingers
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the last event
    Vec2 scrollDelta;    // wheel: x right, y up (away from the player)
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace engine::ui
