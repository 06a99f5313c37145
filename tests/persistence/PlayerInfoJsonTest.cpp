/*
 * Checks that a saved game survives the trip to JSON text and back. The file route dumps a binary
 * save, stores the text, writes a new save from it and compares bytes or decoded values. The
 * in-memory route turns a playerDataStore into text and back, which suits values spliced in or
 * drawn at random. Bad input must give false or an empty optional plus a message in error, and
 * must leave the target save as it was. The fixture gives each test its own directory, so no files
 * pass from one test to the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>

#include "SaveFixtures.h"
#include "engine/Storage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PlayerInfoJson.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SaveToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's directory.
        dir_ = fs::path(::testing::TempDir()) /
               ("savetool-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, and a reused process id would find its
        // files here. Removing a path that does not exist is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Returns the JSON text of a save. It uses EXPECT because ASSERT needs a function returning
    // void, so after a failed dump the caller still gets whatever was written.
    std::string Dump(const fs::path& save) {
        std::ostringstream out;
        std::string error;
        EXPECT_TRUE(DumpPlayerInfo(save, out, error)) << error;
        return out.str();
    }

    fs::path dir_;
};

TEST_F(SaveToolTest, DumpShowsEveryMemberInFileOrder) {
    const json j = json::parse(Dump(savefixtures::Path("a_tiny.dat")));
    const char* order[] = {
        "gridData",        "gridColorData",    "MineStoreValue",    "storeMoney",
        "fuelCapacityStr", "cargoCapacityStr", "healthCapacityStr", "fuel_UGIndex",
        "cargo_UGIndex",   "drill_UGIndex",    "speed_UGIndex",     "health_UGIndex",
        "cooler_UGIndex",  "missionList",      "inventoryItemData", "telePos",
        "isTeleportUse",   "currentMazeNo",    "totalOsmiumCollect"};
    // The order is checked on the raw text, since nlohmann::json sorts object members by name when
    // it parses.
    const std::string text = Dump(savefixtures::Path("a_tiny.dat"));
    std::size_t at = 0;
    for (const char* key : order) {
        // Each search starts at the previous hit, so a key that stands earlier than its
        // predecessor is not found.
        const std::size_t found = text.find("\"" + std::string(key) + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // The list above has 19 names, so a size of 19 rules out an extra member.
    EXPECT_EQ(j.size(), 19u);
    EXPECT_EQ(j["gridData"].size(), 50u);
    // A dictionary is dumped as an array of [key, value] pairs: entry 12 holds key 12 with value
    // 42.
    EXPECT_EQ(j["gridData"][12], json::array({12, 42}));
    EXPECT_EQ(j["gridColorData"][49], json::array({49, 3}));
    EXPECT_EQ(j["MineStoreValue"][15], 15);
    EXPECT_EQ(j["missionList"], json::array({3, 1, 4, 1, 5}));
    EXPECT_EQ(j["telePos"], json::array({-54.0, 34.0, 0.0}));
    EXPECT_EQ(j["healthCapacityStr"], 12.5);

    const json fresh = json::parse(Dump(savefixtures::Path("d_fresh.dat")));
    // A null list and an empty dictionary stay distinct in the dump: null for the one, [] for the
    // other.
    EXPECT_TRUE(fresh["MineStoreValue"].is_null());
    EXPECT_EQ(fresh["gridData"], json::array());
    // 0.1 as a float prints in its shortest form.
    EXPECT_NE(Dump(savefixtures::Path("f_capacity.dat")).find("\"healthCapacityStr\": 0.1,"),
              std::string::npos);
}

TEST_F(SaveToolTest, DumpThenWriteGivesThePhonesSaveBack) {
    // Saves whose dictionaries and list grew by plain adds come back byte for byte.
    for (const char* name : {"b_300rows", "d_fresh"}) {
        const fs::path json = dir_ / (std::string(name) + ".json");
        const fs::path save = dir_ / kPlayerInfoFileName;
        ASSERT_TRUE(engine::storage::ReplaceFile(
            json, Dump(savefixtures::Path(std::string(name) + ".dat"))));
        std::string error;
        ASSERT_TRUE(WritePlayerInfoFromJson(json, save, error)) << error;
        EXPECT_EQ(*engine::storage::ReadFile(save), savefixtures::Bytes(std::string(name) + ".dat"))
            << name;
    }
    // The tiny save's overwritten tile counted one more change; every value is kept.
    const fs::path json = dir_ / "tiny.json";
    const fs::path save = dir_ / "tiny.dat";
    ASSERT_TRUE(engine::storage::ReplaceFile(json, Dump(savefixtures::Path("a_tiny.dat"))));
    std::string error;
    ASSERT_TRUE(WritePlayerInfoFromJson(json, save, error)) << error;
    auto back = ReadPlayerInfo(save, error);
    ASSERT_TRUE(back) << error;
    playerDataStore expected = savefixtures::Tiny();
    // The JSON carries the pairs but not the change counter. Filling the dictionary again counts
    // one add for each of the 50 pairs, so the counter ends at 50.
    expected.gridData.version = 50;
    EXPECT_EQ(*back, expected);
}

TEST_F(SaveToolTest, FloatsReadBackToTheSameBits) {
    // The fixed seed gives the same 1000 rounds on every run, so a failure can be repeated.
    std::mt19937 random(99);
    playerDataStore r;
    for (int i = 0; i < 1000; ++i) {
        // Any 32-bit pattern may come up, including infinities, subnormals and NaNs. The cast to
        // uint32_t is needed because the generator's result type may be wider, and bit_cast
        // accepts only equal sizes.
        for (float& f : r.telePos) f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        r.healthCapacityStr =
            i == 0 ? -0.0f : std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        std::string error;
        const auto back = PlayerInfoFromJson(PlayerInfoToJson(r), error);
        ASSERT_TRUE(back) << error;
        for (std::size_t k = 0; k < 3; ++k) {
            // A NaN only has to come back as some NaN; its payload bits are not compared. Other
            // values are compared as bits, because == would accept 0.0 for -0.0.
            if (std::isnan(r.telePos[k])) {
                EXPECT_TRUE(std::isnan(back->telePos[k]));
            } else {
                ASSERT_EQ(std::bit_cast<std::uint32_t>(back->telePos[k]),
                          std::bit_cast<std::uint32_t>(r.telePos[k]))
                    << PlayerInfoToJson(r);
            }
        }
        if (!std::isnan(r.healthCapacityStr)) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(back->healthCapacityStr),
                      std::bit_cast<std::uint32_t>(r.healthCapacityStr));
        }
    }
}

TEST_F(SaveToolTest, TheExtremeSinglesSurviveDumpAndWrite) {
    // The largest singles, the smallest, the subnormals and the signed zeros:
    // dump then write gives the same bytes.
    constexpr float kMax = std::numeric_limits<float>::max();
    // In each row the first value goes to healthCapacityStr and the other three to telePos.
    // 16777217 is 2^24 + 1, which a single cannot hold, so that literal is already 16777216 before
    // the dump.
    const std::array<std::array<float, 4>, 3> values = {{
        {kMax, -kMax, std::numeric_limits<float>::denorm_min(), -0.0f},
        {std::nextafter(kMax, 0.0f), std::numeric_limits<float>::min(), -1e-45f, 0.0f},
        {-std::numeric_limits<float>::infinity(), 16777217.0f, 3.4028234e38f, 1.17549421e-38f},
    }};
    const fs::path save = dir_ / kPlayerInfoFileName;
    const fs::path copy = dir_ / "copy.dat";
    const fs::path json = dir_ / "save.json";
    for (const auto& v : values) {
        // Built by plain adds, as the fixtures that come back byte for byte.
        playerDataStore r;
        savefixtures::FillGrid(r, 10, 5);
        r.healthCapacityStr = v[0];
        r.telePos = {v[1], v[2], v[3]};
        std::string error;
        ASSERT_TRUE(WritePlayerInfo(save, r, error)) << error;
        ASSERT_TRUE(engine::storage::ReplaceFile(json, Dump(save)));
        ASSERT_TRUE(WritePlayerInfoFromJson(json, copy, error)) << error << "\n" << Dump(save);
        EXPECT_EQ(*engine::storage::ReadFile(copy), *engine::storage::ReadFile(save)) << Dump(save);
    }
}

TEST_F(SaveToolTest, ADecimalIsASingleWhenItRoundsToAFiniteOne) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const std::string good = PlayerInfoToJson(savefixtures::Tiny());
    const std::string member = "\"healthCapacityStr\": 12.5";
    // If the member were not in the text, the replace below would get npos as its position and
    // throw.
    ASSERT_NE(good.find(member), std::string::npos);
    // The limit is the midpoint 2^128 - 2^103. The largest single has an odd significand, so a tie
    // there goes up to 2^128, which is infinity, and is refused. Underflow is accepted: 1e-50
    // becomes 0. 16777217 lies halfway between 16777216 and 16777218 and goes to the even
    // 16777216.
    const struct {
        const char* text;
        std::optional<float> single;  // nullopt: refused, it rounds to infinity
    } cases[] = {
        {"3.4028235e+38", kMax},
        {"-3.4028235e38", -kMax},
        // Just below the midpoint between the largest single and 2^128: a
        // double would land on the midpoint itself and round to infinity.
        {"3.4028235677973366e38", kMax},
        {"3.4028235677973367e38", std::nullopt},
        {"340282356779733661637539395458142568448", std::nullopt},  // the midpoint: to even
        {"1e39", std::nullopt},
        {"-1e300", std::nullopt},
        {"1e-50", 0.0f},
        {"1.4e-45", std::numeric_limits<float>::denorm_min()},
        {"16777217", 16777216.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = good;
        // The decimal is spliced in as text so that its digits reach the reader as written;
        // setting it through a json value would round it to a double first.
        text.replace(text.find(member), member.size(),
                     "\"healthCapacityStr\": " + std::string(c.text));
        std::string error;
        const auto r = PlayerInfoFromJson(text, error);
        if (!c.single) {
            EXPECT_FALSE(r);
            EXPECT_NE(error.find("healthCapacityStr is outside the Single range"),
                      std::string::npos)
                << error;
            continue;
        }
        ASSERT_TRUE(r) << error;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r->healthCapacityStr),
                  std::bit_cast<std::uint32_t>(*c.single));
    }
}

TEST_F(SaveToolTest, RefusesBadJsonAndLeavesTheSave) {
    const std::string good = PlayerInfoToJson(savefixtures::Tiny());
    // Sets one member of an otherwise good save, or adds it if the name is new, as with
    // "storeMony". The good text is parsed again on each call, so changes do not pile up.
    const auto with = [&](const char* key, const json& value) {
        json j = json::parse(good);
        j[key] = value;
        return j.dump();
    };
    const auto without = [&](const char* key) {
        json j = json::parse(good);
        j.erase(key);
        return j.dump();
    };
    // Each case pairs a text with a part of the message it must produce. 4294967296 is 2^32, whose
    // low 32 bits are all zero, so cutting it to an Int32 would quietly give 0 instead of an
    // error.
    const std::pair<std::string, const char*> cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        {without("telePos"), "member \"telePos\" is missing"},
        {with("storeMony", 1), "unknown member \"storeMony\""},
        {with("storeMoney", "1500"), "storeMoney must be an integer"},
        {with("storeMoney", 1.5), "storeMoney must be an integer"},
        {with("storeMoney", 4294967296), "storeMoney is outside the Int32 range"},
        {with("healthCapacityStr", 1e300), "outside the Single range"},
        {with("inventoryItemData", json::array({1, 2})), "inventoryItemData must have 7 entries"},
        {with("gridData", json::array({json::array({1, 2}), json::array({1, 3})})),
         "gridData holds key 1 twice"},
        {with("gridData", json::array({json::array({1})})),
         "gridData[0] must be a [key, value] pair"},
        {with("missionList", 3), "missionList must be an array"},
    };
    const fs::path save = dir_ / kPlayerInfoFileName;
    std::string error;
    ASSERT_TRUE(WritePlayerInfo(save, savefixtures::Fresh(), error));
    // The bytes are taken before the first refusal. The cases all aim at this same save, so the
    // one comparison after the loop covers them all.
    const auto before = *engine::storage::ReadFile(save);
    for (const auto& [text, message] : cases) {
        const fs::path json = dir_ / "bad.json";
        ASSERT_TRUE(engine::storage::ReplaceFile(json, text));
        EXPECT_FALSE(WritePlayerInfoFromJson(json, save, error)) << message;
        EXPECT_NE(error.find(message), std::string::npos) << message << ": " << error;
    }
    EXPECT_EQ(*engine::storage::ReadFile(save), before);

    std::ostringstream out;
    // bad.json still holds the last case's JSON text, so it serves here as a file that is not a
    // binary save.
    EXPECT_FALSE(DumpPlayerInfo(dir_ / "bad.json", out, error));
    EXPECT_NE(error.find("not a serialization stream"), std::string::npos) << error;
    // A directory where a file is expected is said, not read.
    EXPECT_FALSE(DumpPlayerInfo(dir_, out, error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    EXPECT_FALSE(WritePlayerInfoFromJson(dir_, save, error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}

}  // namespace
