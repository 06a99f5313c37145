#pragma once
// The metadata of a class as one class record carries it: name, library and
// members. Objects written as ClassWithId share the metadata of the record
// they point to.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nrbf/Types.h"

namespace engine::nrbf {

struct ClassInfo {
    std::string name;
    /// The BinaryLibrary the class lives in; 0 for a system class.
    std::int32_t libraryId = 0;
    bool system = true;
    /// False for ClassWithMembers / SystemClassWithMembers: the members carry
    /// no types and every value is a record of its own.
    bool typed = true;
    std::vector<MemberInfo> members;
    /// The object whose record carried this metadata (what a ClassWithId names).
    std::int32_t objectId = 0;
};

}  // namespace engine::nrbf
