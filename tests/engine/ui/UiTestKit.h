#pragma once
// What the UI tests share: a draw context that records every call, and a
// scene with a UI system on a 1280 x 720 screen whose canvas has no scaler,
// so that one canvas unit is one pixel (y flipped).

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine::ui::testing {

class FakeDrawContext : public DrawContext {
  public:
    struct Call {
        std::string kind;  // "image", "polygon", "fill", "text", "push", "pop"
        std::string name;  // texture or text
        Rect rect;         // dst, clip or (for text) top-left and font size in width
        Rect uv;
        Color color;
        float degrees = 0;
        std::vector<Vec2> points;
        bool covered = false;  // drawn while SetCovered(true)
    };
    std::vector<Call> calls;
    Vec2 size{1280, 720};
    bool covered = false;

    /// Whether the frame's time for covered drawing is used up.
    bool spent = false;

    void SetCovered(bool c) override { covered = c; }
    bool CoveredTimeSpent() const override { return covered && spent; }

    Vec2 targetSize() const override { return size; }
    void DrawImage(const std::string& texture, Rect uv, Rect dst, Color tint, float degrees,
                   Vec2) override {
        calls.push_back({"image", texture, dst, uv, tint, degrees, {}, covered});
    }
    void DrawPolygon(const std::string& texture, std::span<const Vec2> points,
                     std::span<const Vec2>, Color tint) override {
        calls.push_back(
            {"polygon", texture, {}, {}, tint, 0, {points.begin(), points.end()}, covered});
    }
    void FillRect(Rect dst, Color color) override {
        calls.push_back({"fill", "", dst, {}, color, 0, {}, covered});
    }
    /// Every character is half the font size wide and the font size high.
    Vec2 MeasureText(std::string_view utf8, int fontSize, bool) override {
        return {static_cast<float>(utf8::Count(utf8)) * fontSize * 0.5f,
                static_cast<float>(fontSize)};
    }
    void DrawText(std::string_view utf8, Vec2 topLeft, int fontSize, bool, Color color) override {
        calls.push_back({"text",
                         std::string(utf8),
                         {topLeft.x, topLeft.y, float(fontSize), 0},
                         {},
                         color,
                         0,
                         {},
                         covered});
    }
    void PushClip(Rect r) override { calls.push_back({"push", "", r, {}, {}, 0, {}}); }
    void PopClip() override { calls.push_back({"pop", "", {}, {}, {}, 0, {}}); }

    std::vector<Call> Of(const std::string& kind) const {
        std::vector<Call> out;
        for (const Call& c : calls) {
            if (c.kind == kind) out.push_back(c);
        }
        return out;
    }
    std::string AllText() const {
        std::string s;
        for (const Call& c : Of("text")) s += c.name + "|";
        return s;
    }
};

class UiFixture {
  public:
    UiFixture() {
        ui.SetScreen({1280, 720});
        canvas = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const std::string& name, int order) {
        GameObject& g = scene.CreateObject(name);
        g.AddComponent<RectTransform>();
        auto& c = g.AddComponent<Canvas>();
        c.sortingOrder = order;
        return c;
    }

    /// A UI object covering the screen pixels `r` (top-left origin), under
    /// `parent` (the canvas by default), which must cover the screen.
    GameObject& Box(const std::string& name, Rect r, Transform* parent = nullptr) {
        GameObject& g = scene.CreateObject(name, parent ? parent : &canvas->transform());
        auto& rt = g.AddComponent<RectTransform>();
        Place(rt, r);
        return g;
    }
    /// Places a rectangle given in screen pixels inside a full-screen parent.
    static void Place(RectTransform& rt, Rect r) {
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.pivot = {0, 1};
        rt.sizeDelta = {r.width, r.height};
        rt.anchoredPosition = {r.x, -r.y};
    }
    static Vec2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    void Click(Vec2 p, int pointer = 0) {
        ui.PointerDown(pointer, p);
        ui.PointerUp(pointer, p);
    }

    Scene scene;
    UiSystem ui{scene};
    Canvas* canvas = nullptr;
};

}  // namespace engine::ui::testing
