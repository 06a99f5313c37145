#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file() const { return dir_ / Prefs::kFileName; }
    void Write(const std::string& text) const { std::ofstream(file()) << text; }
    std::string Read() const {
        std::ifstream in(file());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

TEST_F(PrefsTest, AbsentKeysAndKeysOfTheOtherTypeReadDefaults) {
    Prefs store(file());
    store.SetInt("SaveMoney", 250);
    store.SetString("PlayDate", "3/14/2024 9:26:53 AM");

    EXPECT_EQ(store.GetInt("FirstMine"), 0);
    EXPECT_EQ(store.GetString("UserNameLogin"), "");
    EXPECT_FALSE(store.HasKey("FirstMine"));
    EXPECT_EQ(store.GetString("SaveMoney"), "");
    EXPECT_EQ(store.GetInt("PlayDate"), 0);

    store.SetString("SaveMoney", "lots");  // a key holds one value of one type
    EXPECT_EQ(store.GetInt("SaveMoney"), 0);
    EXPECT_EQ(store.GetString("SaveMoney"), "lots");
}

TEST_F(PrefsTest, ValuesSurviveARestart) {
    {
        Prefs store(file());
        store.SetInt("SaveMoney", -12);
        store.SetInt("Sound", 1);
        store.SetInt("Music", 0);  // an explicit 0 is still a key
        store.SetString("UserNameLogin", "Zoë \"the driller\" Núñez\n");
        store.SetInt("FirstStone", 1);
        store.DeleteKey("FirstStone");
        EXPECT_TRUE(store.dirty());
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.dirty());
    }
    Prefs again(file());
    EXPECT_EQ(again.GetInt("SaveMoney"), -12);
    EXPECT_EQ(again.GetInt("Sound"), 1);
    EXPECT_TRUE(again.HasKey("Music"));
    EXPECT_EQ(again.GetString("UserNameLogin"), "Zoë \"the driller\" Núñez\n");
    EXPECT_FALSE(again.HasKey("FirstStone"));
}

TEST_F(PrefsTest, FlushWritesOnlyWhenSomethingChanged) {
    Prefs store(file());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(file())) << "nothing was set, so nothing is written";

    store.SetInt("SaveMoney", 40);
    ASSERT_TRUE(store.Flush());
    store.FinishWriting();
    store.SetInt("SaveMoney", 40);  // the money mirror repeats the same balance
    EXPECT_FALSE(store.dirty());

    // A file changed behind the store's back shows whether Flush wrote again.
    Write("{}");
    EXPECT_TRUE(store.Flush());
    store.FinishWriting();
    EXPECT_EQ(Read(), "{}");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Prefs(file()).GetInt("SaveMoney"), 40);
}

TEST_F(PrefsTest, ADamagedFileLosesOnlyTheValuesItCannotGive) {
    const struct {
        const char* name;
        const char* text;               // nullptr: a directory in the file's place
        std::vector<std::string> kept;  // keys read (each holds 1)
        bool keptAside;                 // the file as a whole could not be read
    } cases[] = {
        {"empty", "", {}, true},
        {"cut in a value",
         "{\"Sound\": 1, \"FirstTimeGame\": 1, \"ttlGameLaunch\": 12",
         {"Sound", "FirstTimeGame"},
         true},
        {"cut in a key",
         "{\"Sound\": 1, \"FirstTimeGame\": 1, \"Startg",
         {"Sound", "FirstTimeGame"},
         true},
        {"damaged after a list",
         "{\"Sound\": 1, \"Music\": [1, 2], \"FirstTimeGame\" 1}",
         {"Sound"},
         true},
        {"not an object", "[1, 2]", {}, true},
        {"a directory", nullptr, {}, true},
        {"a fraction",
         "{\"Music\": 1.5, \"Sound\": 1, \"FirstTimeGame\": 1}",
         {"Sound", "FirstTimeGame"},
         false},
        {"a flag as a bool", "{\"Sound\": true, \"FirstTimeGame\": 1}", {"FirstTimeGame"}, false},
        {"beyond an int", "{\"ttlGameLaunch\": 4294967296, \"Sound\": 1}", {"Sound"}, false},
        {"a nested object", "{\"Music\": {\"on\": 1}, \"Sound\": 1}", {"Sound"}, false},
    };
    const std::set<std::string> all = {"Sound", "Music", "FirstTimeGame", "ttlGameLaunch",
                                       "Startgame"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.text) {
            Write(c.text);
        } else {
            fs::create_directories(file() / "inside");
        }

        log::Capture capture;
        Prefs store(file());
        for (const std::string& key : all) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end();
            EXPECT_EQ(store.HasKey(key), kept) << key;
            EXPECT_EQ(store.GetInt(key), kept ? 1 : 0) << key;
        }
        EXPECT_TRUE(capture.Contains("warning: the preference file")) << capture.text();

        const fs::path aside = dir_ / (std::string(Prefs::kFileName) + ".bad-1");
        EXPECT_EQ(fs::exists(aside), c.keptAside);
        if (c.keptAside && c.text) {
            std::ifstream in(aside);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
        }
        // What was read is written back at once; the player's old file stays.
        store.SetInt("Controller", 1);
        ASSERT_TRUE(store.Flush());
        store.FinishWriting();
        Prefs again(file());
        for (const std::string& key : c.kept) EXPECT_EQ(again.GetInt(key), 1) << key;
        EXPECT_EQ(again.GetInt("Controller"), 1);
        EXPECT_EQ(fs::exists(aside), c.keptAside);
    }
}

TEST_F(PrefsTest, ACounterAtTheIntLimitStaysThere) {
    Prefs store(file());
    store.SetInt("ttlGameLaunch", 2147483646);
    EXPECT_EQ(store.Increment("ttlGameLaunch"), 2147483647);
    EXPECT_EQ(store.Increment("ttlGameLaunch"), 2147483647);
    EXPECT_EQ(store.Increment("absent"), 1);
}

TEST_F(PrefsTest, ResetClearsTheStoreAndDeletesTheFile) {
    Prefs store(file());
    store.SetInt("Controller", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("vibration", 1);

    EXPECT_TRUE(store.Reset());
    EXPECT_FALSE(store.HasKey("Controller"));
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(store.Reset()) << "resetting without a file is fine";
    EXPECT_FALSE(Prefs(file()).HasKey("vibration"));
}

// A reset deletes the file after the writes on their way, never before one
// that would bring the old values back.
TEST_F(PrefsTest, AWriteOnItsWayDoesNotUndoAReset) {
    Prefs store(file());
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        store.SetString("payload", std::string(100000, static_cast<char>('a' + round)));
        ASSERT_TRUE(store.Flush());
        ASSERT_TRUE(store.Reset());
        store.FinishWriting();
        EXPECT_FALSE(fs::exists(file()));
    }
    EXPECT_FALSE(Prefs(file()).HasKey("payload"));
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndRetried) {
    Prefs store(dir_ / "missing-folder" / Prefs::kFileName);
    store.SetInt("Sound", 1);
    log::Capture capture;
    store.Flush();
    store.FinishWriting();
    EXPECT_TRUE(store.dirty()) << "so that the next Flush writes it again";
    EXPECT_FALSE(store.Flush());
    store.FinishWriting();
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(capture.text().find("cannot write the preferences"),
              capture.text().rfind("cannot write the preferences"));

    // Nothing new was set: the failed write alone makes the next Flush write.
    fs::create_directories(dir_ / "missing-folder");
    store.Flush();
    store.FinishWriting();
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(capture.Contains("the preferences are written again")) << capture.text();
    EXPECT_EQ(Prefs(store.file()).GetInt("Sound"), 1);
}

// The version of a store file written by the loop below, or -1 if the text
// is not a complete store of that loop.
int CompleteVersion(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc["version"].is_number_integer() || !doc["payload"].is_string()) {
        return -1;
    }
    const int version = doc["version"].get<int>();
    const std::string expected(10000, static_cast<char>('a' + version % 26));
    return doc["payload"].get<std::string>() == expected ? version : -1;
}

// Sets that were not flushed when the game dies are lost, but the file on
// disk is always a complete earlier version: it is read over and over while
// another process rewrites it, and once more after that process is killed.
TEST_F(PrefsTest, TheFileIsAlwaysACompleteVersion) {
    {
        Prefs store(file());
        store.SetInt("version", 0);
        store.SetString("payload", std::string(10000, 'a'));
        ASSERT_TRUE(store.Flush());
        store.SetInt("version", 99);  // set, then the game dies before the frame ends
    }
    EXPECT_EQ(CompleteVersion(Read()), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs store(file());
        for (int version = 1;; ++version) {
            store.SetInt("version", version);
            store.SetString("payload", std::string(10000, static_cast<char>('a' + version % 26)));
            store.Flush();
        }
    }
    std::set<int> seen;
    int incomplete = 0;
    for (int read = 0; read < 3000 && seen.size() < 20; ++read) {
        const int version = CompleteVersion(Read());
        if (version < 0) {
            ++incomplete;
        } else {
            seen.insert(version);
        }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    EXPECT_EQ(incomplete, 0);
    EXPECT_GT(seen.size(), 2u) << "the writer should have been seen at work";
    EXPECT_GE(CompleteVersion(Read()), 0);
    log::Capture capture;
    EXPECT_GE(Prefs(file()).GetInt("version"), *seen.rbegin());
    EXPECT_FALSE(capture.Contains("cannot be read")) << capture.text();
}

TEST_F(PrefsTest, TheCurrentStoreIsTheInstalledOne) {
    Prefs* before = &prefs();
    Prefs mine(file());
    {
        ScopedCurrent<Prefs> installed(mine);
        prefs().SetInt("ttlGameLaunch", 5);
        EXPECT_EQ(&prefs(), &mine);

        Prefs inner(fs::path{});
        {
            ScopedCurrent<Prefs> nested(inner);
            EXPECT_EQ(prefs().GetInt("ttlGameLaunch"), 0);
        }
        EXPECT_EQ(&prefs(), &mine);
    }
    EXPECT_EQ(mine.GetInt("ttlGameLaunch"), 5);
    EXPECT_EQ(&prefs(), before) << "the store before it is back";
}

// A service asked for with none installed is a mistake in the program: it
// stops with the service named, rather than running on a store nobody keeps.
TEST(PrefsDeathTest, AStoreAskedForWithNoneInstalledStopsTheProgram) {
    EXPECT_DEATH(
        {
            SetCurrent(static_cast<Prefs*>(nullptr));
            prefs().SetInt("Sound", 1);
        },
        "no preference store is installed");
}

}  // namespace
}  // namespace engine
