#include "app/Application.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Storage.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;  // the game's target frame rate

int RunHeadless(const Options& options, engine::Scene& scene, std::uint64_t seed) {
    const int frames = options.frames >= 0 ? options.frames : 300;
    for (int i = 0; i < frames; ++i) scene.Step(kFrameSeconds);
    std::printf("moltrax: ran %d frames headless (%.2f s of game time), seed %llu, %zu objects, data in %s\n",
                frames, scene.clock().time, static_cast<unsigned long long>(seed),
                scene.objectCount(), engine::storage::DataDirectory().c_str());
    return 0;
}

}  // namespace

int Run(const Options& options) {
    engine::log::SetLevel(options.logLevel);
    engine::storage::SetDataDirectory(options.dataDir.empty() ? engine::storage::DefaultDataDirectory()
                                                              : options.dataDir);
    engine::log::SetFile(engine::storage::DataDirectory() / "moltrax.log");

    // Headless runs repeat themselves unless asked otherwise; a player's mine is new each time.
    const std::uint64_t seed =
        options.seedGiven ? options.seed : options.headless ? 1 : std::random_device{}();
    engine::Scene scene(seed);
    if (!options.headless) {
        std::printf("moltrax: the window is not built yet; running headless instead (see --help)\n");
    }
    return RunHeadless(options, scene, seed);
}

}  // namespace app
