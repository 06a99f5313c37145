#pragma once
// DrawContext on an SDL renderer: a window's or the software renderer of an
// off-screen surface, so a headless picture is drawn by the same code as the
// window. Pictures of the texture registry are uploaded when first drawn as
// they stand (again after the registry changes), and left out of the frames
// drawn before they arrive; cameras' render textures are made on first
// use at their declared size (else the main target's); text lines are
// rendered with SDL_ttf in DejaVu Sans, in their colour, and kept while they
// are drawn. Pictures are kept in the target's own pixel format, so the
// software renderer copies them without converting each pixel.
//
// The software renderer (headless, or a window without a graphics card)
// scales, mirrors and tints pixel by pixel in its slowest blitter, several
// times slower than a plain copy; so a picture it would scale, mirror or tint
// (a background layer, a tile, a panel's piece) is made at its size on
// screen, mirrored and tinted, and copied, from then on too.

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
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
    /// Covered, a draw puts nothing on the target: it uploads the picture,
    /// makes its copy at its size on screen or renders its text line, while
    /// the frame's drawing is still short; the rest waits for the next frame.
    void SetCovered(bool covered) override { covered_ = covered; }
    bool CoveredTimeSpent() const override { return covered_ && CoverSpent(); }

    /// Called once per drawn frame: text lines unused for a while are let go.
    void BeginFrame();
    /// The main target's pixels.
    bool ReadPixels(Image& out);
    /// How many text lines are kept ready.
    std::size_t cachedTextLines() const { return lines_.size(); }
    /// How many pictures are kept made at their size on screen.
    std::size_t fittedPictures() const { return fitted_.size(); }

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // no see-through pixel: drawn without blending when untinted in alpha
        const Image* image = nullptr;       // a picture's pixels in the registry
        const std::string* name = nullptr;  // a picture's name
    };
    // A picture as one draw places it: the part of it, its size on screen,
    // its mirroring and its tint.
    struct FitKey {
        const Texture* texture;  // null: a plain colour
        int sx, sy, sw, sh, dw, dh;
        int flip;
        std::uint32_t tint;
        friend bool operator==(const FitKey&, const FitKey&) = default;
    };
    struct FitKeyHash {
        std::size_t operator()(const FitKey& k) const;
    };
    struct Fitted {
        Texture tex;
        std::int64_t lastUsed = 0;
        long uses = 0;
    };
    struct Line {
        Texture tex;
        std::int64_t lastUsed = 0;
    };

    /// The picture called `name`; null when there is none, or (`arriving`
    /// set) while the workers are still drawing it: that one is left out of
    /// the frame rather than drawn as a missing picture, and asked for again.
    Texture* Find(const std::string& name, bool& arriving);
    /// The picture on the renderer, uploaded on first use; null if it fails.
    SDL_Texture* Uploaded(Texture& t);
    /// Draws the part `src` of `t` into the whole-pixel rectangle `dst` from a
    /// copy made at that size; false when there is none (yet) to draw from.
    bool DrawFitted(const Texture& t, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                    Color tint);
    /// Blends a see-through colour over the whole-pixel rectangle `dst` from
    /// a picture of the colour; false when there is none (yet).
    bool FillFitted(const SDL_FRect& dst, Color color);
    /// A new copy for `key` in `format`, each of its rows written by
    /// `rows(y, pixels)`, which answers the row's alphas ANDed together;
    /// null if it cannot be made.
    template <class Rows>
    Fitted* MakeFitted(const FitKey& key, Uint32 format, Rows rows);
    void DropFitted();
    TTF_Font* Font(int size, bool bold);
    void ApplyClip();
    bool Hidden(const SDL_FRect& r) const;
    /// Whether this frame's drawing has taken its time for covered work.
    bool CoverSpent() const;

    SDL_Renderer* renderer_;
    bool covered_ = false;
    std::chrono::steady_clock::time_point frameStart_{};  // BeginFrame's
    bool software_ = false;  // the renderer draws pixel by pixel on the CPU
    std::unordered_map<std::string, Texture> images_;
    std::unordered_map<FitKey, Fitted, FitKeyHash> fitted_;
    std::unordered_map<FitKey, std::int64_t, FitKeyHash> sighted_;  // frame of a fill's last sight
    std::size_t fittedBytes_ = 0;
    unsigned imagesVersion_ = 0;
    std::unordered_map<std::string, Texture> targets_;
    std::string target_;  // empty: the main target
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::string fontData_[2];  // the regular and the bold font files, read once
    std::unordered_map<std::string, Line> lines_;
    std::int64_t frame_ = 0;
    std::vector<SDL_Rect> clips_;
    bool ttfStarted_ = false;
};

}  // namespace engine::sdl
