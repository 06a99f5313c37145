#include "frontend/SafeAreaBackground.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frontend/UISafeArea.h"

void SafeAreaBackground::SafeAreaChanged(UISafeArea& safeArea, engine::Rect canvasRect) {
    engine::ui::RectTransform* rt = engine::ui::RectOf(gameObject());
    if (!rt) return;
    using Edge = engine::ui::RectTransform::Edge;
    // On each axis the later call decides: the left and bottom edges, pushed
    // out by their margins, with the whole canvas's width and height.
    rt->SetInsetAndSizeFromParentEdge(Edge::Top, safeArea.topMarginRectSize, canvasRect.height);
    rt->SetInsetAndSizeFromParentEdge(Edge::Right, safeArea.rightMarginRectSize, canvasRect.width);
    rt->SetInsetAndSizeFromParentEdge(Edge::Left, -safeArea.leftMarginRectSize, canvasRect.width);
    rt->SetInsetAndSizeFromParentEdge(Edge::Bottom, -safeArea.bottomMarginRectSize,
                                      canvasRect.height);
    rt->Sync();
}
