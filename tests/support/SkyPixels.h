#pragma once
// For the tests of what lies round the mine and the mazes: the world as the
// window draws it (no UI), counted for pixels of the bare sky colour (the
// game camera's clear colour) below the grass line, where only earth and
// rock belong. The picture is written to the screenshot folder as `shot`.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"

namespace testsupport {

/// Pixels of the sky colour under the grass line of a `width` x `height`
/// picture; -1 (with a failure) when no picture could be drawn.
inline int SkyPixelsUnderground(ShippedGame& game, int width, int height, const std::string& shot) {
    std::string error;
    auto host = OpenScreenshotHost([](engine::DrawContext&) {}, error, true, width, height);
    if (!host) {
        ADD_FAILURE() << error;
        return -1;
    }
    engine::Image picture;
    if (!host->Capture(game.scene(), picture)) {
        ADD_FAILURE() << "no picture";
        return -1;
    }
    EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / shot, error)) << error;
    const engine::Camera& camera =
        *game.scene().FindByName("Main Camera")->GetComponent<engine::Camera>();
    const engine::Rect view = engine::WorldRenderer::ViewOf(
        camera, {static_cast<float>(width), static_cast<float>(height)});
    // Row 0's grass is half a tile above its centre, the world's y = 0.
    const float grass = game.assets().mine.gridTileDistanceOffset / 2;
    const int firstRow =
        std::max(0, static_cast<int>(std::ceil((view.yMax() - grass) / view.height * height)) + 1);
    const auto byte = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    const engine::Color sky = camera.backgroundColor;
    int count = 0;
    for (int y = firstRow; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.pixel(x, y);
            if (std::abs(p[0] - byte(sky.r)) <= 3 && std::abs(p[1] - byte(sky.g)) <= 3 &&
                std::abs(p[2] - byte(sky.b)) <= 3)
                ++count;
        }
    }
    return count;
}

}  // namespace testsupport
