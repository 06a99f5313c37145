#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "persistence/SaveFileWriter.h"

namespace {

namespace fs = std::filesystem;

// Game n is told by its money.
playerDataStore Game(std::int32_t n) {
    playerDataStore record;
    record.storeMoney = n;
    return record;
}

/// A write operation that notes what it writes, and holds the first write
/// until the test lets it go.
struct HeldWrites {
    std::mutex mutex;
    std::vector<std::int32_t> written;  // the money of each game, in write order
    int running = 0;
    int mostAtOnce = 0;
    std::promise<void> firstStarted;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool failing = false;

    // The operation keeps a pointer to this object, so each test declares it before the writer,
    // which is then destroyed first.
    SaveFileWriter::WriteOperation Operation() {
        return [this](const fs::path&, const playerDataStore& record, std::string& error) {
            bool first = false;
            {
                // The lock ends before the wait; held through it, it would keep an overlapping
                // write from being counted in mostAtOnce.
                std::lock_guard lock(mutex);
                first = written.empty();
                mostAtOnce = std::max(mostAtOnce, ++running);
            }
            if (first) {
                firstStarted.set_value();
                released.wait();
            }
            std::lock_guard lock(mutex);
            written.push_back(record.storeMoney);
            --running;
            if (failing) error = "the disk is full";
            return !failing;
        };
    }
};

TEST(SaveFileWriter, WritesOneSaveAtATimeAndOnlyTheNewestOfThoseWaiting) {
    HeldWrites writes;
    SaveFileWriter writer(writes.Operation());
    writer.Write("save", Game(1));
    // Game 1 must be inside the operation by now, or game 2 could replace it while it still waits.
    writes.firstStarted.get_future().wait();
    // Game 1 is being written: 2 waits, and 3 takes its place.
    writer.Write("save", Game(2));
    writer.Write("save", Game(3));
    EXPECT_TRUE(writer.Busy());
    writes.release.set_value();
    writer.Finish();
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(writes.written, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(writes.mostAtOnce, 1);
    const auto outcomes = writer.TakeOutcomes();
    // Three saves give two outcomes: the replaced game 2 leaves none.
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].written && outcomes[1].written);
    EXPECT_EQ(outcomes[1].file, fs::path("save"));
    EXPECT_TRUE(writer.TakeOutcomes().empty());
}

TEST(SaveFileWriter, AFailedWriteComesBackWithItsReason) {
    HeldWrites writes;
    writes.failing = true;
    // Released beforehand, since Finish on this same thread would otherwise wait for a write that
    // nobody lets go.
    writes.release.set_value();
    SaveFileWriter writer(writes.Operation());
    writer.Write("save", Game(1));
    writer.Finish();
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].written);
    EXPECT_EQ(outcomes[0].error, "the disk is full");
}

TEST(SaveFileWriter, GoingAwayWritesWhatIsWaiting) {
    HeldWrites writes;
    {
        SaveFileWriter writer(writes.Operation());
        writer.Write("save", Game(1));
        writes.firstStarted.get_future().wait();
        writer.Write("save", Game(2));
        writes.release.set_value();
    }
    EXPECT_EQ(writes.written, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
