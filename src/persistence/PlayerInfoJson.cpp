/*
 * Turns a save record into JSON text and back, in memory and on whole files. On the way out, the
 * members become JSON values that are printed one by one in a fixed order. On the way in, the text
 * runs through a SAX handler into a document, which is then checked and copied into a record. The
 * first check that fails throws Bad, which PlayerInfoFromJson catches and turns into nullopt with
 * a message. The binary side is left to ReadPlayerInfo and WritePlayerInfo, and no state is kept
 * between calls.
 */
#include "persistence/PlayerInfoJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Storage.h"
#include "persistence/PlayerInfoFile.h"

using nlohmann::json;

namespace {

// [SECTION] To JSON

json FloatJson(float f) {
    // JSON has no number for NaN or the infinities, so they travel as strings; Float accepts
    // exactly these three spellings.
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // The shortest decimal that reads back as this float; as a double it prints
    // the same digits.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, f);
    *result.ptr = '\0';
    // Widening 0.1f directly would print 0.10000000149011612; going through the text "0.1" prints
    // 0.1.
    return std::strtod(text, nullptr);
}

json PairsJson(const IntDictionary& d) {
    // Starting from an explicit array makes an empty dictionary print as [] and not null. Pairs
    // are written as [key, value] arrays, so keys stay integers and keep the order of d.pairs.
    json out = json::array();
    for (const auto& [key, value] : d.pairs) out.push_back(json::array({key, value}));
    return out;
}

json FloatsJson(const std::array<float, 3>& values) {
    json out = json::array();
    for (const float f : values) out.push_back(FloatJson(f));
    return out;
}

// [SECTION] From JSON

struct Bad {
    std::string message;
};

// Bad has no std::exception base, so the helpers that call Fail must run under a handler for Bad,
// as they do in PlayerInfoFromJson.
[[noreturn]] void Fail(std::string message) { throw Bad{std::move(message)}; }

// Accepts only numbers written as integers: 1.0 is stored as a float and refused, even though its
// value is whole.
std::int32_t Int(const json& v, const std::string& what) {
    if (!v.is_number_integer()) Fail(what + " must be an integer, not " + v.dump());
    if (v.is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned, so they are compared as such:
        // 2147483647 passes and 2147483648 fails. Read as signed, 18446744073709551615 would turn
        // into -1 and slip through.
        if (v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int32_t>::max())) {
            Fail(what + " is outside the Int32 range: " + v.dump());
        }
        return static_cast<std::int32_t>(v.get<std::uint64_t>());
    }
    const std::int64_t n = v.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::int32_t>::max()) {
        Fail(what + " is outside the Int32 range: " + v.dump());
    }
    return static_cast<std::int32_t>(n);
}

float Float(const json& v, const std::string& what) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    // A string other than the three above also ends up here and is refused.
    if (!v.is_number()) Fail(what + " must be a number, not " + v.dump());
    // Decimals with a fraction or an exponent were rounded to a single as
    // they were read (SingleReader); whole numbers are exact as doubles.
    const double d = v.get<double>();
    // 1e39 fits a double but not a single, so it arrives as infinity and is refused here, while
    // the string "Infinity" has already returned above.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(what + " is outside the Single range: it rounds to infinity");
    }
    return static_cast<float>(d);
}

// Builds the document as nlohmann's own reader does, but rounds every
// decimal with a fraction or an exponent straight from its text to the
// nearest single: through a double, a decimal just below the midpoint between
// the largest single and the next power of two would round up to infinity,
// and in rare cases a finite one to the wrong single. What rounds to infinity
// is kept as infinity, for Float to refuse.
class SingleReader {
  public:
    // The false turns off exceptions in the wrapped parser, so a syntax error makes its callback
    // return false and parsing stops. The wrapped parser writes into out by reference, so out must
    // outlive this reader.
    explicit SingleReader(json& out) : dom_(out, false) {}

    bool number_float(double value, const std::string& text) {
        float single = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), single);
        // from_chars reports overflow and underflow with the same code and leaves single
        // unchanged, so the size of the double decides: 1e-60 becomes 0 and 1e39 becomes infinity.
        if (ec == std::errc::result_out_of_range) {
            // Out of range one way or the other: too small rounds to zero.
            single = std::fabs(value) < 1 ? std::copysign(0.0f, static_cast<float>(value))
                                          : std::copysign(std::numeric_limits<float>::infinity(),
                                                          static_cast<float>(value));
        } else if (ec != std::errc() || end != text.data() + text.size()) {
            return dom_.number_float(value, text);
        }
        // Widening a single to a double is exact, so the cast back in Float returns this same
        // single.
        return dom_.number_float(static_cast<double>(single), text);
    }

    // The remaining events pass through unchanged; sax_parse needs the full set of callbacks, and
    // a false from one of them ends the parse.
    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return dom_.start_object(n); }
    bool key(json::string_t& k) { return dom_.key(k); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t n) { return dom_.start_array(n); }
    bool end_array() { return dom_.end_array(); }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        return dom_.parse_error(position, token, e);
    }

  private:
    nlohmann::detail::json_sax_dom_parser<json> dom_;
};

const json& Array(const json& v, const std::string& what) {
    // The quoted value is cut to 40 characters, since a misplaced object could be as long as the
    // whole save.
    if (!v.is_array()) Fail(what + " must be an array, not " + v.dump().substr(0, 40));
    return v;
}

std::vector<std::int32_t> Ints(const json& v, const std::string& what) {
    std::vector<std::int32_t> out;
    const json& a = Array(v, what);
    out.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The index goes into the name, so a failure reads like "missionList[3] must be an
        // integer".
        out.push_back(Int(a[i], what + "[" + std::to_string(i) + "]"));
    }
    return out;
}

// Reads an array of exactly N entries, converting each with element, which is Int or Float here.
// The size is checked first, so the loop cannot run past the end of a short array.
template <std::size_t N, typename T, typename F>
std::array<T, N> Fixed(const json& v, const std::string& what, F element) {
    const json& a = Array(v, what);
    if (a.size() != N) {
        Fail(what + " must have " + std::to_string(N) + " entries, not " +
             std::to_string(a.size()));
    }
    std::array<T, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = element(a[i], what + "[" + std::to_string(i) + "]");
    return out;
}

IntDictionary Pairs(const json& v, const std::string& what) {
    const json& a = Array(v, what);
    std::vector<IntDictionary::Pair> pairs;
    pairs.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string at = what + "[" + std::to_string(i) + "]";
        if (!a[i].is_array() || a[i].size() != 2) Fail(at + " must be a [key, value] pair");
        pairs.emplace_back(Int(a[i][0], at + " key"), Int(a[i][1], at + " value"));
    }
    // Duplicates are found in a sorted copy of the keys, leaving pairs in file order for
    // FromPairs. Keys 5, 2, 5 sort to 2, 5, 5, and the equal neighbours report key 5.
    std::vector<std::int32_t> keys(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) keys[i] = pairs[i].first;
    std::sort(keys.begin(), keys.end());
    if (auto it = std::adjacent_find(keys.begin(), keys.end()); it != keys.end()) {
        Fail(what + " holds key " + std::to_string(*it) + " twice");
    }
    return IntDictionary::FromPairs(std::move(pairs));
}

// The exact set of names a save must have. A new member has to be added here, in FromJson and in
// PlayerInfoToJson together; if it is written but not listed, a dump is refused as holding an
// unknown member.
constexpr const char* kMembers[] = {
    "gridData",        "gridColorData",    "MineStoreValue",    "storeMoney",
    "fuelCapacityStr", "cargoCapacityStr", "healthCapacityStr", "fuel_UGIndex",
    "cargo_UGIndex",   "drill_UGIndex",    "speed_UGIndex",     "health_UGIndex",
    "cooler_UGIndex",  "missionList",      "inventoryItemData", "telePos",
    "isTeleportUse",   "currentMazeNo",    "totalOsmiumCollect"};

playerDataStore FromJson(const json& j) {
    if (!j.is_object()) Fail("the save must be a JSON object");
    for (const auto& [key, unused] : j.items()) {
        if (std::find_if(std::begin(kMembers), std::end(kMembers),
                         [&](const char* m) { return key == m; }) == std::end(kMembers)) {
            Fail("unknown member \"" + key + "\"");
        }
    }
    // This must run before the reads below: operator[] on a const json has no defined result for a
    // missing key.
    for (const char* m : kMembers) {
        if (!j.contains(m)) Fail(std::string("member \"") + m + "\" is missing");
    }
    playerDataStore r;
    r.gridData = Pairs(j["gridData"], "gridData");
    r.gridColorData = Pairs(j["gridColorData"], "gridColorData");
    // null and [] differ: null assigns nothing, while [] stores an empty list. PlayerInfoToJson
    // writes null when there is no list, so the difference survives a round trip.
    if (!j["MineStoreValue"].is_null())
        r.MineStoreValue = Ints(j["MineStoreValue"], "MineStoreValue");
    r.storeMoney = Int(j["storeMoney"], "storeMoney");
    r.fuelCapacityStr = Int(j["fuelCapacityStr"], "fuelCapacityStr");
    r.cargoCapacityStr = Int(j["cargoCapacityStr"], "cargoCapacityStr");
    r.healthCapacityStr = Float(j["healthCapacityStr"], "healthCapacityStr");
    r.fuel_UGIndex = Int(j["fuel_UGIndex"], "fuel_UGIndex");
    r.cargo_UGIndex = Int(j["cargo_UGIndex"], "cargo_UGIndex");
    r.drill_UGIndex = Int(j["drill_UGIndex"], "drill_UGIndex");
    r.speed_UGIndex = Int(j["speed_UGIndex"], "speed_UGIndex");
    r.health_UGIndex = Int(j["health_UGIndex"], "health_UGIndex");
    r.cooler_UGIndex = Int(j["cooler_UGIndex"], "cooler_UGIndex");
    r.missionList = IntList::FromItems(Ints(j["missionList"], "missionList"));
    r.inventoryItemData = Fixed<7, std::int32_t>(j["inventoryItemData"], "inventoryItemData", Int);
    r.telePos = Fixed<3, float>(j["telePos"], "telePos", Float);
    r.isTeleportUse = Int(j["isTeleportUse"], "isTeleportUse");
    r.currentMazeNo = Int(j["currentMazeNo"], "currentMazeNo");
    r.totalOsmiumCollect = Int(j["totalOsmiumCollect"], "totalOsmiumCollect");
    return r;
}

}  // namespace

// The members are held in an array of pairs because a json object would sort its names; the text
// keeps the order given here.
std::string PlayerInfoToJson(const playerDataStore& r) {
    const std::pair<const char*, json> members[] = {
        {"gridData", PairsJson(r.gridData)},
        {"gridColorData", PairsJson(r.gridColorData)},
        {"MineStoreValue", r.MineStoreValue ? json(*r.MineStoreValue) : json(nullptr)},
        {"storeMoney", r.storeMoney},
        {"fuelCapacityStr", r.fuelCapacityStr},
        {"cargoCapacityStr", r.cargoCapacityStr},
        {"healthCapacityStr", FloatJson(r.healthCapacityStr)},
        {"fuel_UGIndex", r.fuel_UGIndex},
        {"cargo_UGIndex", r.cargo_UGIndex},
        {"drill_UGIndex", r.drill_UGIndex},
        {"speed_UGIndex", r.speed_UGIndex},
        {"health_UGIndex", r.health_UGIndex},
        {"cooler_UGIndex", r.cooler_UGIndex},
        {"missionList", r.missionList.items},
        {"inventoryItemData", r.inventoryItemData},
        {"telePos", FloatsJson(r.telePos)},
        {"isTeleportUse", r.isTeleportUse},
        {"currentMazeNo", r.currentMazeNo},
        {"totalOsmiumCollect", r.totalOsmiumCollect},
    };
    // One member per line keeps a 50,000-pair dump readable with line tools.
    std::string out = "{\n";
    for (std::size_t i = 0; i < std::size(members); ++i) {
        out += "  \"";
        out += members[i].first;
        out += "\": ";
        // dump() without an indent puts the whole value on one line, however long it is.
        out += members[i].second.dump();
        // The last member gets no comma, as JSON does not allow a trailing one.
        out += i + 1 < std::size(members) ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

std::optional<playerDataStore> PlayerInfoFromJson(std::string_view text, std::string& error) {
    json j;
    SingleReader reader(j);
    // The parse must use up the whole text, so anything but whitespace after the closing brace
    // also counts as invalid.
    if (!json::sax_parse(text.begin(), text.end(), &reader) || j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    try {
        return FromJson(j);
    } catch (const Bad& bad) {
        error = bad.message;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

bool DumpPlayerInfo(const std::filesystem::path& save, std::ostream& out, std::string& error) {
    // The save is decoded in full before anything is printed, so a failed read leaves out
    // untouched and error as ReadPlayerInfo set it.
    const auto record = ReadPlayerInfo(save, error);
    if (!record) return false;
    out << PlayerInfoToJson(*record);
    return true;
}

bool WritePlayerInfoFromJson(const std::filesystem::path& jsonFile,
                             const std::filesystem::path& save, std::string& error) {
    std::string why;
    const auto bytes = engine::storage::ReadFile(jsonFile, &why);
    if (!bytes) {
        error = why;
        return false;
    }
    // The view borrows the buffer in bytes, which must stay alive until parsing is done.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const auto record = PlayerInfoFromJson(text, why);
    if (!record) {
        error = jsonFile.string() + ": " + why;
        return false;
    }
    // Reached only once the JSON has passed every check, so a bad input file never touches the
    // existing save.
    if (!WritePlayerInfo(save, *record, why)) {
        error = save.string() + ": " + why;
        return false;
    }
    return true;
}
