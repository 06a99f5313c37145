/*
 * Checks that writes handed to a FileWriter run away from the caller, one at a time, and that a
 * newer write for a file replaces one still waiting for it. HeldWrites supplies jobs whose first
 * run blocks, so a test can fill the queue behind it and then let it go. The order each test needs
 * is: hand over the first job, wait for firstStarted, queue the rest, set release, then Finish or
 * destroy the writer before reading what was written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "engine/FileWriter.h"

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

/// Jobs that note what they write ("save 1": the first contents of "save"),
/// the first of them held until the test lets it go.
struct HeldWrites {
    std::mutex mutex;
    std::vector<std::string> written;  // in write order
    int running = 0;
    int mostAtOnce = 0;
    std::promise<void> firstStarted;
    std::promise<void> release;
    // Members are set up in declaration order, so release must stay above this line. A promise
    // gives out its future once, hence the shared copy kept here.
    std::shared_future<void> released = release.get_future().share();

    FileWriter::Job Job(const std::string& contents) {
        return [this, contents](std::string&) {
            bool first = false;
            {
                std::lock_guard lock(mutex);
                // Decided under the lock and before running is raised, so just one job is ever
                // first; a second set_value on firstStarted would throw.
                first = written.empty() && running == 0;
                mostAtOnce = std::max(mostAtOnce, ++running);
            }
            if (first) {
                firstStarted.set_value();
                // The mutex is free during this wait, so a second job started too early could get
                // in and raise mostAtOnce to 2.
                released.wait();
            }
            std::lock_guard lock(mutex);
            written.push_back(contents);
            --running;
            return true;
        };
    }
};

TEST(FileWriter, WritesOneFileAtATimeAndOnlyTheNewestOfThoseWaiting) {
    HeldWrites writes;
    FileWriter writer;
    EXPECT_FALSE(writer.Busy());
    writer.Write("save", writes.Job("save 1"));
    // Without this wait save 2 could arrive before save 1 has begun and replace it.
    writes.firstStarted.get_future().wait();
    // Save 1 is being written: 2 waits, and 3 takes its place.
    writer.Write("save", writes.Job("save 2"));
    writer.Write("save", writes.Job("save 3"));
    EXPECT_TRUE(writer.Busy());
    writes.release.set_value();
    writer.Finish();
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(writes.written, (std::vector<std::string>{"save 1", "save 3"}));
    EXPECT_EQ(writes.mostAtOnce, 1);
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].written && outcomes[1].written);
    EXPECT_EQ(outcomes[1].file, fs::path("save"));
    EXPECT_TRUE(writer.TakeOutcomes().empty());
}

TEST(FileWriter, TwoFilesAreBothWrittenInTheOrderHandedOver) {
    HeldWrites writes;
    FileWriter writer;
    writer.Write("save", writes.Job("save 1"));
    writes.firstStarted.get_future().wait();
    writer.Write("prefs", writes.Job("prefs 1"));
    // Save 1 is already being written, so save 2 cannot replace it and queues behind prefs 1.
    writer.Write("save", writes.Job("save 2"));
    writer.Write("prefs", writes.Job("prefs 2"));  // in the place of prefs 1, before save 2
    writes.release.set_value();
    writer.Finish();
    EXPECT_EQ(writes.written, (std::vector<std::string>{"save 1", "prefs 2", "save 2"}));
    std::vector<fs::path> files;
    for (const FileWriter::Outcome& outcome : writer.TakeOutcomes()) files.push_back(outcome.file);
    EXPECT_EQ(files, (std::vector<fs::path>{"save", "prefs", "save"}));
}

TEST(FileWriter, ReplacesAFileWithATextOrSaysWhyNot) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("writer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    FileWriter writer;
    writer.ReplaceFile(dir / "prefs.json", "{}\n");
    // The folder "missing" is never made, so this write has to fail while the one before it
    // succeeds.
    writer.ReplaceFile(dir / "missing" / "prefs.json", "{}\n");
    writer.Finish();
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].written) << outcomes[0].error;
    std::ifstream in(dir / "prefs.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{}\n");
    EXPECT_FALSE(outcomes[1].written);
    EXPECT_NE(outcomes[1].error.find("cannot create"), std::string::npos) << outcomes[1].error;
    fs::remove_all(dir);
}

TEST(FileWriter, GoingAwayWritesWhatIsWaiting) {
    HeldWrites writes;
    {
        // The writer lives in an inner scope so that its destructor runs while writes is still
        // there to be used by the jobs and read afterwards.
        FileWriter writer;
        writer.Write("save", writes.Job("save 1"));
        writes.firstStarted.get_future().wait();
        writer.Write("save", writes.Job("save 2"));
        writer.Write("prefs", writes.Job("prefs 1"));
        writes.release.set_value();
    }
    EXPECT_EQ(writes.written, (std::vector<std::string>{"save 1", "save 2", "prefs 1"}));
}

}  // namespace
}  // namespace engine::storage
