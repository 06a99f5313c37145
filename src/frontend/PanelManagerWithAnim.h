#pragma once
// Slides its child panels in and out sideways, by the width of the canvas.
// Its direct children, in order, are the panels: the first stays where it
// is, the others wait just off the right edge until they are brought in.
// A single instance, reached through `_instance`.

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

class PanelManagerWithAnim : public engine::Component {
  public:
    static PanelManagerWithAnim* _instance;
    /// Seconds a slide takes.
    static constexpr float kSlideSeconds = 0.25f;

    std::vector<engine::ObjectId> panels;
    /// The panels brought forward, in order.
    std::vector<int> PanelsOrder;
    /// The canvas's rectangle: its width is the slide distance.
    engine::ui::ComponentRef<engine::ui::RectTransform> canvas;
    int currentPanelIndex = 0;

    void Awake() override;
    /// Puts every panel but the first just off the right edge.
    void Start() override;
    void OnDestroy() override;

    /// Panel `index` slides left by the canvas width from where it is.
    void BringInForward(int index);
    /// Panel `index` slides right by the canvas width from where it is.
    void BringInBackward(int index);
    /// Remembers `index` as brought forward, then slides it in.
    void ForwardMovement(int index);
    /// Forgets the first `index` brought forward (if any), then slides it back.
    void BackwardMovement(int index);
    /// Forgets every panel brought forward and puts all but the first back
    /// off the right edge at once.
    void ClearPanelList();
    /// ClearPanelList `time` seconds later.
    void WaitingforReser(float time);

  private:
    float Width() const;
    engine::Transform* Panel(int index) const;
    void PlaceOffRight();
};
