#pragma once
// DrawContext on an SDL renderer: a window's or the software renderer of an
// off-screen surface, so a headless picture is drawn by the same code as the
// window. Pictures of the texture registry are uploaded on first use (again
// after the registry changes); cameras' render textures are made on first
// use at their declared size (else the main target's); text lines are
// rendered with SDL_ttf in DejaVu Sans and kept while they are drawn.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/render/DrawContext.h"

namespace engine::sdl {

class SdlDrawContext final : public DrawContext {
  public:
    /// Draws with `renderer` (not owned; it must outlive this context).
    explicit SdlDrawContext(SDL_Renderer* renderer);
    ~SdlDrawContext() override;
    SdlDrawContext(const SdlDrawContext&) = delete;
    SdlDrawContext& operator=(const SdlDrawContext&) = delete;

    Vec2 targetSize() const override;
    void DrawImage(const std::string& texture, Rect uv, Rect dst, Color tint, float degrees = 0,
                   Vec2 pivot = {}) override;
    void DrawPolygon(const std::string& texture, std::span<const Vec2> points,
                     std::span<const Vec2> uvs, Color tint) override;
    void FillRect(Rect dst, Color color) override;
    Vec2 MeasureText(std::string_view utf8, int fontSize, bool bold) override;
    void DrawText(std::string_view utf8, Vec2 topLeft, int fontSize, bool bold,
                  Color color) override;
    void PushClip(Rect r) override;
    void PopClip() override;
    bool SetRenderTarget(const std::string& name) override;
    void Clear(Color color) override;

    /// Called once per drawn frame: text lines unused for a while are let go.
    void BeginFrame();
    /// The main target's pixels.
    bool ReadPixels(Image& out);
    /// How many text lines are kept ready.
    std::size_t cachedTextLines() const { return lines_.size(); }

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // no see-through pixel: drawn without blending when untinted in alpha
    };
    struct Line {
        Texture tex;
        std::int64_t lastUsed = 0;
    };

    const Texture* Find(const std::string& name);
    TTF_Font* Font(int size, bool bold);
    void ApplyClip();
    bool Hidden(const SDL_FRect& r) const;

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Texture> images_;
    unsigned imagesVersion_ = 0;
    std::unordered_map<std::string, Texture> targets_;
    std::string target_;  // empty: the main target
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Line> lines_;
    std::int64_t frame_ = 0;
    std::vector<SDL_Rect> clips_;
    bool ttfStarted_ = false;
};

}  // namespace engine::sdl
