#include "engine/Prefs.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

Prefs*& current() {
    static Prefs* store = nullptr;
    return store;
}

// JSON keeps 64-bit and unsigned integers; only those that fit an int are ours.
bool AsInt(const nlohmann::json& value, int& out) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > std::numeric_limits<int>::max()) return false;
    } else if (!value.is_number_integer() ||
               value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
               value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(value.get<std::int64_t>());
    return true;
}

// Why the text is not a valid store, or empty if it is (then `out` holds it).
std::string ParseStore(const std::vector<std::uint8_t>& bytes,
                       std::map<std::string, std::variant<int, std::string>, std::less<>>& out) {
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    for (const auto& [key, value] : doc.items()) {
        int number = 0;
        if (value.is_string()) {
            out.emplace(key, value.get<std::string>());
        } else if (AsInt(value, number)) {
            out.emplace(key, number);
        } else {
            return "the value of \"" + key + "\" is neither an int nor a string";
        }
    }
    return {};
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

void Prefs::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;  // a fresh install
    std::string error;
    const auto bytes = storage::ReadFile(file_, &error);
    if (bytes) error = ParseStore(*bytes, values_);
    if (error.empty()) return;

    values_.clear();
    const std::filesystem::path aside = storage::KeepAside(file_);
    if (aside.empty()) {
        writable_ = false;
        log::Error("the preference file " + file_.string() + " cannot be read (" + error +
                   ") nor moved aside: settings start from their defaults and will not be saved");
        return;
    }
    log::Warning("the preference file " + file_.string() + " cannot be read (" + error +
                 "): settings start from their defaults; the old file is kept as " +
                 aside.string());
}

int Prefs::GetInt(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

std::string Prefs::GetString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;  // the money mirror sets the same value often; no write for that
    }
    dirty_ = true;
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Prefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool Prefs::Flush() { return dirty_ ? Save() : true; }

bool Prefs::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (!writable_) return false;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&doc, &key](const auto& v) { doc[key] = v; }, value);
    }
    // A string set from outside may not be valid UTF-8; replace the bad bytes
    // rather than throw in the middle of a frame.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!storage::ReplaceFile(file_, text + "\n", &error)) {
        if (!failing_) log::Error("cannot write the preferences: " + error);
        failing_ = true;
        return false;
    }
    if (failing_) log::Info("the preferences are written again to " + file_.string());
    failing_ = false;
    dirty_ = false;
    return true;
}

bool Prefs::Reset() {
    values_.clear();
    dirty_ = false;
    if (file_.empty()) return true;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    if (ec) {
        log::Error("cannot delete the preference file " + file_.string() + ": " + ec.message());
        dirty_ = true;  // so that at least an empty store is written over it
        return false;
    }
    writable_ = true;  // the player asked for a clean slate: the old file may go
    return true;
}

Prefs& prefs() {
    if (Prefs* store = current()) return *store;
    static Prefs fallback{std::filesystem::path()};
    log::WarningOnce("prefs.none", "no preference store is installed: settings are not kept");
    return fallback;
}

Prefs* SetCurrent(Prefs* store) { return std::exchange(current(), store); }

}  // namespace engine
