/*
 * Runs the storage functions against a real directory, made afresh for each test and removed
 * afterwards. Covered are whole-file replacement and reading, setting damaged files aside,
 * restoring from a backup, and the lock that keeps a data directory to one process. Failures must
 * return a false result and put the reason, with the path or its cause, in the error string.
 * Several tests also look at what is left on disk, since stray files count as failures.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Storage.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class StorageTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    fs::path dir = fs::path(::testing::TempDir()) / ("storage-" + std::to_string(::getpid()));
    void SetUp() override {
        // A run that was killed earlier under the same process id may have left its directory
        // behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(StorageTest, ReplaceThenReadGivesTheSameBytes) {
    std::string big(300000, '\0');
    // Multiplying by 7 and cutting to a byte passes through all 256 values, zero bytes and line
    // ends among them, so treating the content as text would show.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    std::string error;
    ASSERT_TRUE(storage::ReplaceFile(dir / "PlayerInfo.dat", big, &error)) << error;
    ASSERT_TRUE(storage::ReplaceFile(dir / "PlayerInfo.dat", big, &error))
        << error;  // over an old one
    const auto read = storage::ReadFile(dir / "PlayerInfo.dat", &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(std::string(read->begin(), read->end()), big);
    // No temporary file is left, and none has a fixed name another game could share.
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_FALSE(storage::IsTemporaryName(entry.path().filename().string())) << entry.path();
    }
    // Two requests for the same target differ, so two writers do not share a temporary file.
    EXPECT_NE(storage::TemporaryName(dir / "a"), storage::TemporaryName(dir / "a"));

    ASSERT_TRUE(storage::ReplaceFile(dir / "empty", std::string(), &error));
    // An empty file is a successful read with no bytes, which is different from the false result
    // of a failed read.
    EXPECT_TRUE(storage::ReadFile(dir / "empty")->empty());
}

TEST_F(StorageTest, FailuresNameTheFileAndLeaveNothingBehind) {
    std::string error;
    EXPECT_FALSE(storage::ReadFile(dir / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // Missing parent directories are not created on the way; the write fails instead.
    EXPECT_FALSE(storage::ReplaceFile(dir / "no-such-dir" / "file", std::string("x"), &error));
    EXPECT_NE(error.find("no-such-dir"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(StorageTest, AnUnreadableFileIsKeptAsideUnderAFreeName) {
    std::ofstream(dir / "prefs.json") << "first";
    EXPECT_EQ(storage::KeepAside(dir / "prefs.json"), dir / "prefs.json.bad-1");
    // The number 1 is taken by now, so the second file must get 2. Reading the first one back
    // shows that it was not overwritten.
    std::ofstream(dir / "prefs.json") << "second";
    EXPECT_EQ(storage::KeepAside(dir / "prefs.json"), dir / "prefs.json.bad-2");
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    std::ifstream first(dir / "prefs.json.bad-1");
    std::string text;
    first >> text;
    EXPECT_EQ(text, "first");
}

TEST_F(StorageTest, ReadsAPipeAndRefusesADirectoryOrAnEndlessFile) {
    std::string error;
    EXPECT_FALSE(storage::ReadFile(dir, &error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    EXPECT_NE(error.find(dir.string()), std::string::npos) << error;

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text = "wait 1\nquit\n";
    // The text fits in the pipe's buffer, so the write returns although nobody is reading yet.
    // Closing the write end afterwards lets the reader find the end of the data.
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    // The path names the open read end. A pipe reports no useful size, so the reader has to go on
    // until the data ends.
    const auto piped = storage::ReadFile("/dev/fd/" + std::to_string(ends[0]), &error);
    ::close(ends[0]);
    ASSERT_TRUE(piped) << error;
    EXPECT_EQ(std::string(piped->begin(), piped->end()), text);

    // This device never runs out of bytes, so the limit of 1 << 20, or 1048576 bytes, is what ends
    // the read.
    EXPECT_FALSE(storage::ReadFile("/dev/zero", &error, 1 << 20));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST_F(StorageTest, TemporaryNamesAreRecognisedAndNothingElse) {
    // A temporary name needs ".tmp-" followed by two numbers joined by a dash. One number alone,
    // or a letter in place of one, does not qualify.
    const std::pair<const char*, bool> cases[] = {
        {"PlayerInfo.dat.tmp-123-4", true}, {"prefs.json.tmp-1-1", true},
        {"PlayerInfo.dat", false},          {"PlayerInfo.dat.tmp", false},
        {"PlayerInfo.dat.tmp-12", false},   {"PlayerInfo.dat.tmp-a-1", false},
        {"PlayerInfo.dat.bad-1", false},
    };
    for (const auto& [name, temporary] : cases) {
        EXPECT_EQ(storage::IsTemporaryName(name), temporary) << name;
    }
}

TEST_F(StorageTest, OneGameAtATimeTakesTheDataDirectory) {
    std::ofstream(dir / "PlayerInfo.dat.tmp-99999-3") << "left by a killed run";
    std::ofstream(dir / "PlayerInfo.dat") << "the save";
    std::string error;
    {
        // The lock lasts as long as this object, so the braces around it decide when the directory
        // is free again.
        auto first = storage::DirectoryLock::Take(dir, &error);
        ASSERT_TRUE(first) << error;
        // Taking the lock also sweeps out temporary files left by other runs, while the real save
        // stays.
        EXPECT_FALSE(fs::exists(dir / "PlayerInfo.dat.tmp-99999-3"));
        EXPECT_TRUE(fs::exists(dir / "PlayerInfo.dat"));
        // A second attempt is refused even within the process that holds the lock.
        EXPECT_FALSE(storage::DirectoryLock::Take(dir, &error));
        EXPECT_NE(error.find("another game is running"), std::string::npos) << error;
        // Another process is kept out the same way.
        const pid_t child = ::fork();
        // The child reports by exit code: 0 if it got the lock, 3 if it was refused. _exit skips
        // destructors and the test framework's shutdown, which belong to the parent.
        if (child == 0) ::_exit(storage::DirectoryLock::Take(dir, nullptr) ? 0 : 3);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 3);
    }
    EXPECT_TRUE(storage::DirectoryLock::Take(dir, &error)) << "free again once the game ends";
}

TEST_F(StorageTest, ARestoreKeepsTheDamagedFileAndNeverTouchesTheBackup) {
    const std::vector<std::uint8_t> backup = {'g', 'o', 'o', 'd'};
    std::ofstream(dir / "save") << "bad";
    storage::BackupRestore restore(dir / "save", backup);
    std::string error;
    // The damaged file is moved aside before the backup's bytes are written under the original
    // name, so both versions exist afterwards.
    ASSERT_TRUE(restore.Run(&error)) << error;
    EXPECT_EQ(*storage::ReadFile(dir / "save"), backup);
    EXPECT_EQ(restore.keptAside(), dir / "save.bad-1");
    const auto kept = storage::ReadFile(dir / "save.bad-1");
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "bad");

    // With nothing to keep, the restore only writes.
    storage::BackupRestore fresh(dir / "other", backup);
    ASSERT_TRUE(fresh.Run(&error)) << error;
    EXPECT_TRUE(fresh.keptAside().empty());
    EXPECT_EQ(*storage::ReadFile(dir / "other"), backup);
}

TEST_F(StorageTest, CanWriteTellsADirectoryThatTakesNoFiles) {
    std::string error;
    EXPECT_TRUE(storage::CanWrite(dir, &error)) << error;
    // Finding out whether files can be written must not leave a probe file behind.
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_FALSE(storage::CanWrite(dir / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}
