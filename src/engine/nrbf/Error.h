#pragma once
// Why a stream could not be read, and where.

#include <cstddef>
#include <string>

namespace engine::nrbf {

struct Error {
    std::string message;
    /// Byte offset in the stream where the problem was found.
    std::size_t offset = 0;

    /// "<message> at byte offset <offset>".
    std::string What() const { return message + " at byte offset " + std::to_string(offset); }
};

}  // namespace engine::nrbf
