// The main of every test executable: GoogleTest with the listener that fails
// a test leaving game state behind.

#include <gtest/gtest.h>

#include "support/LeftStateListener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LeftStateListener);
    return RUN_ALL_TESTS();
}
