/*
 * Turns JSON text into a document and reads it through nodes, each a pointer to a value plus the
 * path used in messages. Object, Array, Int, Float and String fetch their value through Member,
 * which reports a missing field; each then checks the type itself. A failed read records its
 * problem in the file and yields a default or an empty node, so a chain of reads can run on
 * without checks between. Nodes point into the ConfigFile, so it must stay alive and in place
 * while they are used.
 */
#include "engine/ConfigFile.h"

#include <cmath>
#include <limits>

#include "engine/Storage.h"

namespace engine {

namespace {

const char* TypeName(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a true/false value";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_array()) return "an array";
    return "an object";
}

// The parser stores non-negative integers as unsigned and negative ones as signed, and
// is_number_integer is true for both, so unsigned is tested first. 3000000000 is refused as too
// large, and 2.0 because it is stored as a floating-point number.
bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

std::optional<ConfigFile> ConfigFile::Load(const std::filesystem::path& file, std::string* error) {
    std::string why;
    const auto bytes = storage::ReadFile(file, &why);
    if (!bytes) {
        if (error) *error = file.string() + ": cannot be read (" + why + ")";
        return std::nullopt;
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                 file.string(), error);
}

std::optional<ConfigFile> ConfigFile::Parse(std::string_view text, std::string fileName,
                                            std::string* error) {
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) {
            *error = fileName + ": " +
                     (doc.is_discarded() ? "not valid JSON" : "expected a JSON object at the top");
        }
        return std::nullopt;
    }
    return ConfigFile(std::move(fileName), std::move(doc));
}

void ConfigFile::Fail(std::string_view field, std::string_view what) const {
    if (!error_.empty()) return;  // the first problem is the one worth reading
    error_ = fileName_ + ": ";
    if (!field.empty()) error_ += std::string(field) + ": ";
    error_ += what;
}

// Joins node path and field with a dot: "grid" and "rows" give "grid.rows". At the root the field
// stands alone, and an empty field names the node itself.
std::string ConfigFile::Node::FieldPath(std::string_view field) const {
    if (path_.empty()) return std::string(field);
    if (field.empty()) return path_;
    return path_ + "." + std::string(field);
}

void ConfigFile::Node::Fail(std::string_view field, std::string_view what) const {
    file_->Fail(FieldPath(field), what);
}

bool ConfigFile::Node::Has(std::string_view field) const {
    return value_ && value_->is_object() && value_->contains(field);
}

const nlohmann::json* ConfigFile::Node::Member(std::string_view field,
                                               std::string_view what) const {
    // An empty node comes from a read that found nothing usable, so this stays silent.
    if (!value_) return nullptr;
    // Reached when a node is an array, or an array element that is a plain value; the empty field
    // puts the blame on the node itself.
    if (!value_->is_object()) {
        Fail("", "expected an object");
        return nullptr;
    }
    const auto it = value_->find(field);
    if (it == value_->end()) {
        Fail(field, "missing (expected " + std::string(what) + ")");
        return nullptr;
    }
    return &*it;
}

ConfigFile::Node ConfigFile::Node::Object(std::string_view field) const {
    const nlohmann::json* v = Member(field, "an object");
    if (v && !v->is_object()) {
        Fail(field, std::string("expected an object, found ") + TypeName(*v));
        v = nullptr;
    }
    // The child keeps its path even when v is null, and reads from it then fall through to
    // defaults.
    return Node(file_, v, FieldPath(field));
}

ConfigFile::Node ConfigFile::Node::Array(std::string_view field) const {
    const nlohmann::json* v = Member(field, "an array");
    if (v && !v->is_array()) {
        Fail(field, std::string("expected an array, found ") + TypeName(*v));
        v = nullptr;
    }
    return Node(file_, v, FieldPath(field));
}

int ConfigFile::Node::Int(std::string_view field, int min, int max) const {
    const std::string range =
        "an integer from " + std::to_string(min) + " to " + std::to_string(max);
    const nlohmann::json* v = Member(field, range);
    // The default is the lower limit, so even after a failure the caller gets a number inside its
    // own range.
    if (!v) return min;
    // FitsInt must come first, because get<int> would narrow a large value: 4294967297 would
    // typically turn into 1 and could pass the range test.
    if (!FitsInt(*v) || v->get<int>() < min || v->get<int>() > max) {
        Fail(field, "expected " + range + ", found " + (v->is_number() ? v->dump() : TypeName(*v)));
        return min;
    }
    return v->get<int>();
}

float ConfigFile::Node::Float(std::string_view field, float min, float max) const {
    const std::string what =
        "a number from " + nlohmann::json(min).dump() + " to " + nlohmann::json(max).dump();
    const nlohmann::json* v = Member(field, what);
    if (!v) return min;
    // The range is tested on the double, before the value is narrowed to float.
    if (!v->is_number() || !(v->get<double>() >= min) || !(v->get<double>() <= max)) {
        Fail(field, "expected " + what + ", found " + (v->is_number() ? v->dump() : TypeName(*v)));
        return min;
    }
    return v->get<float>();
}

std::string ConfigFile::Node::String(std::string_view field) const {
    const nlohmann::json* v = Member(field, "a text");
    if (!v) return {};
    if (!v->is_string()) {
        Fail(field, std::string("expected a text, found ") + TypeName(*v));
        return {};
    }
    return v->get<std::string>();
}

std::vector<int> ConfigFile::Node::IntArray(std::string_view field) const {
    const Node array = Array(field);
    std::vector<int> out;
    // This is true only when there is no array to read. A present but zero-length array passes on
    // and returns an empty list with no problem recorded.
    if (array.empty()) return out;
    out.reserve(array.value_->size());
    for (std::size_t i = 0; i < array.value_->size(); ++i) {
        const nlohmann::json& e = (*array.value_)[i];
        if (!FitsInt(e)) {
            // The path is built here and given to the file directly, since FieldPath would put a
            // dot before the bracket, as in "list.[2]".
            file_->Fail(array.path_ + "[" + std::to_string(i) + "]",
                        std::string("expected an integer, found ") + TypeName(e));
            return {};
        }
        out.push_back(e.get<int>());
    }
    return out;
}

std::vector<std::string> ConfigFile::Node::StringArray(std::string_view field) const {
    const Node array = Array(field);
    std::vector<std::string> out;
    if (array.empty()) return out;
    out.reserve(array.value_->size());
    for (std::size_t i = 0; i < array.value_->size(); ++i) {
        const nlohmann::json& e = (*array.value_)[i];
        if (!e.is_string()) {
            file_->Fail(array.path_ + "[" + std::to_string(i) + "]",
                        std::string("expected a text, found ") + TypeName(e));
            // One bad element drops the whole list, so a caller never gets a shortened one with
            // shifted positions.
            return {};
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::size_t ConfigFile::Node::size() const {
    return value_ && value_->is_array() ? value_->size() : 0;
}

ConfigFile::Node ConfigFile::Node::operator[](std::size_t index) const {
    // size() is 0 for a null or non-array value, so value_ is dereferenced only when it is an
    // array. An index past the end gives an empty node and records nothing.
    const nlohmann::json* v = index < size() ? &(*value_)[index] : nullptr;
    return Node(file_, v, path_ + "[" + std::to_string(index) + "]");
}

}  // namespace engine
