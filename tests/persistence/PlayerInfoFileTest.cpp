#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numeric>
#include <sstream>
#include <thread>

#include "SaveFixtures.h"
#include "Sha256.h"
#include "engine/Storage.h"
#include "engine/WorkerPool.h"
#include "persistence/PlayerInfoFile.h"

namespace {

namespace fs = std::filesystem;
using savefixtures::Bytes;

std::string Shortest(float f) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string Bits(float f) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08x", std::bit_cast<std::uint32_t>(f));
    return buf;
}

template <typename T, typename F>
std::string List(const T& values, F format) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + format(values[i]);
    return out + "]";
}

std::string Pairs(const IntDictionary& d, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        out += (i > from ? "," : "") + std::to_string(d.pairs[i].first) + ":" +
               std::to_string(d.pairs[i].second);
    }
    return out;
}

/// The record in the fixtures' reference form (the values the phone's
/// formatter read back from the file), line for line.
std::string ExpectedForm(const playerDataStore& r) {
    std::string out;
    const auto line = [&](const std::string& key, const std::string& value) {
        out += key + "=" + value + "\n";
    };
    const auto dictionary = [&](const char* name, const IntDictionary& d) {
        Sha256 sha;
        for (const auto& [k, v] : d.pairs) sha.UpdateInt32(k), sha.UpdateInt32(v);
        const std::string n = name;
        line(n + ".count", std::to_string(d.size()));
        line(n + ".sha256", sha.Hex());
        line(n + ".first", Pairs(d, 0, std::min<std::size_t>(3, d.size())));
        line(n + ".last", Pairs(d, d.size() < 3 ? 0 : d.size() - 3, d.size()));
    };
    const auto i = [](std::int32_t v) { return std::to_string(v); };
    dictionary("gridData", r.gridData);
    dictionary("gridColorData", r.gridColorData);
    line("MineStoreValue", r.MineStoreValue ? List(*r.MineStoreValue, i) : "null");
    line("storeMoney", i(r.storeMoney));
    line("fuelCapacityStr", i(r.fuelCapacityStr));
    line("cargoCapacityStr", i(r.cargoCapacityStr));
    line("healthCapacityStr", Shortest(r.healthCapacityStr));
    line("healthCapacityStr.bits", Bits(r.healthCapacityStr));
    line("fuel_UGIndex", i(r.fuel_UGIndex));
    line("cargo_UGIndex", i(r.cargo_UGIndex));
    line("drill_UGIndex", i(r.drill_UGIndex));
    line("speed_UGIndex", i(r.speed_UGIndex));
    line("health_UGIndex", i(r.health_UGIndex));
    line("cooler_UGIndex", i(r.cooler_UGIndex));
    line("missionList", List(r.missionList.items, i));
    line("missionList.capacity", i(r.missionList.capacity));
    line("inventoryItemData", List(r.inventoryItemData, i));
    line("telePos", List(r.telePos, Shortest));
    line("telePos.bits", List(r.telePos, Bits));
    line("isTeleportUse", i(r.isTeleportUse));
    line("currentMazeNo", i(r.currentMazeNo));
    line("totalOsmiumCollect", i(r.totalOsmiumCollect));
    return out;
}

class SaveFixtureTest : public ::testing::TestWithParam<savefixtures::Fixture> {};

TEST_P(SaveFixtureTest, ReadsBackWhatThePhoneWrote) {
    const std::string name = GetParam().name;
    std::string error;
    const auto record = DecodePlayerInfo(Bytes(name + ".dat"), error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(ExpectedForm(*record), savefixtures::Text(name + ".expected"));
    EXPECT_EQ(*record, GetParam().build());
    for (const auto& [key, value] : record->gridData.pairs) {
        ASSERT_EQ(*record->gridData.Find(key), value);
    }
    EXPECT_EQ(record->gridData.Find(-1), nullptr);
}

TEST_P(SaveFixtureTest, WritesTheSameBytesAsThePhone) {
    const std::string name = GetParam().name;
    const std::vector<std::uint8_t> phone = Bytes(name + ".dat");
    ASSERT_FALSE(phone.empty());
    // From values built the way the phone built them, and from the file read back.
    EXPECT_EQ(EncodePlayerInfo(GetParam().build()), phone);
    std::string error;
    EXPECT_EQ(EncodePlayerInfo(*DecodePlayerInfo(phone, error)), phone);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveFixtureTest, ::testing::ValuesIn(savefixtures::kAll),
                         [](const auto& info) { return std::string(info.param.name); });

playerDataStore FullGame() {
    playerDataStore r = savefixtures::Tiny();
    r.gridData = {};
    r.gridColorData = {};
    savefixtures::FillGrid(r, 500, 100);
    return r;
}

TEST(PlayerInfoFile, FullGameRoundTrips) {
    const playerDataStore game = FullGame();
    ASSERT_EQ(game.gridData.size(), 50000u);
    const auto bytes = EncodePlayerInfo(game);
    std::string error;
    const auto back = DecodePlayerInfo(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, game);
    // Past 36353 pairs the phone's table grows to its next size.
    EXPECT_EQ(back->gridData.hashSize, 75431);
    EXPECT_EQ(back->gridData.version, 50000);
}

TEST(PlayerInfoFile, ValuesSurviveAsStored) {
    playerDataStore r = savefixtures::Tiny();
    r.missionList = IntList::WithCapacity(32);
    for (const int v : {9, 8, 7}) r.missionList.Add(v);
    r.cargoCapacityStr = 0;
    for (const float hull : {12.5f, -3.25f}) {
        r.healthCapacityStr = hull;
        r.fuelCapacityStr = playerDataStore::TruncateFuel(37.9f);
        std::string error;
        const auto back = DecodePlayerInfo(EncodePlayerInfo(r), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->healthCapacityStr),
                  std::bit_cast<std::uint32_t>(hull));
        EXPECT_EQ(back->fuelCapacityStr, 37);
        EXPECT_EQ(back->cargoCapacityStr, 0);
        // Read back with its size, not the 32 slots of its backing array.
        EXPECT_EQ(back->missionList.items, (std::vector<std::int32_t>{9, 8, 7}));
        EXPECT_EQ(back->missionList.capacity, 32);
    }
}

TEST(PlayerInfoFile, DictionariesOfEitherShapeRoundTrip) {
    // One dictionary never added to (no KeyValuePairs) beside one with pairs,
    // in both orders: each gets the class record that fits it.
    for (const bool freshFirst : {true, false}) {
        playerDataStore r;
        IntDictionary& full = freshFirst ? r.gridColorData : r.gridData;
        for (int k = 0; k < 20; ++k) full.Add(k, k % 3);
        std::string error;
        const auto back = DecodePlayerInfo(EncodePlayerInfo(r), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, r);
    }
}

TEST(PlayerInfoFile, ReadsSavesLaidOutOtherwiseThanItsOwn) {
    // Saves the game never writes itself, but which hold a valid record: keys
    // out of their ascending order, and a list whose spare slots are not zero.
    playerDataStore shuffled = savefixtures::Tiny();
    std::swap(shuffled.gridData.pairs[1], shuffled.gridData.pairs[7]);
    std::string error;
    auto back = DecodePlayerInfo(EncodePlayerInfo(shuffled), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, shuffled);

    std::vector<std::uint8_t> bytes = Bytes("a_tiny.dat");
    // The list's backing array is the last record: its last slot (past its
    // five entries) made 1.
    bytes[bytes.size() - 5] = 1;
    back = DecodePlayerInfo(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, savefixtures::Tiny());
}

TEST(PlayerInfoFile, FuelIsTruncatedTowardZero) {
    const struct {
        float fuel;
        std::int32_t stored;
    } cases[] = {
        {37.9f, 37},
        {37.0f, 37},
        {0.99f, 0},
        {-2.5f, -2},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e20f, std::numeric_limits<std::int32_t>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playerDataStore::TruncateFuel(c.fuel), c.stored) << c.fuel;
    }
}

TEST(PlayerInfoFile, DictionaryGrowsLikeThePhones) {
    // Table sizes measured from the phone's formatter after n adds.
    const std::pair<int, int> grown[] = {
        {0, 0},       {1, 3},         {3, 3},         {4, 7},        {8, 17},
        {18, 37},     {38, 89},       {90, 197},      {431, 431},    {432, 919},
        {4050, 8419}, {12000, 17519}, {17520, 36353}, {30000, 36353}};
    for (const auto& [n, size] : grown) {
        IntDictionary d;
        for (int k = 0; k < n; ++k) d.Add(k, k);
        EXPECT_EQ(d.hashSize, size) << n;
        EXPECT_EQ(IntDictionary::TableSizeAfterAdds(n), size) << n;
        // Filled in one go over an earlier game's dictionary: as if added one by one.
        IntDictionary assigned = IntDictionary::FromPairs({{5, 1}, {2, 8}});
        std::vector<std::int32_t> values(static_cast<std::size_t>(n));
        std::iota(values.begin(), values.end(), 0);
        assigned.AssignInKeyOrder(values);
        EXPECT_EQ(assigned, d) << n;
    }
    for (const auto& [capacity, size] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {4, 7}, {10, 11}, {100, 107}}) {
        EXPECT_EQ(IntDictionary::WithCapacity(capacity).hashSize, size) << capacity;
    }
}

/// The offset of the first occurrence of `text` in `bytes`.
std::size_t Find(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    const auto it = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    return static_cast<std::size_t>(it - bytes.begin());
}

TEST(PlayerInfoFile, RefusesFilesThePhoneWouldMisread) {
    const std::vector<std::uint8_t> tiny = Bytes("a_tiny.dat");
    const struct {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>&);
        const char* error;
    } cases[] = {
        {"a renamed member", [](auto& b) { b[Find(b, "storeMoney") + 9] = 'X'; },
         "unknown member 'storeMoneX'"},
        // healthCapacityStr's primitive type code (Single, 0x0b) made Int32.
        {"a wrong primitive type code", [](auto& b) { b[0x35f] = 0x08; },
         "healthCapacityStr is a Int32, expected a Single"},
        {"bytes after the end", [](auto& b) { b.push_back(0); }, "1 bytes follow the MessageEnd"},
        {"a cut-off file", [](auto& b) { b.resize(b.size() / 2); }, "the stream ends inside"},
        // The key of gridData's second pair made 0, which the first pair holds.
        {"a repeated key", [](auto& b) { b[0xad1] = 0; }, "gridData holds key 0 twice"},
        // inventoryItemData's length 7 made 6, its last entry taken out.
        {"a short inventory",
         [](auto& b) {
             b[0x7ff] = 6;
             b.erase(b.begin() + 0x81c, b.begin() + 0x820);
         },
         "inventoryItemData has 6 entries, expected 7"},
        {"a foreign class", [](auto& b) { b[0x63] = 'P'; }, "holds no playerDataStore record"},
        {"a list longer than its array", [](auto& b) { b[0x7ed + 5] = 9; },
         "missionList has _size 9 but room for 8"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = tiny;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(DecodePlayerInfo(bytes, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("at byte offset"), std::string::npos) << c.what << ": " << error;
    }
}

class PlayerInfoFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("save-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / kPlayerInfoFileName; }
    std::vector<std::uint8_t> Read(const fs::path& p) const {
        auto bytes = engine::storage::ReadFile(p);
        EXPECT_TRUE(bytes) << p;
        return bytes ? *bytes : std::vector<std::uint8_t>{};
    }

    fs::path dir_;
};

TEST_F(PlayerInfoFileOnDisk, KeepsThePreviousGoodSaveAsBackup) {
    std::string error;
    const playerDataStore first = savefixtures::Tiny();
    playerDataStore second = first;
    second.storeMoney = 99;
    ASSERT_TRUE(WritePlayerInfo(file(), first, error)) << error;
    EXPECT_FALSE(fs::exists(PlayerInfoBackupPath(file())));
    ASSERT_TRUE(WritePlayerInfo(file(), second, error)) << error;
    EXPECT_EQ(Read(PlayerInfoBackupPath(file())), EncodePlayerInfo(first));
    const auto back = ReadPlayerInfo(file(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->storeMoney, 99);

    // A damaged save never becomes the backup, and is kept aside, not lost;
    // the backup, now the only copy of that game, is kept before the next
    // save could push it out.
    engine::storage::ReplaceFile(file(), std::string("not a save"));
    ASSERT_TRUE(WritePlayerInfo(file(), second, error)) << error;
    EXPECT_EQ(Read(file().string() + ".bad-1"),
              (std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}));
    EXPECT_EQ(Read(file().string() + ".bak.old-1"), EncodePlayerInfo(first));
    EXPECT_FALSE(fs::exists(PlayerInfoBackupPath(file())));
    EXPECT_EQ(Read(file()), EncodePlayerInfo(second));

    // The same with no save at all beside the backup.
    fs::remove(file());
    engine::storage::ReplaceFile(PlayerInfoBackupPath(file()), EncodePlayerInfo(first));
    ASSERT_TRUE(WritePlayerInfo(file(), second, error)) << error;
    EXPECT_EQ(Read(file().string() + ".bak.old-2"), EncodePlayerInfo(first));
    EXPECT_EQ(Read(file()), EncodePlayerInfo(second));
}

// A save over the one this run just wrote keeps it as the backup without
// decoding it again; the same bytes damaged in place, size unchanged, are
// still found out and kept aside.
TEST_F(PlayerInfoFileOnDisk, TheSaveJustWrittenIsKnownGoodOnlyWhileItIsUnchanged) {
    std::string error;
    const playerDataStore first = savefixtures::Tiny();
    playerDataStore second = first;
    second.storeMoney = 99;
    ASSERT_TRUE(WritePlayerInfo(file(), first, error)) << error;
    ASSERT_TRUE(WritePlayerInfo(file(), second, error)) << error;
    EXPECT_EQ(Read(PlayerInfoBackupPath(file())), EncodePlayerInfo(first));

    std::vector<std::uint8_t> damaged = EncodePlayerInfo(second);
    damaged.back() = 0x7f;  // no MessageEnd
    engine::storage::ReplaceFile(file(), damaged);
    ASSERT_TRUE(WritePlayerInfo(file(), first, error)) << error;
    EXPECT_EQ(Read(file().string() + ".bad-1"), damaged);
    // The backup was then the only good copy of the earlier game: kept aside.
    EXPECT_EQ(Read(PlayerInfoBackupPath(file()).string() + ".old-1"), EncodePlayerInfo(first));
}

// A save read ahead on a worker thread stands in for reading it only while the
// file is unchanged: replaced or damaged after, the file as it is now counts.
TEST_F(PlayerInfoFileOnDisk, ASaveReadAheadIsUsedOnlyWhileTheFileIsUnchanged) {
    const playerDataStore first = savefixtures::Tiny();
    playerDataStore second = first;
    second.storeMoney = 99;
    std::vector<std::uint8_t> damaged = EncodePlayerInfo(first);
    damaged.back() = 0x7f;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> after;  // what the file holds at the read; empty: unchanged
        std::optional<std::int32_t> money;
    };
    const Case cases[] = {{"unchanged", {}, first.storeMoney},
                          {"replaced", EncodePlayerInfo(second), 99},
                          {"damaged", damaged, std::nullopt}};
    for (const Case& c : cases) {
        engine::storage::ReplaceFile(file(), EncodePlayerInfo(first));
        ReadPlayerInfoAhead(file());
        if (!c.after.empty()) engine::storage::ReplaceFile(file(), c.after);
        std::string error;
        const auto read = ReadPlayerInfo(file(), error);
        ASSERT_EQ(read.has_value(), c.money.has_value()) << c.what << ": " << error;
        if (read) {
            EXPECT_EQ(read->storeMoney, *c.money) << c.what;
        }
    }
}

// The game may end while the menu's read-ahead is still decoding the save (a
// quit at once, --list-handlers): the decoding must find nothing freed under it.
TEST_F(PlayerInfoFileOnDisk, LeavingWhileASaveIsReadAheadEndsCleanly) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, as the game's
    engine::workers();  // made first, as the game makes its pool before any save is read
    // A damaged save (one key twice) of a big mine: both readers go through
    // it before they refuse it, which leaves the most time.
    playerDataStore record;
    savefixtures::FillGrid(record, 500, 100);
    record.gridData.pairs.insert(record.gridData.pairs.begin() + 1, {0, 1});
    ASSERT_TRUE(engine::storage::ReplaceFile(file(), EncodePlayerInfo(record)));
    for (int ms : {5, 10, 20, 40, 80, 160}) {
        EXPECT_EXIT(
            {
                ReadPlayerInfoAhead(file());
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << "leaving " << ms << " ms after the read began";
    }
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(PlayerInfoFileOnDisk, ReadingABadFileReportsAndLeavesItAlone) {
    std::string error;
    EXPECT_FALSE(ReadPlayerInfo(file(), error));
    EXPECT_NE(error.find(file().string()), std::string::npos) << error;

    std::vector<std::uint8_t> bytes = Bytes("a_tiny.dat");
    bytes.resize(1000);
    ASSERT_TRUE(engine::storage::ReplaceFile(file(), bytes));
    EXPECT_FALSE(ReadPlayerInfo(file(), error));
    EXPECT_NE(error.find("at byte offset"), std::string::npos) << error;
    EXPECT_EQ(Read(file()), bytes);
}

TEST_F(PlayerInfoFileOnDisk, AFailedWriteLeavesTheOldSave) {
    std::string error;
    ASSERT_TRUE(WritePlayerInfo(file(), savefixtures::Tiny(), error)) << error;
    const auto before = Read(file());
    // Files may grow no larger than a few bytes, as on a full disk: the write fails.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit unlimited = limit;
    limit.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = WritePlayerInfo(file(), savefixtures::Fresh(), error);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(file()), before);
}

}  // namespace
