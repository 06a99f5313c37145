#pragma once
// Runs the game for one set of command-line options: the services of the
// platform first (data directory, log, settings, texts), then the scene.

#include "app/CommandLine.h"

namespace app {

/// Runs the game; returns the process exit status.
int Run(const Options& options);

}  // namespace app
