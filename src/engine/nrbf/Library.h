#pragma once
// A BinaryLibrary record: the code module that non-system classes live in.

#include <cstdint>
#include <string>

namespace engine::nrbf {

struct Library {
    std::int32_t id = 0;
    std::string name;
};

}  // namespace engine::nrbf
