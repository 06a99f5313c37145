#pragma once
// The account server's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AccountServer.h"

namespace accounts {

struct ServerOptions {
    ServerConfig config;
    std::string database = "sqlite:accounts.db";
    std::filesystem::path outbox = "outbox";
    bool help = false;
};

/// nullopt with `error` set for an unknown option, a missing value or a bad one.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                std::string& error);
std::string ServerUsage();

}  // namespace accounts
