#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning
// Routine that co_awaits one of the waits below; only the scene's routine
// scheduler resumes it. Example:
//
//   Routine Blink() {
//       for (;;) { Show(); co_await WaitForSeconds{0.5f}; Hide(); co_await NextFrame{}; }
//   }
//   StartRoutine("Blink", Blink());
//
// Waits of scaled seconds stand still while the time scale is 0. When a
// routine waits again right after waking from a timed wait, the new deadline
// counts from the old one, so a loop of 0.1 s waits keeps exact time.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Clock;

struct WaitForSeconds {
    double seconds;
};  // scaled time
struct WaitForSecondsRealtime {
    double seconds;
};                     // real time, ignores the time scale
struct NextFrame {};   // resumes in the next frame's routine phase
struct EndOfFrame {};  // resumes after this frame has been drawn
struct WaitUntil {
    std::function<bool()> done;
};  // checked once per frame (e.g. a web transfer)

class Routine {
  public:
    enum class Wait { None, Scaled, Realtime, NextFrame, EndOfFrame, Until };

    struct promise_type {
        const Clock* clock = nullptr;
        Wait wait = Wait::None;
        double deadline = 0;
        std::int64_t frame = 0;
        std::function<bool()> until;
        // Set while the routine runs right after a timed wake: the deadline it woke for.
        bool chained = false;
        double chainScaled = 0, chainRealtime = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

}  // namespace engine
