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
//
// With a WorldPointer, a press the UI has no control for (Ui::Raycast finds
// nothing, or an area marked WorldButtonsFirst) goes to the world button
// under it, and scripts find world buttons by handler after the UI's controls.

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/PointerSink.h"
#include "engine/input/TextSink.h"
#include "engine/input/WorldButton.h"
#include "engine/script/UiAutomation.h"

namespace engine {

template <class Ui>
class UiBridge final : public PointerSink, public TextSink, public UiAutomation {
  public:
    explicit UiBridge(Ui& ui, WorldPointer* world = nullptr) : ui_(ui), world_(world) {}

    void PointerDown(int pointerId, Vec2 pixel) override {
        if (world_) {
            const GameObject* hit = ui_.Raycast(pixel);
            if (!hit) {
                world_->PointerDown(pointerId, pixel, ui_.screenSize());
            } else if (WorldButtonsFirst::Covers(*hit) && world_->Hit(pixel, ui_.screenSize())) {
                world_->PointerDown(pointerId, pixel, ui_.screenSize());
                return;  // the button, not the area over it
            }
        }
        ui_.PointerDown(pointerId, pixel);
    }
    void PointerUp(int pointerId, Vec2 pixel) override {
        if (world_) world_->PointerUp(pointerId, pixel, ui_.screenSize());
        ui_.PointerUp(pointerId, pixel);
    }
    void PointerMove(int pointerId, Vec2 pixel) override { ui_.PointerMove(pointerId, pixel); }

    void InsertText(std::string_view utf8) override { ui_.InsertText(utf8); }
    void Backspace() override { ui_.Backspace(); }
    void Submit() override { ui_.Submit(); }

    std::optional<Vec2> LocateControl(std::string_view handler, std::string& why) override {
        auto at = ui_.LocateControl(handler, why);
        if (!at && world_) {
            // A world button counts only where no UI control lies over it.
            if (auto world = world_->Locate(handler, ui_.screenSize());
                world && WorldReaches(*world)) {
                why.clear();
                return world;
            }
        }
        return at;
    }
    std::vector<std::string> ReachableControls() override {
        std::vector<std::string> handlers = ui_.ReachableControls();
        if (world_) {
            for (const std::string& h : world_->Handlers()) {
                std::string why;
                if (LocateControl(h, why)) handlers.push_back(h);
            }
            std::sort(handlers.begin(), handlers.end());
            handlers.erase(std::unique(handlers.begin(), handlers.end()), handlers.end());
        }
        return handlers;
    }
    bool TypeText(std::string_view fieldOrHandler, std::string_view text,
                  std::string& why) override {
        return ui_.TypeText(fieldOrHandler, text, why);
    }

  private:
    bool WorldReaches(Vec2 pixel) {
        const GameObject* hit = ui_.Raycast(pixel);
        return !hit || WorldButtonsFirst::Covers(*hit);
    }

    Ui& ui_;
    WorldPointer* world_;
};

}  // namespace engine
