#pragma once
// Saves written by the phone's standard .NET formatter, as raw streams for the
// format's own tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::nrbf::testing {

inline std::vector<std::uint8_t> FixtureBytes(const std::string& name) {
    std::ifstream in(std::filesystem::path(MOLTRAX_TEST_FIXTURES) / "nrbf" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::nrbf::testing
