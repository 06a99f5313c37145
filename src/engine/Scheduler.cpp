/*
 * Runs two lists against one clock: timed calls, and coroutines suspended on a wait. The code they
 * run can call back into the scheduler, so during a pass entries are only marked cancelled or
 * stopped, and Compact erases them once iterating_ is back at zero. A pass can therefore hold raw
 * pointers and indexes, and unique_ptr keeps each entry at its address when a callback makes a
 * list grow.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& c : calls_) c->cancelled = true;
    for (auto& t : tasks_) {
        // Only a suspended coroutine may be destroyed. One that is still executing is just marked
        // here, and Resume frees it when control returns there.
        if (t->handle && !t->running) {
            t->handle.destroy();
            t->handle = {};
        }
        t->stopped = true;
    }
    if (iterating_ == 0) Compact();
}

void Scheduler::Invoke(Component* owner, std::string name, double delay,
                       std::function<void()> call) {
    calls_.push_back(
        std::make_unique<Call>(Call{owner, std::move(name), clock_.time + std::max(delay, 0.0),
                                    -1.0, nextOrder_++, std::move(call)}));
}

void Scheduler::InvokeRepeating(Component* owner, std::string name, double firstDelay,
                                double period, std::function<void()> call) {
    // A period of 0 would run every frame forever; treat it as once per frame.
    calls_.push_back(
        std::make_unique<Call>(Call{owner, std::move(name), clock_.time + std::max(firstDelay, 0.0),
                                    std::max(period, 0.0), nextOrder_++, std::move(call)}));
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    for (auto& c : calls_) {
        if (c->owner == owner && c->name == name) c->cancelled = true;
    }
    if (iterating_ == 0) Compact();
}

void Scheduler::CancelInvoke(const Component* owner) {
    for (auto& c : calls_) {
        if (c->owner == owner) c->cancelled = true;
    }
    if (iterating_ == 0) Compact();
}

// Cancelled entries may linger during a pass, so the flag is tested too. Inside its own callback a
// one-time call no longer counts, while a repeating one still does.
bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
        return !c->cancelled && c->owner == owner && c->name == name;
    });
}

bool Scheduler::IsInvoking(const Component* owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& c) { return !c->cancelled && c->owner == owner; });
}

std::size_t Scheduler::pendingCalls() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const auto& c) { return !c->cancelled; }));
}

void Scheduler::RunDueCalls() {
    const double now = clock_.time;
    const std::int64_t frame = clock_.frameCount;
    // Only calls that existed when the phase began take part in it.
    std::vector<Call*> due;
    for (auto& c : calls_) {
        if (!c->cancelled && c->due <= now && c->lastFrame != frame) due.push_back(c.get());
    }
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    // Holds back erasure: due keeps raw pointers that a callback's CancelInvoke would otherwise
    // leave dangling.
    ++iterating_;
    for (Call* c : due) {
        if (c->cancelled) continue;  // cancelled by an earlier call of this phase
        c->lastFrame = frame;
        if (c->period < 0) {
            // Retired before it runs, so the callback may Invoke the same name again as a new
            // entry.
            c->cancelled = true;
            c->call();
        } else {
            // Steps from the due time, not from now, so lateness does not add up: due 1.0 with
            // period 0.5, run at 1.2, is next due at 1.5. After a stall, missed runs are made up
            // one per frame.
            c->due += c->period;
            c->call();
        }
    }
    --iterating_;
    Compact();
}

void Scheduler::StartRoutine(Component* owner, std::string name, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    h.promise().clock = &clock_;
    tasks_.push_back(std::make_unique<Task>(Task{owner, std::move(name), h}));
    // The routine runs at once up to its first wait.
    Task& task = *tasks_.back();
    // A stop or cancel made by the routine must not erase the entry that task refers to.
    ++iterating_;
    Resume(task);
    --iterating_;
    if (iterating_ == 0) Compact();
}

void Scheduler::Resume(Task& task) {
    // The promise lives in the coroutine frame. It stays valid after resume() because Clear and
    // the stop methods leave a frame alone while running is set.
    auto& p = task.handle.promise();
    task.running = true;
    task.handle.resume();
    task.running = false;
    p.chained = false;
    if (p.error) {
        try {
            // Rethrown only to get at its text; the error ends this routine and goes no further
            // than the log.
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            log::Error("routine '" + task.name + "' failed: " + e.what());
        } catch (...) {
            log::Error("routine '" + task.name + "' failed");
        }
        task.stopped = true;
    }
    // Covers a normal end, an error and a stop requested while the routine ran. The handle is
    // emptied so that Compact can erase the entry.
    if (task.handle.done() || task.stopped) {
        task.handle.destroy();
        task.handle = {};
        task.stopped = true;
    }
}

void Scheduler::StopRoutine(const Component* owner, const std::string& name) {
    for (auto& t : tasks_) {
        if (t->owner != owner || t->name != name || t->stopped) continue;
        t->stopped = true;
        // A routine that stops itself is destroyed once it has suspended.
        if (!t->running && t->handle) {
            t->handle.destroy();
            t->handle = {};
        }
    }
    if (iterating_ == 0) Compact();
}

void Scheduler::StopAllRoutines(const Component* owner) {
    for (auto& t : tasks_) {
        if (t->owner != owner || t->stopped) continue;
        t->stopped = true;
        if (!t->running && t->handle) {
            t->handle.destroy();
            t->handle = {};
        }
    }
    if (iterating_ == 0) Compact();
}

bool Scheduler::IsRoutineRunning(const Component* owner, const std::string& name) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) {
        return !t->stopped && t->owner == owner && t->name == name;
    });
}

std::size_t Scheduler::runningRoutines() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

void Scheduler::ResumeRoutines() {
    // Routines started during this pass land beyond count and wait for a later pass.
    const std::size_t count = tasks_.size();
    ++iterating_;
    for (std::size_t i = 0; i < count; ++i) {
        Task& t = *tasks_[i];
        if (t.stopped) continue;
        auto& p = t.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case Routine::Wait::Scaled:
                ready = clock_.time >= p.deadline;
                if (ready) {
                    // Passes on the deadline instead of the later frame time: a deadline of 2.0
                    // noticed at 2.3 gives chainScaled 2.0. The other clock has no deadline here,
                    // so its current time is used. Resume clears chained afterwards, so the values
                    // count for this resumption only.
                    p.chained = true;
                    p.chainScaled = p.deadline;
                    p.chainRealtime = clock_.unscaledTime;
                }
                break;
            case Routine::Wait::Realtime:
                ready = clock_.unscaledTime >= p.deadline;
                if (ready) {
                    p.chained = true;
                    p.chainScaled = clock_.time;
                    p.chainRealtime = p.deadline;
                }
                break;
            case Routine::Wait::NextFrame:
                ready = clock_.frameCount > p.frame;
                break;
            case Routine::Wait::Until:
                ready = !p.until || p.until();
                break;
            case Routine::Wait::None:
            case Routine::Wait::EndOfFrame:
                break;
        }
        if (ready) {
            // Cleared before resuming, because a new wait is recorded while the routine runs and
            // clearing later would erase it.
            p.wait = Routine::Wait::None;
            p.until = nullptr;
            Resume(t);
        }
    }
    --iterating_;
    Compact();
}

void Scheduler::ResumeEndOfFrame() {
    const std::size_t count = tasks_.size();
    ++iterating_;
    for (std::size_t i = 0; i < count; ++i) {
        Task& t = *tasks_[i];
        // A routine that waits for EndOfFrame again stays suspended until the next call, since its
        // index has already been passed.
        if (t.stopped || t.handle.promise().wait != Routine::Wait::EndOfFrame) continue;
        t.handle.promise().wait = Routine::Wait::None;
        Resume(t);
    }
    --iterating_;
    Compact();
}

void Scheduler::Compact() {
    // When passes are nested, the outermost one does the erasing as it ends.
    if (iterating_ != 0) return;
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
    std::erase_if(tasks_, [](const auto& t) {
        if (t->stopped && t->handle && !t->running) {
            t->handle.destroy();
            t->handle = {};
        }
        return t->stopped && !t->handle;
    });
}

}  // namespace engine
