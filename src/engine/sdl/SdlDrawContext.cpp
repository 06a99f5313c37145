/*
 * Draws pictures, text, polygons and fills through an SDL renderer, and caches what is costly to
 * make: uploaded pictures, copies at their size on screen, rendered texts and fonts. BeginFrame
 * must open each frame, since its counter dates the cache entries and its clock limits the work
 * done under a cover. A draw finds or makes its texture and copies it to the current target within
 * the innermost clip. On a software renderer the copies at screen size replace slow scaled draws,
 * with the ordinary path as fallback. Under a cover, textures are prepared but not drawn.
 */
#include "engine/sdl/SdlDrawContext.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/render/RenderTextures.h"
#include "engine/render/Textures.h"

namespace engine::sdl {
namespace {

// Lines not drawn for this many frames are let go once the cache is full.
constexpr std::int64_t kLineFrames = 120;
// A threshold for clearing out, not a hard limit: lines drawn recently stay even when there are
// more than this.
constexpr std::size_t kLineLimit = 512;
// A tiled quad is cut into one piece per repeat; past this many, tiling that
// turns is drawn as far as this goes (a picture repeated this often is noise).
constexpr long kMaxPieces = 4096;
// Pictures made at their size on screen: each at most this big, this many
// bytes of them in all, let go after this many frames unused (after a few, if
// they were drawn only once: a size a panel passes through as it opens).
constexpr long kMaxFitPixels = 4'000'000;
// Three copies of the largest size fit: 3 x 4,000,000 pixels x 4 bytes is 48,000,000 of 50,331,648
// bytes.
constexpr std::size_t kFitBytes = 48u << 20;
constexpr std::int64_t kFitFrames = 90;
constexpr std::int64_t kFitOnceFrames = 4;
// The pictures and texts behind a cover (a loading screen) are made while a
// frame's drawing has taken less than this, so that a screen of them costs
// several short frames rather than one long one when the cover goes.
constexpr auto kCoverBudget = std::chrono::milliseconds(3);
// The pixel format of every picture and of the headless surface.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Rounds to the nearest step after clamping, so 0.5 becomes 128, and colours outside 0 to 1 do not
// wrap around.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

std::filesystem::path FontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                            "/usr/local/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
        std::filesystem::path p = std::filesystem::path(dir) / name;
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

// Rectangles that miss each other give a zero-size one at a's corner, so a clip nested outside its
// parent is empty instead of having a leftover or negative size.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}

// Each part must be at most 255, or it spills into the part above it. Argb(255, 255, 128, 0) gives
// 0xFFFF8000.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace

// Mixes the fields in one after another, so that swapped values, such as 32x48 and 48x32, normally
// hash apart. The picture counts by address, which ties a key to the life of its Texture entry.
std::size_t SdlDrawContext::FitKeyHash::operator()(const FitKey& k) const {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (const long v : {long{k.sx}, long{k.sy}, long{k.sw}, long{k.sh}, long{k.dw}, long{k.dh},
                         long{k.flip}, static_cast<long>(k.tint)})
        h = (h ^ static_cast<std::size_t>(v)) * 0x100000001b3ull;
    return h;
}

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer) : renderer_(renderer) {
    // Decides two things later on: whether copies at screen size are made at all, and whether a
    // picture's upload waits until a draw needs it.
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (TTF_Init() == 0) {  // counted: each context starts and quits it once
        ttfStarted_ = true;
    } else {
        log::Warning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
    }
}

// The renderer must still exist here, because destroying it would free its textures first. Fonts
// are closed before TTF_Quit, which ends the library they belong to.
SdlDrawContext::~SdlDrawContext() {
    DropFitted();
    for (auto& [name, t] : images_) SDL_DestroyTexture(t.texture);
    for (auto& [name, t] : targets_) SDL_DestroyTexture(t.texture);
    for (auto& [key, line] : lines_) SDL_DestroyTexture(line.tex.texture);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfStarted_) TTF_Quit();
}

Vec2 SdlDrawContext::targetSize() const {
    if (!target_.empty()) {
        auto it = targets_.find(target_);
        if (it != targets_.end())
            return {static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
    }
    // With no render texture set, this is the window's (or surface's) size.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Looks among the render textures first, so one of them hides a picture of the same name. A null
// result with `arriving` set means the picture is known but not ready, and callers draw nothing; a
// null result without it means missing, and callers fall back to a plain colour.
SdlDrawContext::Texture* SdlDrawContext::Find(const std::string& name, bool& arriving) {
    arriving = false;
    if (name.empty()) return nullptr;
    if (auto it = targets_.find(name); it != targets_.end()) return &it->second;
    if (imagesVersion_ != textures().version()) {
        // The copies are keyed by the address of entries in images_, so they must go before those
        // entries do. The entries go too, because they point at images of the old version.
        DropFitted();
        for (auto& [n, t] : images_) SDL_DestroyTexture(t.texture);
        images_.clear();
        imagesVersion_ = textures().version();
    }
    if (auto it = images_.find(name); it != images_.end())
        return it->second.image ? &it->second : nullptr;
    const Image* image = textures().FindReady(name);
    if (!image && textures().Has(name)) {
        arriving = true;  // not remembered: asked for again until it is there
        return nullptr;
    }
    Texture& t = images_[name];  // remembered even when missing, so it is looked up once
    if (!image || image->empty()) return nullptr;
    t.width = image->width;
    t.height = image->height;
    t.image = image;
    // Points at the map's own key, which outlives the caller's string; this needs a map whose
    // entries keep their address as it grows.
    t.name = &images_.find(name)->first;
    return &t;
}

// Makes the texture on first use and returns the same one afterwards. A render texture already has
// its texture and no image, so it comes straight back.
SDL_Texture* SdlDrawContext::Uploaded(Texture& t) {
    if (t.texture || !t.image) return t.texture;
    const Image& image = *t.image;
    t.texture =
        SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t.texture) {
        log::WarningOnce("texture." + *t.name,
                         "texture '" + *t.name + "' could not be made: " + SDL_GetError());
        t.image = nullptr;  // drawn as a missing picture from now on
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(image.rgba.size() / 4);
    // Only the bits set in every alpha survive the ANDs, so the result is 255 just when each pixel
    // is fully opaque: 255 & 254 already gives 254.
    std::uint32_t alphas = 255;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        pixels[i] = Argb(p[3], p[0], p[1], p[2]);
        alphas &= p[3];
    }
    // The pitch is in bytes, four to a pixel, and the rows are packed without gaps.
    SDL_UpdateTexture(t.texture, nullptr, pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.opaque = alphas == 255;
    return t.texture;
}

// The byte count must fall to zero together with the map, or MakeFitted would refuse new copies
// for space that nothing uses.
void SdlDrawContext::DropFitted() {
    for (auto& [key, f] : fitted_) SDL_DestroyTexture(f.tex.texture);
    fitted_.clear();
    sighted_.clear();
    fittedBytes_ = 0;
}

// Makes a copy of key.dw x key.dh pixels and files it under the key. `rows` is called for each y
// from the top, must fill the whole row and returns the AND of its alphas. A null result means
// that no copy was stored and the caller has to draw another way.
template <class Rows>
SdlDrawContext::Fitted* SdlDrawContext::MakeFitted(const FitKey& key, Uint32 format, Rows rows) {
    const std::size_t bytes = static_cast<std::size_t>(key.dw) * key.dh * 4;
    // Nothing is evicted to make room: a copy over the budget is refused, and BeginFrame frees
    // space as old ones age. A 1920x1080 copy takes 8,294,400 bytes, so six fit.
    if (fittedBytes_ + bytes > kFitBytes) return nullptr;
    Fitted f;
    f.tex = {SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, key.dw, key.dh),
             key.dw, key.dh};
    void* locked = nullptr;
    int pitch = 0;
    if (!f.tex.texture) return nullptr;
    if (SDL_LockTexture(f.tex.texture, nullptr, &locked, &pitch) != 0) {
        SDL_DestroyTexture(f.tex.texture);
        return nullptr;
    }
    std::uint32_t alphas = 255;
    for (int y = 0; y < key.dh; ++y) {
        // Rows are found through the pitch, since a locked texture's rows may be longer than dw *
        // 4 bytes.
        alphas &= rows(y, reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) +
                                                           static_cast<std::ptrdiff_t>(y) * pitch));
    }
    SDL_UnlockTexture(f.tex.texture);
    f.tex.opaque = alphas == 255;
    // Opaque pictures are copied without blending. A format without alpha is the exception: those
    // are the fills, whose opacity is set at each draw and takes effect only when blended.
    SDL_SetTextureBlendMode(f.tex.texture, f.tex.opaque && SDL_ISPIXELFORMAT_ALPHA(format)
                                               ? SDL_BLENDMODE_NONE
                                               : SDL_BLENDMODE_BLEND);
    fittedBytes_ += bytes;
    return &fitted_.emplace(key, f).first->second;
}

// Draws one piece from a copy already scaled, flipped and tinted. True means the piece is dealt
// with, which under a cover is just that its copy exists; false sends the caller to the ordinary
// draw. `dst` must hold whole pixels, at least one each way, since its size is cut to integers and
// divided by.
bool SdlDrawContext::DrawFitted(const Texture& t, const SDL_Rect& src, const SDL_FRect& dst,
                                int flip, Color tint) {
    const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
    const std::uint32_t r = Byte(tint.r), g = Byte(tint.g), b = Byte(tint.b), a = Byte(tint.a);
    // A render texture has no image in memory to sample from, and its contents may change between
    // draws.
    if (!software_ || !t.image) return false;
    // Drawn as it stands, the picture is copied pixel for pixel already.
    if (dw == src.w && dh == src.h && flip == SDL_FLIP_NONE && (r & g & b & a) == 255) return false;
    if (static_cast<long>(dw) * dh > kMaxFitPixels) return false;
    // Tint and opacity belong to the key, as they are worked into the pixels: each step of a
    // picture's fade needs a copy of its own.
    const FitKey key{&t, src.x, src.y, src.w, src.h, dw, dh, flip, Argb(a, r, g, b)};
    auto it = fitted_.find(key);
    Fitted* f = it != fitted_.end() ? &it->second : nullptr;
    if (!f) {
        // Making the copy costs less than one slow draw, so it is made at once.
        // Each pixel on screen comes from the nearest of the picture, as the
        // renderer samples a scaled copy, tinted the way it tints.
        const Image& im = *t.image;
        // Steps through the source in 16.16 fixed point, sampling at pixel centres. For 32 pixels
        // drawn as 48, incX is 43690: x = 1 reads column 65535 >> 16 = 0, x = 2 reads 109225 >> 16
        // = 1, and x = 47 reads 31.
        const std::int64_t incX = (static_cast<std::int64_t>(src.w) << 16) / dw;
        const std::int64_t incY = (static_cast<std::int64_t>(src.h) << 16) / dh;
        std::vector<int> columns(static_cast<std::size_t>(dw));
        for (int x = 0; x < dw; ++x) {
            const int from = flip & SDL_FLIP_HORIZONTAL ? dw - 1 - x : x;
            // Held as byte offsets into a row, worked out once for all rows. The clamp matters
            // when a thin piece's start rounds up to the picture's width, one past its last
            // column.
            columns[x] = 4 * std::clamp(src.x + static_cast<int>((from * incX + incX / 2) >> 16), 0,
                                        im.width - 1);
        }
        // An untinted copy skips the multiplications below; it still gets here when it is scaled
        // or flipped.
        const bool white = (r & g & b & a) == 255;
        f = MakeFitted(key, kFormat, [&](int y, std::uint32_t* out) {
            const int from = flip & SDL_FLIP_VERTICAL ? dh - 1 - y : y;
            const int row = std::clamp(src.y + static_cast<int>((from * incY + incY / 2) >> 16), 0,
                                       im.height - 1);
            const std::uint8_t* in = im.pixel(0, row);
            std::uint32_t alphas = 255;
            if (white) {
                for (int x = 0; x < dw; ++x) {
                    const std::uint8_t* p = in + columns[x];
                    out[x] = Argb(p[3], p[0], p[1], p[2]);
                    alphas &= p[3];
                }
            } else {
                for (int x = 0; x < dw; ++x) {
                    const std::uint8_t* p = in + columns[x];
                    // Whole-number scaling that rounds down: alpha 200 under a tint alpha of 128
                    // becomes 25600 / 255 = 100.
                    const std::uint32_t pa = p[3] * a / 255;
                    out[x] = Argb(pa, p[0] * r / 255, p[1] * g / 255, p[2] * b / 255);
                    alphas &= pa;
                }
            }
            return alphas;
        });
        if (!f) return false;
    }
    // The count separates copies drawn once, which BeginFrame drops after a few frames, from those
    // in steady use.
    ++f->uses;
    f->lastUsed = frame_;
    if (!covered_) SDL_RenderCopyF(renderer_, f->tex.texture, nullptr, &dst);
    return true;
}

// Fills from a solid copy of the rectangle's size, or returns false for the caller to fill
// directly. The null picture in the key keeps fills apart from picture copies, and the alpha of 0
// lets every opacity share one copy.
bool SdlDrawContext::FillFitted(const SDL_FRect& dst, Color color) {
    const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
    const std::uint32_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b);
    if (!software_ || static_cast<long>(dw) * dh > kMaxFitPixels) return false;
    // The opacity is applied as the copy is drawn: a fade makes no new one.
    const FitKey key{nullptr, 0, 0, 1, 1, dw, dh, SDL_FLIP_NONE, Argb(0, r, g, b)};
    auto it = fitted_.find(key);
    Fitted* f = it != fitted_.end() ? &it->second : nullptr;
    if (!f) {
        // Worth making only for a fill the last frame made too.
        auto [seen, fresh] = sighted_.try_emplace(key, frame_);
        // A fill first seen in frame 10 is drawn directly and gets its copy in frame 11. A second
        // one within frame 10 does not count, and a gap of a frame starts the wait again.
        const bool again = !fresh && seen->second == frame_ - 1;
        seen->second = frame_;
        if (!again) return false;
        const std::uint32_t solid = Argb(255, r, g, b);
        f = MakeFitted(key, SDL_PIXELFORMAT_RGB888, [&](int, std::uint32_t* out) {
            std::fill(out, out + dw, solid);
            return 255u;
        });
        if (!f) return false;
        sighted_.erase(key);
    }
    ++f->uses;
    f->lastUsed = frame_;
    // Set at every draw, because the copy still carries the opacity of its last one.
    SDL_SetTextureAlphaMod(f->tex.texture, Byte(color.a));
    SDL_RenderCopyF(renderer_, f->tex.texture, nullptr, &dst);
    return true;
}

// True for an empty rectangle or one wholly outside the innermost clip; merely touching its edge
// counts as outside. With no clip set, the target's own bounds are not tested.
bool SdlDrawContext::Hidden(const SDL_FRect& r) const {
    if (r.w <= 0 || r.h <= 0) return true;
    if (clips_.empty()) return false;
    const SDL_Rect& c = clips_.back();
    return r.x >= c.x + c.w || r.y >= c.y + c.h || r.x + r.w <= c.x || r.y + r.h <= c.y;
}

// Cuts the quad at whole texture coordinates and draws one piece per repeat, as `uv` counts in
// pictures: a width of 2 shows the picture twice, and a negative width or height mirrors it.
// Upright pieces are snapped to whole pixels; turned ones keep fractions and share the quad's
// pivot.
void SdlDrawContext::DrawImage(const std::string& texture, Rect uv, Rect dst, Color tint,
                               float degrees, Vec2 pivot) {
    if (dst.width <= 0 || dst.height <= 0 || tint.a <= 0) return;
    if (covered_ && CoverSpent()) return;
    bool arriving = false;
    Texture* t = Find(texture, arriving);
    if (arriving) return;
    // The software renderer uploads a picture only once it draws it as it
    // stands; one that fails to upload is drawn as a missing picture.
    if (t && !software_ && !Uploaded(*t)) t = nullptr;
    if (!t && covered_) return;
    if (!t) {
        if (degrees == 0) {
            FillRect(dst, tint);
            return;
        }
        // A plain turned quad: its corners turned about the pivot.
        const float rad = degrees * 3.14159265358979f / 180.f;
        const float c = std::cos(rad), s = std::sin(rad);
        const Vec2 o{dst.x + pivot.x, dst.y + pivot.y};
        Vec2 pts[4];
        const Vec2 corners[4] = {
            {dst.x, dst.y}, {dst.xMax(), dst.y}, {dst.xMax(), dst.yMax()}, {dst.x, dst.yMax()}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 d = corners[i] - o;
            // With y pointing down this turns clockwise, as SDL_RenderCopyExF does: at 90 degrees
            // the offset (1, 0) becomes (0, 1).
            pts[i] = {o.x + d.x * c - d.y * s, o.y + d.x * s + d.y * c};
        }
        DrawPolygon("", pts, {}, tint);
        return;
    }
    int flip = SDL_FLIP_NONE;
    // Mirrored coordinates are turned into positive ones plus a flip, so x = 1 with width -1
    // becomes x = 0 with width 1, flipped. The code below can then count on positive sizes.
    if (uv.width < 0) {
        uv.x += uv.width;
        uv.width = -uv.width;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (uv.height < 0) {
        uv.y += uv.height;
        uv.height = -uv.height;
        flip |= SDL_FLIP_VERTICAL;
    }
    if (uv.width <= 0 || uv.height <= 0) return;
    SDL_Texture* ready = nullptr;  // the uploaded picture, tinted for this draw
    // Delayed until a piece needs it, so a draw served wholly by fitted copies uploads nothing.
    // The tint is set once per DrawImage call, because other draws share the texture and leave
    // their own on it.
    auto prepared = [&]() -> SDL_Texture* {
        if (ready || !(ready = Uploaded(*t))) return ready;
        SDL_SetTextureColorMod(ready, Byte(tint.r), Byte(tint.g), Byte(tint.b));
        SDL_SetTextureAlphaMod(ready, Byte(tint.a));
        // Mine tiles are opaque: copying them is much cheaper than blending them.
        SDL_SetTextureBlendMode(ready, t->opaque && tint.a >= 1 && degrees == 0
                                           ? SDL_BLENDMODE_NONE
                                           : SDL_BLENDMODE_BLEND);
        return ready;
    };

    // The first and last repeats touched: x = 0.5 with width 2 gives 0 to 2, for pieces of half a
    // picture, a whole one and another half.
    int kx0 = static_cast<int>(std::floor(uv.x)), kx1 = static_cast<int>(std::ceil(uv.xMax())) - 1;
    int ky0 = static_cast<int>(std::floor(uv.y)), ky1 = static_cast<int>(std::ceil(uv.yMax())) - 1;
    if (degrees == 0) {
        // Only the repeats that reach the part of the target in sight are
        // looked at: the background of a 2,000-row mine repeats 200,000 times.
        const Vec2 size = targetSize();
        SDL_Rect seen{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        if (!clips_.empty()) seen = clips_.back();
        // Narrows k0 to k1 to the repeats between target positions a and b. For 64 repeats over
        // 1024 pixels with 256 to 512 in sight, the fractions are 0.25 and 0.5, and 0 to 63
        // shrinks to 15 to 32.
        const auto inSight = [](float from, float length, int a, int b, float uvFrom,
                                float uvLength, bool mirrored, int& k0, int& k1) {
            float f0 = std::clamp((a - from) / length, 0.f, 1.f);
            float f1 = std::clamp((b - from) / length, 0.f, 1.f);
            // A mirrored quad runs its coordinates backwards, so the stretch in sight is measured
            // from the other end.
            if (mirrored) std::tie(f0, f1) = std::pair(1 - f1, 1 - f0);
            // One repeat to spare on each side for the rounding of the edges.
            k0 = std::max(k0, static_cast<int>(std::floor(uvFrom + f0 * uvLength)) - 1);
            k1 = std::min(k1, static_cast<int>(std::ceil(uvFrom + f1 * uvLength)));
        };
        inSight(dst.x, dst.width, seen.x, seen.x + seen.w, uv.x, uv.width,
                flip & SDL_FLIP_HORIZONTAL, kx0, kx1);
        inSight(dst.y, dst.height, seen.y, seen.y + seen.h, uv.y, uv.height,
                flip & SDL_FLIP_VERTICAL, ky0, ky1);
    }
    long pieces = 0;
    for (int ky = ky0; ky <= ky1; ++ky) {
        const float v0 = std::max(uv.y, static_cast<float>(ky));
        const float v1 = std::min(uv.yMax(), static_cast<float>(ky + 1));
        if (v1 <= v0) continue;
        // The slice's share of the quad's height, which places it in `dst`; a vertical flip also
        // reverses the order of the slices, not just their contents.
        float f0 = (v0 - uv.y) / uv.height, f1 = (v1 - uv.y) / uv.height;
        if (flip & SDL_FLIP_VERTICAL) std::tie(f0, f1) = std::pair(1 - f1, 1 - f0);
        const int sy0 = static_cast<int>(std::lround((v0 - ky) * t->height));
        const int sy1 = static_cast<int>(std::lround((v1 - ky) * t->height));
        for (int kx = kx0; kx <= kx1; ++kx) {
            const float u0 = std::max(uv.x, static_cast<float>(kx));
            const float u1 = std::min(uv.xMax(), static_cast<float>(kx + 1));
            if (u1 <= u0) continue;
            float g0 = (u0 - uv.x) / uv.width, g1 = (u1 - uv.x) / uv.width;
            if (flip & SDL_FLIP_HORIZONTAL) std::tie(g0, g1) = std::pair(1 - g1, 1 - g0);
            const int sx0 = static_cast<int>(std::lround((u0 - kx) * t->width));
            const int sx1 = static_cast<int>(std::lround((u1 - kx) * t->width));
            // A sliver narrower than one source pixel may round to nothing, so at least one pixel
            // is sampled.
            const SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
            const SDL_FRect d{dst.x + g0 * dst.width, dst.y + f0 * dst.height,
                              (g1 - g0) * dst.width, (f1 - f0) * dst.height};
            if (degrees == 0) {
                if (Hidden(d)) continue;
                // Whole pixels, each edge rounded on its own: neighbouring pieces
                // (and neighbouring tiles) share their edge and leave no seam.
                const float x0 = std::round(d.x), x1 = std::round(d.x + d.w);
                const float y0 = std::round(d.y), y1 = std::round(d.y + d.h);
                if (x1 <= x0 || y1 <= y0) continue;
                const SDL_FRect snapped{x0, y0, x1 - x0, y1 - y0};
                // A fitted copy settles the piece; otherwise the texture is uploaded, and under a
                // cover the upload is all that is wanted. The order matters: calling prepared()
                // first would upload pictures that their copies make unnecessary.
                if (DrawFitted(*t, src, snapped, flip, tint) || !prepared() || covered_) continue;
                SDL_RenderCopyExF(renderer_, ready, &src, &snapped, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
                continue;
            }
            // Only turned pieces are counted, as upright ones were already narrowed to those in
            // sight. Leaving here ends the whole quad.
            if (++pieces > kMaxPieces || !prepared()) return;
            if (covered_) continue;
            // Each piece turns about the one pivot of the whole quad.
            const SDL_FPoint centre{dst.x + pivot.x - d.x, dst.y + pivot.y - d.y};
            // SDL takes the centre relative to the piece's own corner. For a quad at (100, 50)
            // with pivot (10, 10), the piece at (132, 50) gets (-22, 10).
            SDL_RenderCopyExF(renderer_, ready, &src, &d, degrees, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
}

// Fills the outline as a fan of triangles from its first point, which suits convex shapes; a dent
// could be painted over. Fewer than three points draw nothing.
void SdlDrawContext::DrawPolygon(const std::string& texture, std::span<const Vec2> points,
                                 std::span<const Vec2> uvs, Color tint) {
    if (points.size() < 3 || tint.a <= 0) return;
    if (covered_ && CoverSpent()) return;
    bool arriving = false;
    Texture* t = Find(texture, arriving);
    if (arriving) return;
    // Texture coordinates must match the points one to one; otherwise the shape is filled with the
    // plain tint.
    SDL_Texture* tex = t && uvs.size() == points.size() ? Uploaded(*t) : nullptr;
    if (covered_) return;
    const bool textured = tex != nullptr;
    const SDL_Color c{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    std::vector<SDL_Vertex> v(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        v[i].position = {points[i].x, points[i].y};
        v[i].color = c;
        v[i].tex_coord = textured ? SDL_FPoint{uvs[i].x, uvs[i].y} : SDL_FPoint{0, 0};
    }
    std::vector<int> fan;
    // A polygon of n points takes n - 2 triangles: five points give 0 1 2, 0 2 3 and 0 3 4, nine
    // indices in all.
    fan.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        fan.insert(fan.end(), {0, i, i + 1});
    if (tex) {
        // The vertices carry the tint already, so whatever tint DrawImage left on the shared
        // texture is reset, or both would apply.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), fan.data(),
                       static_cast<int>(fan.size()));
}

// Tries a cached copy for see-through colours and fills directly otherwise. A plain fill has
// nothing to prepare, so under a cover it returns at once.
void SdlDrawContext::FillRect(Rect dst, Color color) {
    if (color.a <= 0 || covered_) return;
    const SDL_FRect r{dst.x, dst.y, dst.width, dst.height};
    if (Hidden(r)) return;
    if (color.a < 1) {
        // A see-through colour (a dimmed screen behind a message) is blended
        // fastest from a picture of it with no see-through pixels of its own,
        // the rectangle's pixels as the renderer fills them.
        const float x = static_cast<int>(r.x), y = static_cast<int>(r.y);
        const SDL_FRect whole{x, y, static_cast<float>(std::max(static_cast<int>(r.w), 1)),
                              static_cast<float>(std::max(static_cast<int>(r.h), 1))};
        if (FillFitted(whole, color)) return;
    }
    // An opaque colour is written, not blended: the same pixels, much sooner.
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(renderer_, &r);
}

// Overwrites colour and alpha without blending. It fills a rectangle because SDL_RenderClear would
// ignore the clip and wipe the whole target.
void SdlDrawContext::Clear(Color color) {
    const Vec2 size = targetSize();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_FRect r{0, 0, size.x, size.y};  // the clip keeps it inside the viewport
    SDL_RenderFillRectF(renderer_, &r);
}

// Returns the font for a size and weight, or null if it cannot be had. A failure is remembered as
// a null entry, so later calls neither search the disk nor try to open it again.
TTF_Font* SdlDrawContext::Font(int size, bool bold) {
    size = std::clamp(size, 1, 512);
    auto [it, fresh] = fonts_.try_emplace({size, bold}, nullptr);
    if (!fresh || !ttfStarted_) return it->second;
    // The file is read once; each size opens from the bytes in memory.
    std::string& data = fontData_[bold ? 1 : 0];
    const std::filesystem::path file = FontFile(bold);
    if (data.empty() && !file.empty()) {
        // In one read: the launch's first frame measures its texts with it.
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        std::ifstream in(file, std::ios::binary);
        if (!ec && in) {
            // A short read empties the buffer again, so a half-read file is not opened as a font.
            data.resize(static_cast<std::size_t>(size));
            if (!in.read(data.data(), static_cast<std::streamsize>(size))) data.clear();
        }
    }
    if (file.empty()) {
        log::WarningOnce("font.missing", "text: DejaVu Sans not found (install fonts-dejavu-core)");
    } else if (data.empty() ||
               !(it->second = TTF_OpenFontRW(
                     SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, size))) {
        log::WarningOnce("font.open", "text: " + file.string() + ": " +
                                          (data.empty() ? "could not be read" : TTF_GetError()));
    }
    return it->second;
}

// An empty text has no width but keeps a line's height, so blank lines take up room. Without a
// font the size is estimated from the bytes: five at size 20 give 55 by 24.
Vec2 SdlDrawContext::MeasureText(std::string_view utf8, int fontSize, bool bold) {
    TTF_Font* font = Font(fontSize, bold);
    if (utf8.empty()) return {0, font ? static_cast<float>(TTF_FontHeight(font)) : fontSize * 1.2f};
    if (!font) return {fontSize * 0.55f * static_cast<float>(utf8.size()), fontSize * 1.2f};
    const std::string text(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Draws a line from the cache, rendering it first if needed. Nothing is drawn without a font,
// although MeasureText still gives a size.
void SdlDrawContext::DrawText(std::string_view utf8, Vec2 topLeft, int fontSize, bool bold,
                              Color color) {
    if (utf8.empty() || color.a <= 0) return;
    if (covered_ && CoverSpent()) return;
    TTF_Font* font = Font(fontSize, bold);
    if (!font) return;
    // Rendered once in its colour (a tinted copy is the renderer's slow path);
    // only a fade is applied per draw.
    const SDL_Color rgb{Byte(color.r), Byte(color.g), Byte(color.b), 255};
    // Size, weight, colour and text make up the key: a bold white "Hello" at 24 is
    // "24b#16777215|Hello". Opacity stays out, so a fade reuses the line.
    std::string key = std::to_string(fontSize) + (bold ? "b" : "") + "#" +
                      std::to_string(Argb(0, rgb.r, rgb.g, rgb.b)) + "|";
    key.append(utf8);
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        // The text is read back out of the key, which ends in a null as SDL_ttf needs. The first
        // bar is the separator even if the text has bars, since none can come before it.
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, key.c_str() + key.find('|') + 1, rgb);
        if (!s) return;
        Line line;
        line.tex = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
        SDL_FreeSurface(s);
        if (!line.tex.texture) return;
        SDL_SetTextureBlendMode(line.tex.texture, SDL_BLENDMODE_BLEND);
        it = lines_.emplace(std::move(key), line).first;
    }
    Line& line = it->second;
    // Dated before the cover is tested, so lines prepared behind a loading screen do not count as
    // unused.
    line.lastUsed = frame_;
    if (covered_) return;
    const SDL_FRect d{topLeft.x, topLeft.y, static_cast<float>(line.tex.width),
                      static_cast<float>(line.tex.height)};
    if (Hidden(d)) return;
    SDL_SetTextureAlphaMod(line.tex.texture, Byte(color.a));
    SDL_RenderCopyF(renderer_, line.tex.texture, nullptr, &d);
}

// Measured from BeginFrame, so all the frame's work so far counts. It is asked before a picture or
// text is begun, and one already begun may run past the budget.
bool SdlDrawContext::CoverSpent() const {
    return std::chrono::steady_clock::now() >= frameStart_ + kCoverBudget;
}

void SdlDrawContext::BeginFrame() {
    ++frame_;
    frameStart_ = std::chrono::steady_clock::now();
    // A fill not repeated in the last frame is forgotten; entries from exactly one frame ago stay,
    // as FillFitted looks for them.
    std::erase_if(sighted_, [this](const auto& seen) { return seen.second < frame_ - 1; });
    for (auto it = fitted_.begin(); it != fitted_.end();) {
        const std::int64_t unused = frame_ - it->second.lastUsed;
        // A copy drawn once, in frame 10, goes in frame 15; one drawn more often and last used in
        // frame 10 stays until frame 101.
        if (unused > kFitFrames || (unused > kFitOnceFrames && it->second.uses == 1)) {
            // Must take off exactly what MakeFitted added, or the budget would drift.
            fittedBytes_ -=
                static_cast<std::size_t>(it->second.tex.width) * it->second.tex.height * 4;
            SDL_DestroyTexture(it->second.tex.texture);
            it = fitted_.erase(it);
        } else {
            ++it;
        }
    }
    if (lines_.size() <= kLineLimit) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kLineFrames) {
            SDL_DestroyTexture(it->second.tex.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

// SDL knows a single clip, so this must follow every change of the stack or of the render target.
void SdlDrawContext::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

// Rounds outwards so that partly covered pixels stay in: x = 10.4 with width 20.2 becomes 10 to
// 31. The result is cut to the clip around it, so nesting can only shrink the visible area, and a
// negative size becomes zero.
void SdlDrawContext::PushClip(Rect r) {
    SDL_Rect px{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), 0, 0};
    px.w = std::max(0, static_cast<int>(std::ceil(r.xMax())) - px.x);
    px.h = std::max(0, static_cast<int>(std::ceil(r.yMax())) - px.y);
    clips_.push_back(clips_.empty() ? px : Intersect(clips_.back(), px));
    ApplyClip();
}

void SdlDrawContext::PopClip() {
    if (clips_.empty()) {
        log::WarningOnce("draw.popclip", "draw: PopClip without PushClip");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

// Sends the drawing that follows to the render texture `name`, made on first use, or to the main
// target for an empty name. The clip is set again after each switch, because SDL does not carry it
// from one target to another.
bool SdlDrawContext::SetRenderTarget(const std::string& name) {
    if (name.empty()) {
        target_.clear();
        SDL_SetRenderTarget(renderer_, nullptr);
        ApplyClip();
        return true;
    }
    int w = 0, h = 0;
    // A declared size comes first, then the size the texture already has, and last the main
    // target's size.
    if (auto declared = renderTextures().Find(name)) {
        w = declared->width, h = declared->height;
    } else if (auto it = targets_.find(name); it != targets_.end()) {
        w = it->second.width, h = it->second.height;
    } else {
        // SDL reports the size of whichever target is set, so the main one is selected for the
        // question and the former one put back.
        SDL_Texture* current = SDL_GetRenderTarget(renderer_);  // the main target's size
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_SetRenderTarget(renderer_, current);
    }
    Texture& t = targets_[name];
    // A changed size means a new texture, and the old contents are lost.
    if (!t.texture || t.width != w || t.height != h) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        t = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h),
             w, h};
        if (!t.texture) {
            log::WarningOnce("target." + name, "render texture '" + name + "': " + SDL_GetError());
            // An entry without a texture must not stay, or Find would hand it out as a usable
            // render texture.
            targets_.erase(name);
            return false;
        }
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    if (SDL_SetRenderTarget(renderer_, t.texture) != 0) return false;
    target_ = name;
    ApplyClip();
    return true;
}

// Reads the main target and leaves it selected, whichever target was set before. The result is
// false if that target has no size or the read fails.
bool SdlDrawContext::ReadPixels(Image& out) {
    SetRenderTarget("");
    const Vec2 size = targetSize();
    out = Image(static_cast<int>(size.x), static_cast<int>(size.y));
    if (out.empty()) return false;
    // Lifted so that a clip still on the stack plays no part in the read, and set again below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // RGBA32 means the bytes in the order red, green, blue, alpha on any processor, the same
    // layout Uploaded reads from an image.
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                         out.rgba.data(), out.width * 4) == 0;
    ApplyClip();
    if (!ok) log::Warning(std::string("screenshot: reading the pixels failed: ") + SDL_GetError());
    return ok;
}

}  // namespace engine::sdl
