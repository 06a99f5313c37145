#include "engine/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace engine::storage {
namespace {

std::filesystem::path& dataDir() {
    static std::filesystem::path dir;
    return dir;
}

std::string Errno(const char* what, const std::filesystem::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "moltrax";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "moltrax";
    }
    return std::filesystem::current_path() / "moltrax-data";
}

void SetDataDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log::Error("cannot create the data directory " + dir.string() + ": " + ec.message());
    dataDir() = dir;
}

const std::filesystem::path& DataDirectory() {
    if (dataDir().empty()) SetDataDirectory(DefaultDataDirectory());
    return dataDir();
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file,
                                                  std::string* error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        if (error) *error = Errno("cannot open", file);
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    in.seekg(0);
    std::vector<std::uint8_t> bytes;
    if (size > 0) {
        // One read of the whole file; a file that grows meanwhile is read as it was.
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        if (error) *error = Errno("cannot read", file);
        return std::nullopt;
    }
    return bytes;
}

bool ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                 std::string* error) {
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = Errno("cannot create", temp);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Errno("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        if (error) *error = Errno("cannot flush", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        if (error) *error = Errno("cannot rename over", file);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& file, const std::string& text, std::string* error) {
    return ReplaceFile(file,
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                       error);
}

std::filesystem::path KeepAside(const std::filesystem::path& file) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file.string() + ".bad-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            log::Error("cannot keep " + file.string() + " aside: " + ec.message());
            return {};
        }
        return aside;
    }
    return {};
}

}  // namespace engine::storage
