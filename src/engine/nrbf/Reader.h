#pragma once
// Reads a serialization stream in Microsoft's binary object-serialization
// format ([MS-NRBF]) into a Document. Made for files from outside: every
// length, count, id and reference is checked against the bytes that remain
// and against the limits below before anything is allocated, and any problem
// gives an Error naming it and its byte offset, never a crash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/Error.h"

namespace engine::nrbf {

struct ReadLimits {
    /// Records written in place inside other records (struct members, array
    /// elements) may nest at most this deep.
    std::size_t maxDepth = 64;
    /// Longest string, in bytes.
    std::size_t maxStringLength = 1 << 20;
    /// Member and element values across the whole stream: at most this many per
    /// byte of input (runs of nulls are the only values that cost less than a
    /// byte) and never more than maxValues.
    std::size_t valuesPerByte = 4;
    std::size_t maxValues = std::size_t(1) << 22;
};

/// The stream must be exactly one header, its records and a MessageEnd:
/// bytes after the end record are refused, as are unknown record types,
/// method calls, dangling references, duplicate ids and an absent root.
std::optional<Document> Read(std::span<const std::uint8_t> bytes, Error& error,
                             const ReadLimits& limits = {});

}  // namespace engine::nrbf
