#pragma once
// Connects a UI system to the input service and to play scripts: pointer
// events, typed text and the script's look-ups of controls all go to `Ui`,
// which needs PointerDown / PointerUp / PointerMove (id, pixel),
// InsertText / Backspace / Submit, LocateControl and TypeText with the
// signatures of the interfaces below (engine::ui::UiSystem has them).
//
//   engine::ui::UiSystem ui(scene);
//   engine::UiBridge bridge(ui);
//   host.input().SetPointerSink(&bridge);
//   host.input().SetTextSink(&bridge);
//   script.SetUi(&bridge);
//   host.SetUiDrawHook([&ui](engine::DrawContext& d) { ui.Draw(d); });

#include "engine/input/PointerSink.h"
#include "engine/input/TextSink.h"
#include "engine/script/UiAutomation.h"

namespace engine {

template <class Ui>
class UiBridge final : public PointerSink, public TextSink, public UiAutomation {
  public:
    explicit UiBridge(Ui& ui) : ui_(ui) {}

    void PointerDown(int pointerId, Vec2 pixel) override { ui_.PointerDown(pointerId, pixel); }
    void PointerUp(int pointerId, Vec2 pixel) override { ui_.PointerUp(pointerId, pixel); }
    void PointerMove(int pointerId, Vec2 pixel) override { ui_.PointerMove(pointerId, pixel); }

    void InsertText(std::string_view utf8) override { ui_.InsertText(utf8); }
    void Backspace() override { ui_.Backspace(); }
    void Submit() override { ui_.Submit(); }

    std::optional<Vec2> LocateControl(std::string_view handler, std::string& why) override {
        return ui_.LocateControl(handler, why);
    }
    bool TypeText(std::string_view fieldOrHandler, std::string_view text,
                  std::string& why) override {
        return ui_.TypeText(fieldOrHandler, text, why);
    }

  private:
    Ui& ui_;
};

}  // namespace engine
