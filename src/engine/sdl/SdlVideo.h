#pragma once
// Where the game is drawn: a desktop window (resizable, high-DPI aware,
// windowed or fullscreen) or, headless, an off-screen surface drawn by SDL's
// software renderer, so that a headless picture looks like the window.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/SdlDrawContext.h"

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Moltrax";
    int width = 1280, height = 720;  // window points; the off-screen surface's pixels
    bool fullscreen = false;
};

class SdlVideo {
  public:
    /// A window. nullptr (and why in `error`) when there is no display.
    static std::unique_ptr<SdlVideo> OpenWindow(const WindowSettings& settings, std::string& error);
    /// An off-screen surface of `width` x `height` pixels.
    static std::unique_ptr<SdlVideo> OpenOffscreen(int width, int height, std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SdlDrawContext& draw() { return *draw_; }
    bool headless() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    /// Size of the drawing in pixels (more than the window's points on a high-DPI screen).
    void PixelSize(int& w, int& h) const;
    /// Pixels per window point, to turn mouse positions into drawing pixels.
    float PixelScale() const;

    void Present();
    void ToggleFullscreen();
    bool fullscreen() const;
    /// Saves the last drawn picture of the main target as PNG.
    bool SavePng(const std::filesystem::path& file, std::string& error);

  private:
    SdlVideo() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawContext> draw_;
    bool videoStarted_ = false;
};

}  // namespace engine::sdl
