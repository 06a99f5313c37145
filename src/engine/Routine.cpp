/*
 * Records in the promise what a routine is waiting for, then suspends it. `clock` must be set
 * before the first timed or next-frame wait, since it is read there.
 */
#include "engine/Routine.h"

#include "engine/Clock.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Scaled;
    // A routine due at 1.00 but woken at 1.03 that waits 0.1 again is due at 1.10, not 1.13.
    deadline = (chained ? chainScaled : clock->time) + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Realtime;
    deadline = (chained ? chainRealtime : clock->unscaledTime) + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    frame = clock->frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = Wait::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Until;
    until = std::move(w.done);
    return {};
}

}  // namespace engine
