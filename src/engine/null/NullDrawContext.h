#pragma once
// DrawContext of the null host: a target of the screen's size that keeps
// nothing drawn on it. Text is measured as DejaVu Sans runs on average (0.6
// of the font size per character, 1.2 of it per line), so layouts that fit
// text come out close to the SDL host's.

#include "engine/render/DrawContext.h"

namespace engine::null {

class NullDrawContext final : public DrawContext {
  public:
    explicit NullDrawContext(Vec2 size) : size_(size) {}
    void Resize(Vec2 size) { size_ = size; }

    Vec2 targetSize() const override { return size_; }
    void DrawImage(const std::string&, Rect, Rect, Color, float, Vec2) override {}
    void DrawPolygon(const std::string&, std::span<const Vec2>, std::span<const Vec2>,
                     Color) override {}
    void FillRect(Rect, Color) override {}
    Vec2 MeasureText(std::string_view utf8, int fontSize, bool bold) override;
    void DrawText(std::string_view, Vec2, int, bool, Color) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}

  private:
    Vec2 size_;
};

}  // namespace engine::null
