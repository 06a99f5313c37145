/*
 * Turns a safe area change into new offsets for this object's rectangle. SafeAreaChanged queues
 * the Adjust routine, which waits for the end of the frame, looks both objects up again and leaves
 * the rectangle as it was if either one, or a component it needs, is gone.
 */
#include "frontend/NotchRect.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "frontend/UISafeArea.h"

namespace {

constexpr const char* kAdjust = "NotchAdjust";

// Takes ids because either object may be destroyed during the wait, and the canvas by value so
// that it outlives the caller's.
engine::Routine Adjust(engine::ObjectId self, engine::ObjectId area, engine::Scene& scene,
                       engine::Rect canvas) {
    co_await engine::EndOfFrame{};
    engine::GameObject* g = scene.Find(self);
    engine::GameObject* a = scene.Find(area);
    engine::ui::RectTransform* rt = g ? engine::ui::RectOf(*g) : nullptr;
    const auto* safe = a ? a->GetComponent<UISafeArea>() : nullptr;
    const engine::ui::RectTransform* safeRect = a ? engine::ui::RectOf(*a) : nullptr;
    if (!rt || !safe || !safeRect) co_return;
    const float cw = canvas.width, ch = canvas.height, sh = safeRect->rect().height;
    using engine::ScreenOrientation;
    switch (safe->currentOrientation) {
        case ScreenOrientation::LandscapeRight:  // the notch on the right
            // Offsets count from the parent's edges: with cw 2000 and a margin of -80 the strip
            // starts at 1920 and is 80 wide.
            rt->setOffsetMin({cw + safe->rightMarginRectSize, 0});
            rt->setOffsetMax({0, 0});
            break;
        case ScreenOrientation::LandscapeLeft:  // on the left
            rt->setOffsetMin({0, 0});
            rt->setOffsetMax({safe->leftMarginRectSize - cw, 0});
            break;
        case ScreenOrientation::Portrait:  // at the top
            rt->setOffsetMin({0, sh + safe->bottomMarginRectSize});
            rt->setOffsetMax({safe->rightMarginRectSize, 0});
            break;
        case ScreenOrientation::PortraitUpsideDown:  // at the bottom
            rt->setOffsetMin({0, 0});
            rt->setOffsetMax({0, safe->bottomMarginRectSize - ch});
            break;
    }
    rt->Sync();
}

}  // namespace

void NotchRect::SafeAreaChanged(UISafeArea& safeArea, engine::Rect canvasRect) {
    // Drops a placement still waiting, so that the latest change wins.
    StopRoutine(kAdjust);
    StartRoutine(kAdjust,
                 Adjust(gameObject().id(), safeArea.gameObject().id(), scene(), canvasRect));
}
