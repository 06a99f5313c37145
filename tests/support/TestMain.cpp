// The main of every test executable of the game: GoogleTest with fresh
// stand-ins of every service for each test, the listener that fails a test
// leaving game state behind, and the log capture.

#include <gtest/gtest.h>

#include "support/LeftStateListener.h"
#include "support/LogCaptureListener.h"
#include "support/StandInListener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::StandInListener);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LeftStateListener);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LogCaptureListener);
    return RUN_ALL_TESTS();
}
