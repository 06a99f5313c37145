// The main of the engine's test executables: GoogleTest with fresh stand-ins
// of every service for each test and the log capture (they link the engine
// alone, without the game's state checks).

#include <gtest/gtest.h>

#include "support/LogCaptureListener.h"
#include "support/StandInListener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::StandInListener);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LogCaptureListener);
    return RUN_ALL_TESTS();
}
