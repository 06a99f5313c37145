/*
 * Turns the command line into a ServerOptions, starting from the defaults and overwriting a field
 * for each option given. Arguments are read left to right: the name is checked first, then its
 * value is taken, then the branch for that name parses it. The first problem ends the parse with a
 * message in `error`, and no partly filled options are returned.
 */
#include "ServerOptions.h"

#include <charconv>

namespace accounts {
namespace {

// Splits at the last colon, since an IPv6 host has colons of its own. `config` is written only
// after host and port have both passed.
bool ParseListen(const std::string& text, ServerConfig& config) {
    // "HOST:PORT", with an IPv6 host in brackets: "[::1]:8080".
    auto colon = text.rfind(':');
    // A colon at position 0 would leave no host, and host.front() below needs at least one
    // character.
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = text.substr(0, colon);
    // For "[::1]:8080" the last colon is at 5, so host is "[::1]" and becomes "::1". "[]" becomes
    // empty and is refused with the port checks.
    if (host.front() == '[') {
        if (host.back() != ']') return false;
        host = host.substr(1, host.size() - 2);
    }
    int port = 0;
    const char* begin = text.data() + colon + 1;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(begin, end, port);
    // from_chars stops at the first character that is no digit, so "80x" is caught by p != end,
    // and an empty port by ec. It accepts a minus sign, hence the lower bound.
    if (ec != std::errc() || p != end || port < 0 || port > 65535 || host.empty()) return false;
    config.host = host;
    config.port = port;
    return true;
}

}  // namespace

std::string ServerUsage() {
    return "Usage: moltrax-server [options]\n"
           "The Moltrax account service: registration, login, forgotten passwords and coins.\n"
           "\n"
           "  --listen HOST:PORT      where to listen (default 127.0.0.1:8080; port 0 picks a\n"
           "                          free one and prints it)\n"
           "  --database URL          sqlite:FILE (default sqlite:accounts.db, created on first\n"
           "                          start) or postgresql://USER@HOST:PORT/DB\n"
           "  --tls-cert FILE         certificate chain (PEM) for HTTPS\n"
           "  --tls-key FILE          its private key (PEM); without both, plain HTTP, which is\n"
           "                          only allowed on a loopback address\n"
           "  --outbox DIR            where reset mails are written, one file each (default\n"
           "                          outbox)\n"
           "  --hash-cost COST        interactive (default) or min: the argon2id cost of a\n"
           "                          password hash; min is for tests and benchmarks only\n"
           "  --threads N             requests served at once, 1 to 1024 (default 32)\n"
           "  --help                  this text\n"
           "\n"
           "SIGTERM or SIGINT stops the server after the requests under way are answered.\n";
}

// An option given twice keeps its last value. --help does not end the loop, so a bad option after
// it is still an error.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    ServerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg != "--listen" && arg != "--database" && arg != "--tls-cert" && arg != "--tls-key" &&
            arg != "--outbox" && arg != "--hash-cost" && arg != "--threads") {
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Moves past the value, whatever it looks like, so that the loop does not read it as an
        // option.
        const std::string& value = args[++i];
        if (arg == "--listen") {
            if (!ParseListen(value, options.config)) {
                error = "--listen wants HOST:PORT, not " + value;
                return std::nullopt;
            }
        } else if (arg == "--database") {
            options.database = value;
        } else if (arg == "--tls-cert") {
            options.config.tlsCert = value;
        } else if (arg == "--tls-key") {
            options.config.tlsKey = value;
        } else if (arg == "--outbox") {
            options.outbox = value;
        } else if (arg == "--threads") {
            int threads = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), threads);
            if (ec != std::errc() || p != value.data() + value.size() || threads < 1 ||
                threads > 1024) {
                error = "--threads wants a number from 1 to 1024, not " + value;
                return std::nullopt;
            }
            options.config.threads = threads;
        } else if (value == "interactive" || value == "min") {
            // Only --hash-cost can get here, as the name check above let no other option through.
            options.config.hashCost = value == "min" ? HashCost::Minimum : HashCost::Interactive;
        } else {
            error = "--hash-cost is interactive or min, not " + value;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace accounts
