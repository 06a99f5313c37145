// A picture written as a PNG reads back, pixel for pixel, in SDL_image, also
// one larger than a single stored deflate block.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/PngEncode.h"

namespace {

TEST(PngEncodeTest, APictureReadsBackPixelForPixel) {
    // The large one has 120 rows of 1 filter byte + 300 * 4, so 1201 * 120 = 144120, and a stored
    // block holds at most 65535.
    for (const auto& [w, h] : {std::pair{3, 2}, std::pair{300, 120}}) {  // 144120 bytes: 3 blocks
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = image.pixel(x, y);
                // The casts wrap: x = 37 gives 259, stored as 3. Each channel has its own formula,
                // so swapped channels or axes show up.
                p[0] = static_cast<std::uint8_t>(x * 7);
                p[1] = static_cast<std::uint8_t>(y * 13);
                p[2] = static_cast<std::uint8_t>(x + y);
                p[3] = static_cast<std::uint8_t>(255 - x % 200);
            }
        }
        const std::vector<std::uint8_t> png = engine::EncodePng(image);
        // SDL reads `png` in place, so it must outlive the load.
        SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // On a little-endian machine this format lies in memory as R, G, B, A, like image.rgba.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(rgba->w, w);
        ASSERT_EQ(rgba->h, h);
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            // A surface row may be padded, hence the pitch here and w * 4 for the image.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int i = 0; i < w * 4; ++i) wrong += row[i] != image.rgba[(y * w) * 4 + i];
        }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(wrong, 0) << w << "x" << h;
    }
    EXPECT_TRUE(engine::EncodePng(engine::Image{}).empty());
}

}  // namespace
