#pragma once
// A component that places UI rectangles (its own or its children's). The UI
// system calls SetLayout on every enabled one, parents before children, before
// it routes the pointer or draws.

namespace engine::ui {

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

}  // namespace engine::ui
