// Writes the game's procedural art out for people to look at: a contact sheet of
// every sprite with its name (all.png, plus one sheet per family such as
// tile.png), a mock-up of the mine and the surface (scene.png), and with --wav
// every sound clip as a WAV file. With --icon it writes only the game's icon:
// the vehicle in a tunnel of the mine, 256 pixels square.
//
//   art-sheet OUTPUT_DIR [--wav]
//   art-sheet --icon FILE.png

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "art/Clips.h"
#include "art/Sprites.h"
#include "art/TileArt.h"
#include "engine/AudioClip.h"
#include "engine/Image.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;

// A sheet cell is laid out from these: the 128-pixel picture box sits 11 pixels in from either
// side (11 + 128 + 11 = 150) and 2 from the top, and the label has the last 20 rows (2 + 128 + 20
// = 150). Changing one means changing the offsets in Sheet too.
constexpr int kCellW = 150, kCellH = 150, kBox = 128, kLabelH = 20;

/// Draws `src` into `dst` at (x, y) scaled by `scale` (box-filtered when shrinking),
/// composited over what is there.
void Paste(Image& dst, const Image& src, int x, int y, float scale, float alpha = 1.f) {
    // Rounding could give 0 for a tiny scale, so at least one pixel is kept in each direction.
    const int w = std::max(1, static_cast<int>(std::lround(src.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(src.height * scale)));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int dx = x + i, dy = y + j;
            // Clipping here lets callers paste over the edge, as the repeating backgrounds of
            // Scene and the last tiles of Icon may do.
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            // The block of source pixels under this target pixel. At scale 0.5, i = 3 covers
            // source columns 6 and 7; at scale 2 it covers column 1 alone, so enlarging repeats
            // pixels without smoothing.
            const int sx0 = static_cast<int>(i / scale), sy0 = static_cast<int>(j / scale);
            const int sx1 =
                std::max(sx0 + 1, std::min(src.width, static_cast<int>((i + 1) / scale)));
            const int sy1 =
                std::max(sy0 + 1, std::min(src.height, static_cast<int>((j + 1) / scale)));
            float acc[4] = {0, 0, 0, 0};
            int n = 0;
            // The extra size checks matter for an empty source: the block is still one pixel wide
            // there, and without them a pixel that does not exist would be read.
            for (int sy = sy0; sy < sy1 && sy < src.height; ++sy) {
                for (int sx = sx0; sx < sx1 && sx < src.width; ++sx) {
                    const std::uint8_t* p = src.pixel(sx, sy);
                    const float a = p[3] / 255.f;
                    // Colours are weighted by their alpha so that the hidden colour of transparent
                    // pixels does not bleed into the edges. An opaque 200 beside a fully
                    // transparent pixel averages to colour 200 at alpha 0.5.
                    for (int k = 0; k < 3; ++k) acc[k] += p[k] * a;
                    acc[3] += a;
                    ++n;
                }
            }
            // Nothing visible in the block: the target stays as it is, and the division by acc[3]
            // below cannot be by zero.
            if (n == 0 || acc[3] <= 0) continue;
            const float a = acc[3] / n * alpha;
            std::uint8_t* d = dst.pixel(dx, dy);
            // Source over target: colour 200 at alpha 0.5 on 100 gives 150.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint8_t>(std::lround(acc[k] / acc[3] * a + d[k] * (1 - a)));
            d[3] = static_cast<std::uint8_t>(std::lround(255 * (a + d[3] / 255.f * (1 - a))));
        }
    }
}

/// Multiplies a pasted tile by a tint (the way the renderer colours a sprite).
Image Tinted(const Image& src, engine::Color t) {
    // Works on a copy, so one source picture can be tinted differently for each tile.
    Image out = src;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        // The product is cut to a byte without clamping, so the tint factors must lie between 0
        // and 1.
        out.rgba[i] = static_cast<std::uint8_t>(out.rgba[i] * t.r);
        out.rgba[i + 1] = static_cast<std::uint8_t>(out.rgba[i + 1] * t.g);
        out.rgba[i + 2] = static_cast<std::uint8_t>(out.rgba[i + 2] * t.b);
        out.rgba[i + 3] = static_cast<std::uint8_t>(out.rgba[i + 3] * t.a);
    }
    return out;
}

// Overwrites with an opaque colour instead of blending; the rectangle is clipped to the image, so
// it may reach past the edges.
void Fill(Image& img, int x0, int y0, int w, int h, std::uint8_t r, std::uint8_t g,
          std::uint8_t b) {
    for (int y = std::max(0, y0); y < std::min(img.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x0 + w); ++x) {
            std::uint8_t* p = img.pixel(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
}

// Copies the image into an SDL surface, draws each label with its top-left corner at the given
// point and writes the PNG. A null font leaves the labels out, and a label that cannot be rendered
// is skipped; false means that the surface or the file could not be made.
bool SavePng(const Image& img, const fs::path& path, TTF_Font* font,
             const std::vector<std::pair<SDL_Point, std::string>>& labels) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Copied row by row because SDL may pad its rows: the pitch can be larger than width * 4.
    for (int y = 0; y < img.height; ++y)
        std::copy_n(&img.rgba[static_cast<std::size_t>(y) * img.width * 4], img.width * 4,
                    static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    if (font) {
        for (const auto& [at, text] : labels) {
            SDL_Surface* t =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{235, 235, 240, 255});
            if (!t) continue;
            SDL_Rect r{at.x, at.y, t->w, t->h};
            SDL_BlitSurface(t, nullptr, s, &r);
            SDL_FreeSurface(t);
        }
    }
    const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void Sheet(const std::vector<std::string>& names, const fs::path& path, TTF_Font* font) {
    // Between 1 and 12 columns; the lower bound keeps an empty list from dividing by zero below.
    // The row count rounds up: 30 names give 12 columns and (30 + 11) / 12 = 3 rows.
    const int cols = std::min<int>(12, std::max<int>(1, static_cast<int>(names.size())));
    const int rows = (static_cast<int>(names.size()) + cols - 1) / cols;
    Image sheet(cols * kCellW, rows * kCellH);
    std::vector<std::pair<SDL_Point, std::string>> labels;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Cells fill row by row: with 12 columns, i = 14 is column 2 of row 1, at (300, 150).
        const int cx = static_cast<int>(i % cols) * kCellW,
                  cy = static_cast<int>(i / cols) * kCellH;
        Fill(sheet, cx, cy, kCellW, kCellH, 34, 32, 44);
        // Checkerboard behind the sprite so transparency shows.
        for (int y = 0; y < kBox; ++y)
            for (int x = 0; x < kBox; ++x) {
                const bool dark = ((x / 8) + (y / 8)) % 2;
                Fill(sheet, cx + 11 + x, cy + 2 + y, 1, 1, dark ? 70 : 96, dark ? 70 : 96,
                     dark ? 80 : 106);
            }
        const Image& img = art::Sprite(names[i]);
        if (!img.empty()) {
            // The largest scale at which the whole sprite fits the box: 256 x 64 gives 0.5.
            float scale = std::min(static_cast<float>(kBox) / img.width,
                                   static_cast<float>(kBox) / img.height);
            // Small sprites grow by whole factors only, up to 2, so their pixels stay even: 48 x
            // 48 would fit 2.67 times and is doubled, while 100 x 100 stays at its size.
            if (scale > 1) scale = std::min(2.f, std::floor(scale));
            const int w = static_cast<int>(img.width * scale),
                      h = static_cast<int>(img.height * scale);
            Paste(sheet, img, cx + 11 + (kBox - w) / 2, cy + 2 + (kBox - h) / 2, scale);
        }
        labels.push_back({{cx + 4, cy + kCellH - kLabelH}, names[i]});
    }
    if (!SavePng(sheet, path, font, labels))
        std::fprintf(stderr, "could not write %s\n", path.string().c_str());
}

/// The vehicle assembled from its parts at the mounting points of Sprites.h,
/// its body's top-left corner at (x, y), `s` times its size.
void PasteVehicle(Image& img, int look, int x, int y, float s) {
    // Later pastes cover earlier ones, so the body lies over the drill and the tyres over the
    // body. Each offset is taken at full size and then scaled: at 0.62 the drill lands 89 pixels
    // right of the body's corner and 22 below it.
    const std::string l = std::to_string(look);
    Paste(img, art::Sprite("vehicle/drill_" + l + "_0"), x + static_cast<int>((150 - 6) * s),
          y + static_cast<int>((60 - 24) * s), s);
    Paste(img, art::Sprite("vehicle/body_" + l), x, y, s);
    for (int tx : {44, 114})
        Paste(img, art::Sprite("vehicle/tyre_" + l), x + static_cast<int>((tx - 18) * s),
              y + static_cast<int>((80 - 18) * s), s);
}

/// A mock-up of the game screen: the surface base above a slice of the mine, with tiles
/// in all three visibility states and the vehicle in a tunnel.
void Scene(const fs::path& path) {
    const int w = 1024, tiles = art::kTileSize;
    const int surfaceH = 320, rows = 7;
    Image img(w, surfaceH + rows * tiles);
    const auto& sky = art::Sprite("surface/sky");
    if (!sky.empty()) Paste(img, sky, 0, 0, static_cast<float>(w) / sky.width);
    for (const char* layer : {"bg/main", "bg/layer1", "bg/layer2", "bg/layer3"}) {
        const Image& l = art::Sprite(layer);
        // The check for an empty picture also ends the loop: with a width of 0, x would never
        // advance.
        for (int x = 0; !l.empty() && x < w; x += l.width)
            Paste(img, l, x, surfaceH - 40 - l.height, 1.f);
    }
    const Image& ground = art::Sprite("surface/ground");
    for (int x = 0; !ground.empty() && x < w; x += ground.width)
        Paste(img, ground, x, surfaceH - ground.height, 1.f);
    const char* stations[] = {"station/mission", "station/upgrade", "station/teleport",
                              "station/sell", "station/bazar"};
    for (int i = 0; i < 5; ++i) {
        const Image& st = art::Sprite(stations[i]);
        if (!st.empty()) Paste(img, st, 10 + i * 205, surfaceH - 40 - st.height, 1.f);
        // The rotor goes on the teleport station, the third in the list, after the station itself
        // so that it shows in front.
        if (i == 2)
            Paste(img, art::Sprite("station/teleport_rotor"), 10 + i * 205 + 96 - 48,
                  surfaceH - 40 - st.height + 58 - 48, 1.f);
    }
    const Image& under = art::Sprite("bg/underground");
    for (int y = surfaceH; !under.empty() && y < img.height; y += under.height)
        for (int x = 0; x < w; x += under.width) Paste(img, under, x, y, 1.f);
    // Contents spread over the slice; a tunnel runs from the top down and across.
    const int cols = w / tiles;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // A fixed formula, so the mock-up has the same layout on each run. About one cell in
            // three gets a content number: r = 1, c = 4 gives 27, divisible by 3, and so picks 23
            // modulo the content count.
            const int content =
                (r == 0)
                    ? 0
                    : ((r * 7 + c * 5) % 3 == 0 ? (r * 11 + c * 3) % art::kTileContentCount : 0);
            // Column 8 from the top down to row 4, then along row 4 back to column 3, where the
            // vehicle is pasted below.
            const bool tunnel = (c == 8 && r < 5) || (r == 4 && c >= 3 && c <= 8);
            // Steps from column 6 of row 4. Up to 4 steps away a tile gets colour 1, beyond that
            // 0: in row 2, column 4 is 4 steps away and column 3 is 5. The tunnel's colour 2 goes
            // before both.
            const int dist = std::abs(c - 6) + std::abs(r - 4);
            const int colour = tunnel ? 2 : (dist <= 4 || r == 0 ? 1 : 0);
            const Image& t = r == 0 ? art::Sprite("tile/top") : art::TileSprite(content);
            Paste(img, Tinted(t, art::TileTint(colour)), c * tiles, surfaceH + r * tiles, 1.f);
        }
    }
    PasteVehicle(img, 1, 3 * tiles - 4, surfaceH + 4 * tiles + 4, 0.62f);
    PasteVehicle(img, 0, 440, surfaceH - 40 - 62, 0.62f);
    SavePng(img, path, nullptr, {});
}

/// The game's icon: the top vehicle in a tunnel dug through the mine's earth,
/// in a square with rounded corners. False if it could not be written.
bool Icon(const fs::path& path) {
    constexpr int kSize = 256, kCorner = 40;
    const int tiles = art::kTileSize;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; y += tiles)
        for (int x = 0; x < kSize; x += tiles)
            Paste(img,
                  y >= tiles && y < 3 * tiles ? art::Sprite("tile/tunnel") : art::TileSprite(0), x,
                  y, 1.f);
    PasteVehicle(img, art::kVehicleLooks - 1, 12, 70, 1.45f);
    // Transparent outside the rounded corners.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // How far the pixel lies beyond the centre of the nearest corner's circle, 0 between
            // the centres: x = 10 gives 30, x = 128 gives 0, x = 250 gives 35. Straight edges
            // therefore stay whole, while (11, 11) is cleared, as 29² + 29² = 1682 exceeds 1600,
            // and (12, 12) stays with 1568.
            const int dx = std::max({kCorner - x, x - (kSize - 1 - kCorner), 0});
            const int dy = std::max({kCorner - y, y - (kSize - 1 - kCorner), 0});
            if (dx * dx + dy * dy > kCorner * kCorner) img.pixel(x, y)[3] = 0;
        }
    return SavePng(img, path, nullptr, {});
}

// Writes a 16-bit PCM WAV: a 44-byte header, then the samples as they lie in memory. Numbers go
// out in the machine's own byte order, which fits the format on little-endian machines.
void WriteWav(const engine::AudioClip& clip, const fs::path& path) {
    std::ofstream f(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(clip.channels));
    u32(engine::AudioClip::kSampleRate);
    // Bytes per second, then bytes per frame; both must agree with the channel count and the
    // 2-byte samples. A stereo frame takes 4 bytes.
    u32(engine::AudioClip::kSampleRate * 2 * clip.channels);
    u16(static_cast<std::uint16_t>(2 * clip.channels));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(clip.samples.data()), bytes);
}

}  // namespace

// Returns 0 on success, 2 when no argument is given and 1 when the icon or the output directory
// cannot be made.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [--wav]\n       %s --icon FILE.png\n", argv[0],
                     argv[0]);
        return 2;
    }
    if (std::string(argv[1]) == "--icon") {
        if (argc == 3 && Icon(argv[2])) return 0;
        std::fprintf(stderr, "could not write the icon%s%s\n", argc == 3 ? " to " : "",
                     argc == 3 ? argv[2] : " (give the file)");
        return 1;
    }
    const fs::path out = argv[1];
    // The flag counts only as the second argument, after the directory.
    const bool wav = argc > 2 && std::string(argv[2]) == "--wav";
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    TTF_Font* font = nullptr;
    // A missing font is no failure: the pointer stays null and SavePng leaves the labels out.
    if (TTF_Init() == 0) font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11);
    if (!font) std::fprintf(stderr, "no font: the sheets have no labels\n");

    std::map<std::string, std::vector<std::string>> families;
    // The family is the part before the slash: "tile/top" goes to tile.png. A name without a slash
    // is a family of its own.
    for (const std::string& n : art::SpriteNames()) families[n.substr(0, n.find('/'))].push_back(n);
    Sheet(art::SpriteNames(), out / "all.png", font);
    for (const auto& [family, names] : families) Sheet(names, out / (family + ".png"), font);
    Scene(out / "scene.png");
    if (wav) {
        fs::create_directories(out / "wav", ec);
        for (const std::string& n : art::ClipNames())
            WriteWav(art::Clip(n), out / "wav" / (n + ".wav"));
    }
    // The font has to be closed before TTF_Quit shuts the library down.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    std::printf("wrote %zu sprites%s to %s\n", art::SpriteNames().size(),
                wav ? " and the clips" : "", out.string().c_str());
    return 0;
}
