// The main of every test executable of the game: GoogleTest with the listener
// that fails a test leaving game state behind, and the log capture.

#include <gtest/gtest.h>

#include "support/LeftStateListener.h"
#include "support/LogCaptureListener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LeftStateListener);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LogCaptureListener);
    return RUN_ALL_TESTS();
}
