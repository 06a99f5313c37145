// Feeds arbitrary bytes to the save reader: the generic stream reader, then
// the save record on top of it. Whatever it gets, it must answer with a
// record or an error, within bounded time and memory. A stream that reads as
// a save must write back to bytes that read as the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/nrbf/Reader.h"
#include "persistence/PlayerInfoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    engine::nrbf::Error error;
    if (const auto doc = engine::nrbf::Read(bytes, error)) {
        // Walk every value: references must land on objects of the document.
        for (const auto& object : doc->Objects()) {
            for (const auto& value : doc->Values(object)) {
                if (value.IsObject() && !doc->Target(value)) std::abort();
            }
        }
    } else if (error.message.empty() || error.offset > size) {
        std::abort();
    }

    std::string why;
    if (const auto record = DecodePlayerInfo(bytes, why)) {
        const auto written = EncodePlayerInfo(*record);
        const auto again = DecodePlayerInfo(written, why);
        if (!again || EncodePlayerInfo(*again) != written) std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    return 0;
}
