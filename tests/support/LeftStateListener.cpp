/*
 * Compares the game's statics at the end of each test with a snapshot taken at program start.
 */
#include "support/LeftStateListener.h"

#include "scene/GameStatics.h"

namespace testsupport {

void LeftStateListener::OnTestProgramStart(const ::testing::UnitTest&) {
    atStart_ = GameStatics::Read();
}

void LeftStateListener::OnTestEnd(const ::testing::TestInfo&) {
    const GameStatics::State now = GameStatics::Read();
    std::string left;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Entries are paired by position, so Read must list the same statics in the same order
        // every time, and never more than at the start.
        if (now[i].second != atStart_[i].second) {
            left += "\n  " + now[i].first + " is " + now[i].second + " (at start " +
                    atStart_[i].second + ")";
        }
    }
    if (left.empty()) return;
    ADD_FAILURE() << "the test left game state behind; its end must destroy the scene and call "
                     "GameStatics::Reset():"
                  << left;
    GameStatics::Reset();
    GameStatics::ForgetInstances();
}

}  // namespace testsupport
