/*
 * Turns the JSON text of the game services' ids into a checked GameServicesConfig, or into no
 * value and an error message. Load reads the bytes and hands them to Parse, which has a Reader
 * check the two key sections first and the LeaderboardManage object after them, since the last
 * check compares its id with the leaderboards already stored. The first fault ends the reading, so
 * a caller never gets a partly filled configuration. Both sections share one id map and one owner
 * map, which makes an id unique across achievements and leaderboards together.
 */
#include "missions/GameServicesConfig.h"

#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "engine/Storage.h"
#include "missions/playservice.h"

namespace {

constexpr std::size_t kIdLength = 18;

class Reader {
  public:
    // Holds a view of the file name, not a copy, so the name must outlive the Reader. A null
    // `error` is allowed and drops the message.
    Reader(std::string_view fileName, std::string* error) : fileName_(fileName), error_(error) {}

    // Returns false in every case, so a check can report and leave in one statement; Object adds
    // `, nullptr` to do the same with a pointer.
    bool Fail(const std::string& field, const std::string& what) {
        if (error_) *error_ = std::string(fileName_) + ": " + field + ": " + what;
        return false;
    }

    const nlohmann::json* Object(const nlohmann::json& doc, const char* field) {
        const auto it = doc.find(field);
        if (it == doc.end()) return Fail(field, "missing (expected an object)"), nullptr;
        if (!it->is_object()) return Fail(field, "expected an object"), nullptr;
        return &*it;
    }

    bool Id(const nlohmann::json& value, const std::string& field, std::string& out) {
        if (!value.is_string()) return Fail(field, "expected an id text");
        out = value.get<std::string>();
        // Only the length is checked: an empty text fails with 0 characters, while any text of 18
        // passes.
        if (out.size() != kIdLength) {
            return Fail(field, "expected an id of " + std::to_string(kIdLength) +
                                   " characters, found \"" + out + "\"");
        }
        return true;
    }

    // Every key of `keys` and nothing else, each with a distinct id.
    bool Section(const nlohmann::json& doc, const char* name,
                 std::span<const std::string_view> keys,
                 std::map<std::string, std::string, std::less<>>& ids,
                 std::map<std::string, std::string>& owners) {
        const nlohmann::json* section = Object(doc, name);
        if (!section) return false;
        const std::set<std::string_view> known(keys.begin(), keys.end());
        for (const auto& [key, value] : section->items()) {
            const std::string field = std::string(name) + "." + key;
            if (!known.contains(key)) return Fail(field, "not a key of the game");
            std::string id;
            if (!Id(value, field, id)) return false;
            // emplace does not overwrite, so `it` still points to the first owner and the message
            // can name both fields.
            if (const auto [it, fresh] = owners.emplace(id, field); !fresh) {
                return Fail(field, "the id \"" + id + "\" is already given to " + it->second);
            }
            ids.emplace(key, std::move(id));
        }
        // The loop above refuses keys that are not known; this one finds known keys that the
        // section lacks.
        for (const std::string_view key : keys) {
            if (!ids.contains(key)) {
                return Fail(std::string(name) + "." + std::string(key), "missing (expected an id)");
            }
        }
        return true;
    }

  private:
    std::string_view fileName_;
    std::string* error_;
};

}  // namespace

std::optional<GameServicesConfig> GameServicesConfig::Parse(std::string_view text,
                                                            std::string_view fileName,
                                                            std::string* error) {
    Reader reader(fileName, error);
    // The false turns exceptions off: bad JSON comes back as a discarded value, which is tested
    // below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reader.Fail("(file)", doc.is_discarded() ? "not valid JSON" : "not a JSON object");
        return std::nullopt;
    }
    GameServicesConfig config;
    std::map<std::string, std::string> owners;  // id -> the field that has it
    if (!reader.Section(doc, "achievements", playservice::achievementKeys, config.ids_, owners) ||
        !reader.Section(doc, "leaderboards", playservice::leaderboardKeys, config.ids_, owners)) {
        return std::nullopt;
    }
    const nlohmann::json* manage = reader.Object(doc, "LeaderboardManage");
    if (!manage) return std::nullopt;
    const auto field = [&](const char* name, std::string& out) {
        const std::string path = std::string("LeaderboardManage.") + name;
        const auto it = manage->find(name);
        if (it == manage->end()) return reader.Fail(path, "missing (expected an id)");
        return reader.Id(*it, path, out);
    };
    if (!field("googlePlayLeaderboardID", config.googlePlayLeaderboardID) ||
        !field("gameCenterLeaderboardID", config.gameCenterLeaderboardID)) {
        return std::nullopt;
    }
    // The id that scores are posted to has to belong to one of the leaderboard keys;
    // gameCenterLeaderboardID gets the length check only.
    bool known = false;
    for (const std::string_view key : playservice::leaderboardKeys) {
        known = known || config.Id(key) == config.googlePlayLeaderboardID;
    }
    if (!known) {
        reader.Fail("LeaderboardManage.googlePlayLeaderboardID",
                    "\"" + config.googlePlayLeaderboardID +
                        "\" is not the id of a leaderboard in \"leaderboards\"");
        return std::nullopt;
    }
    return config;
}

std::optional<GameServicesConfig> GameServicesConfig::Load(const std::filesystem::path& file,
                                                           std::string* error) {
    const auto bytes = engine::storage::ReadFile(file, error);
    if (!bytes) return std::nullopt;
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                 file.string(), error);
}

const std::string& GameServicesConfig::Id(std::string_view key) const {
    // Static, because the function returns a reference, which must not point to a temporary.
    static const std::string kNone;
    const auto it = ids_.find(key);
    return it == ids_.end() ? kNone : it->second;
}
