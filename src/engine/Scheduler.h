#pragma once
// Delayed calls and routines of one scene, keyed by (component, name).
// Calls due in the same frame run in order of their due time, then in the
// order they were made; a repeating call re-arms from its due time and runs
// at most once per frame. Work scheduled from inside a call or routine waits
// for the next frame. Everything pending for a component dies with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
struct Clock;

class Scheduler {
  public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- delayed calls ---
    void Invoke(Component* owner, std::string name, double delay, std::function<void()> call);
    void InvokeRepeating(Component* owner, std::string name, double firstDelay, double period,
                         std::function<void()> call);
    void CancelInvoke(const Component* owner, const std::string& name);
    void CancelInvoke(const Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    bool IsInvoking(const Component* owner) const;
    /// Runs the calls whose time has come (the frame loop's delayed-call phase).
    void RunDueCalls();
    std::size_t pendingCalls() const;

    // --- routines ---
    void StartRoutine(Component* owner, std::string name, Routine routine);
    void StopRoutine(const Component* owner, const std::string& name);
    void StopAllRoutines(const Component* owner);
    bool IsRoutineRunning(const Component* owner, const std::string& name) const;
    /// Resumes routines whose timed, next-frame or condition wait is over.
    void ResumeRoutines();
    /// Resumes routines waiting for the end of the frame (after drawing).
    void ResumeEndOfFrame();
    std::size_t runningRoutines() const;

    /// Drops everything (the scene is going).
    void Clear();

  private:
    struct Call {
        Component* owner;
        std::string name;
        double due;
        double period;  // < 0: once
        std::uint64_t order;
        std::function<void()> call;
        bool cancelled = false;
        std::int64_t lastFrame = -1;
    };
    struct Task {
        Component* owner;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    void Resume(Task& task);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t nextOrder_ = 0;
    int iterating_ = 0;
};

}  // namespace engine
