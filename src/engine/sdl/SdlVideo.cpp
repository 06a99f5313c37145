/*
 * Sets up what the game draws on, either a desktop window or a surface in memory, and puts an SDL
 * renderer and a draw context on top of it. Both factories fill the object one resource at a time
 * and return null with `error` set when a step fails; the destructor then frees just what was
 * made. Sizes are reported in drawing pixels, which can differ from window points on a
 * high-density display.
 */
#include "engine/sdl/SdlVideo.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace engine::sdl {

std::unique_ptr<SdlVideo> SdlVideo::OpenWindow(const WindowSettings& settings, std::string& error) {
    std::unique_ptr<SdlVideo> v(new SdlVideo());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    v->videoStarted_ = true;
    // With no X11 or Wayland display SDL falls back to its invisible drivers; a
    // window nobody can see is no window, unless someone asked for one of them.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, "offscreen" is refused here; with it set to "offscreen" the two
    // strings match and the window is opened.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !(asked && driver == asked)) {
        error = "no X11 or Wayland display found";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    v->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!v->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    // Index -1 lets SDL pick the driver, and flags 0 insist on neither acceleration nor vsync, so
    // a machine without a graphics card can still get the software renderer.
    v->renderer_ = SDL_CreateRenderer(v->window_, -1, 0);
    if (!v->renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(v->renderer_, &info);
    log::Info(std::string("window: ") + std::to_string(settings.width) + "x" +
              std::to_string(settings.height) + " on " + driver + ", renderer " +
              (info.name ? info.name : "?"));
    v->draw_ = std::make_unique<SdlDrawContext>(v->renderer_);
    return v;
}

std::unique_ptr<SdlVideo> SdlVideo::OpenOffscreen(int width, int height, std::string& error) {
    std::unique_ptr<SdlVideo> v(new SdlVideo());
    // The renderer draws straight into this surface, so it has to stay alive as long as the
    // renderer does.
    v->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!v->surface_) {
        error = SDL_GetError();
        return nullptr;
    }
    v->renderer_ = SDL_CreateSoftwareRenderer(v->surface_);
    if (!v->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    v->draw_ = std::make_unique<SdlDrawContext>(v->renderer_);
    return v;
}

// Users go before what they use: the renderer before its surface or window, the video subsystem
// last. The checks matter because a failed open leaves later members unset.
SdlVideo::~SdlVideo() {
    draw_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// While a render texture is bound SDL reports that texture's size, so it is unbound for the
// question and bound again afterwards.
void SdlVideo::PixelSize(int& w, int& h) const {
    if (SDL_GetRenderTarget(renderer_)) {
        SDL_Texture* current = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_SetRenderTarget(renderer_, current);
        return;
    }
    SDL_GetRendererOutputSize(renderer_, &w, &h);
}

// Drawing pixels per window point, taken from the widths: 1280 points shown with 2560 pixels give
// 2. SdlEvents multiplies mouse positions by it.
float SdlVideo::PixelScale() const {
    if (!window_) return 1.f;
    int points = 0, h = 0, pixels = 0;
    SDL_GetWindowSize(window_, &points, &h);
    PixelSize(pixels, h);
    return points > 0 ? static_cast<float>(pixels) / points : 1.f;
}

void SdlVideo::Present() { SDL_RenderPresent(renderer_); }

bool SdlVideo::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlVideo::ToggleFullscreen() {
    if (!window_) return;
    const bool to = !fullscreen();
    if (SDL_SetWindowFullscreen(window_, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::Warning(std::string("window: fullscreen switch failed: ") + SDL_GetError());
}

bool SdlVideo::SavePng(const std::filesystem::path& file, std::string& error) {
    Image image;
    if (!draw_->ReadPixels(image)) {
        error = std::string("could not read the picture: ") + SDL_GetError();
        return false;
    }
    // The surface borrows the image's memory instead of copying it, so the alphas set below reach
    // the file, and `image` must outlive the surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        image.rgba.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    // The picture as seen: no see-through pixels in the file.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::sdl
