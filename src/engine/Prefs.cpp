#include "engine/Prefs.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"

namespace engine {
namespace {

Prefs*& current() {
    static Prefs* store = nullptr;
    return store;
}

using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// Reads the store's top-level pairs; a value of the wrong type (a fraction,
// a list, true) loses only its own key.
class StoreReader {
  public:
    explicit StoreReader(Values& out) : out_(out) {}

    std::string problem;               // why the text is not a whole store; empty if it is
    std::size_t problemAt = 0;         // the byte the text went wrong at
    std::vector<std::string> skipped;  // keys whose value is neither an int nor a string

    bool null() { return Scalar(std::nullopt); }
    bool boolean(bool) { return Scalar(std::nullopt); }
    bool number_integer(std::int64_t v) {
        return Scalar(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
                          ? std::optional<Value>(static_cast<int>(v))
                          : std::nullopt);
    }
    bool number_unsigned(std::uint64_t v) {
        return Scalar(v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          ? std::optional<Value>(static_cast<int>(v))
                          : std::nullopt);
    }
    bool number_float(double, const std::string&) { return Scalar(std::nullopt); }
    bool string(std::string& v) { return Scalar(Value(std::move(v))); }
    bool binary(nlohmann::json::binary_t&) { return Scalar(std::nullopt); }
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return depth_ == 0 ? NotAnObject() : Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& k) {
        if (depth_ == 1) key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        problem =
            position <= 1 ? "empty or not JSON" : "damaged at byte " + std::to_string(position);
        problemAt = position;
        return false;
    }

  private:
    using Value = std::variant<int, std::string>;

    bool NotAnObject() {
        problem = "not a JSON object";
        return false;
    }
    bool Scalar(std::optional<Value> v) {
        if (depth_ == 0) return NotAnObject();
        if (depth_ == 1) Take(std::move(v));
        return true;
    }
    bool Open() {
        if (depth_ == 1) Take(std::nullopt);  // a list or an object: the wrong type
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    void Take(std::optional<Value> v) {
        if (v) {
            out_.insert_or_assign(key_, std::move(*v));
        } else {
            out_.erase(key_);
            skipped.push_back(key_);
        }
    }

    Values& out_;
    int depth_ = 0;
    std::string key_;
};

// Reads `bytes` into `out`; returns why the file is not a whole store (empty
// if it is). A damaged store still gives the pairs before the damage: the
// text up to a comma before it, closed, is read again. A number cut short by
// the end of a truncated file is not taken for a smaller one.
std::string ReadStore(const std::vector<std::uint8_t>& bytes, Values& out,
                      std::vector<std::string>& skipped) {
    StoreReader reader(out);
    nlohmann::json::sax_parse(bytes, &reader);
    if (reader.problem.empty() || reader.problemAt == 0) {
        skipped = std::move(reader.skipped);
        return reader.problem;
    }
    const std::string problem = reader.problem;
    std::size_t end = std::min(reader.problemAt, bytes.size());
    // A comma inside a text makes a prefix that does not close: try the one
    // before, a few times at most.
    for (int tries = 0; tries < 16 && end > 0; ++tries) {
        const auto comma =
            std::find(std::make_reverse_iterator(bytes.begin() + static_cast<std::ptrdiff_t>(end)),
                      bytes.rend(), std::uint8_t{','});
        if (comma == bytes.rend()) break;
        end = static_cast<std::size_t>(bytes.rend() - comma) - 1;
        std::vector<std::uint8_t> prefix(bytes.begin(),
                                         bytes.begin() + static_cast<std::ptrdiff_t>(end));
        prefix.push_back('}');
        Values salvaged;
        StoreReader again(salvaged);
        if (nlohmann::json::sax_parse(prefix, &again) && again.problem.empty()) {
            out = std::move(salvaged);
            skipped = std::move(again.skipped);
            return problem;
        }
    }
    out.clear();
    return problem;
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

Prefs::~Prefs() { FinishWriting(); }

void Prefs::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
        return;  // a fresh install
    }
    std::string problem;
    std::vector<std::string> skipped;
    if (const auto bytes = storage::ReadFile(file_, &problem)) {
        problem = ReadStore(*bytes, values_, skipped);
    }
    for (const std::string& key : skipped) {
        log::Warning("the preference file " + file_.string() + ": the value of \"" + key +
                     "\" is neither an int nor a string; it reads as its default");
    }
    if (problem.empty()) return;

    // What could be read is kept; the file itself goes aside for the player,
    // and the values read are written in its place at the next flush.
    const std::filesystem::path aside = storage::KeepAside(file_);
    if (aside.empty()) {
        writable_ = false;
        log::Error("the preference file " + file_.string() + " cannot be read (" + problem +
                   ") nor moved aside: the settings it did not give start from their defaults "
                   "and none will be saved");
        return;
    }
    dirty_ = true;
    log::Warning("the preference file " + file_.string() + " cannot be read (" + problem +
                 "): " + std::to_string(values_.size()) +
                 " settings were read from it, the others start from their defaults; the old "
                 "file is kept as " +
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

int Prefs::Increment(std::string_view key) {
    const int value = GetInt(key);
    const int next = value < std::numeric_limits<int>::max() ? value + 1 : value;
    SetInt(key, next);
    return next;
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

bool Prefs::Flush() {
    TakeWrites();
    const bool handed = !dirty_ || HandOver();
    return handed && !failing_;
}

bool Prefs::Save() {
    TakeWrites();
    if (!HandOver()) return false;
    FinishWriting();
    return !failing_;
}

void Prefs::FinishWriting() {
    writer_.Finish();
    TakeWrites();
}

bool Prefs::HandOver() {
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
    writer_.ReplaceFile(file_, text + "\n");
    dirty_ = false;
    return true;
}

void Prefs::TakeWrites() {
    for (const storage::FileWriter::Outcome& outcome : writer_.TakeOutcomes()) {
        if (!outcome.written) {
            if (!failing_) log::Error("cannot write the preferences: " + outcome.error);
            failing_ = true;
            dirty_ = true;  // written again at the next Flush
        } else if (failing_) {
            log::Info("the preferences are written again to " + file_.string());
            failing_ = false;
        }
    }
}

bool Prefs::Reset() {
    values_.clear();
    dirty_ = false;
    if (file_.empty()) return true;
    // A write of the old values still waiting would bring them back after
    // the file is gone; what became of it no longer matters.
    writer_.Finish();
    writer_.TakeOutcomes();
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
    NoCurrentService("preference store");
}

Prefs* SetCurrent(Prefs* store) { return std::exchange(current(), store); }

}  // namespace engine
