/*
 * Exercises delayed calls and coroutine routines through a bare component in a real scene. A test
 * queues work on the host, runs a number of frames and compares the log with the names, frame
 * numbers or times it expects. Both kinds of work belong to the component that started them, so
 * disabling, destroying and stopping by name are covered too. Elapsed time comes from the step
 * lengths passed in, not from how long the test takes to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {

struct Host : Component {};

class SchedulerTest : public ::testing::Test {
  protected:
    Scene scene;
    // Members are initialised in the order they are declared, so the scene has to stand above the
    // host that is created in it.
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;

    // Steps whole frames of `dt` until scaled time reaches `until`.
    void RunFrames(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
};

Routine WaitScaled(std::vector<std::string>& log, double seconds) {
    log.push_back("begin");
    co_await WaitForSeconds{seconds};
    log.push_back("scaled done");
}

Routine WaitReal(std::vector<std::string>& log, double seconds) {
    co_await WaitForSecondsRealtime{seconds};
    log.push_back("real done");
}

Routine Ticker(std::vector<std::string>& log, const Clock& clock) {
    // The loop has no exit, so this routine ends just when it is stopped from outside or its
    // component is disabled.
    for (;;) {
        co_await WaitForSeconds{0.1};
        log.push_back(std::to_string(clock.frameCount));
    }
}

}  // namespace

TEST_F(SchedulerTest, ACancelledCallNeverRunsWhileItsNeighbourDoes) {
    host.Invoke("SaveProcess", 0.2f, [&] { log.push_back("SaveProcess"); });
    host.Invoke("SavingLoad", 0.2f, [&] { log.push_back("SavingLoad"); });
    // Both calls share a due time, so a cancel that went by time and not by name would lose the
    // neighbour as well.
    host.CancelInvoke("SaveProcess");
    EXPECT_FALSE(host.IsInvoking("SaveProcess"));
    EXPECT_TRUE(host.IsInvoking("SavingLoad"));
    RunFrames(5);
    EXPECT_EQ(log, std::vector<std::string>{"SavingLoad"});
    EXPECT_FALSE(host.IsInvoking());
}

TEST_F(SchedulerTest, DelayedCallRunsAtItsTimeNotBefore) {
    // Frames of 0.25 s: the call due at 0.5 s runs in the second frame, not the first.
    host.Invoke("later", 0.5f, [&] { log.push_back(std::to_string(scene.clock().frameCount)); });
    RunFrames(1, 0.25);
    EXPECT_TRUE(log.empty());
    // The second frame brings the clock to 0.5 s. The logged "2" shows that frameCount is 1 during
    // the first step, and the spare frames show that the call does not repeat.
    RunFrames(3, 0.25);
    EXPECT_EQ(log, std::vector<std::string>{"2"});
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsFirstDelayAndPeriod) {
    // 0.3 s, then every 0.11 s, sampled in frames of 0.01 s.
    std::vector<double> times;
    host.InvokeRepeating("step", 0.3f, 0.11f, [&] { times.push_back(scene.clock().time); });
    RunFrames(70, 0.01);  // 0.70 s
    // Calls fall due at 0.30, 0.41, 0.52 and 0.63 s; the next would be at 0.74 s, past the 0.70 s
    // that was run.
    ASSERT_EQ(times.size(), 4u);
    const double expected[] = {0.30, 0.41, 0.52, 0.63};
    // A call runs in the first frame at or after its due time, so it may be up to one 0.01 s frame
    // late. The rest of the tolerance covers rounding.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(times[i], expected[i], 0.0105) << i;
    host.CancelInvoke("step");
    RunFrames(50, 0.01);
    EXPECT_EQ(times.size(), 4u);
}

TEST_F(SchedulerTest, CallsOfTheSameFrameRunByDueTimeThenByOrder) {
    host.Invoke("b", 0.2f, [&] { log.push_back("b"); });
    host.Invoke("a", 0.1f, [&] { log.push_back("a"); });
    host.Invoke("c", 0.2f, [&] {
        log.push_back("c");
        host.Invoke("d", 0, [&] { log.push_back("d"); });  // made during the phase: next frame
    });
    // One long frame makes the three calls due together: a at 0.1 s goes first, then b and c,
    // which tie at 0.2 s and keep the order they were made in.
    RunFrames(1, 0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    RunFrames(1, 0.1);
    EXPECT_EQ(log.back(), "d");
}

TEST_F(SchedulerTest, CallsDieWithTheirComponent) {
    host.Invoke("boom", 0.2f, [&] { log.push_back("boom"); });
    scene.Destroy(host.gameObject());
    // Three frames reach 0.3 s, past the 0.2 s at which the call was due.
    RunFrames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.scheduler().pendingCalls(), 0u);
}

TEST_F(SchedulerTest, ScaledWaitStandsStillAtTimeScaleZeroButRealTimeDoesNot) {
    host.StartRoutine("scaled", WaitScaled(log, 1.5));
    host.StartRoutine("real", WaitReal(log, 1.5));
    EXPECT_EQ(log, std::vector<std::string>{"begin"});  // ran at once up to the first wait
    scene.clock().timeScale = 0;
    RunFrames(20);  // 2 s of real time
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real done"}));
    scene.clock().timeScale = 1;
    // Scaled time starts moving again from 0: 14 frames give 1.4 s, still short of 1.5. The next
    // two frames pass it with room for rounding.
    RunFrames(14);
    EXPECT_EQ(log.size(), 2u);
    RunFrames(2);
    EXPECT_EQ(log.back(), "scaled done");
}

TEST_F(SchedulerTest, StoppingARoutineByName) {
    host.StartRoutine("ticker", Ticker(log, scene.clock()));
    host.StartRoutine("other", WaitScaled(log, 0.35));
    // The ticker logs frames 1 and 2 before it is stopped. The other routine carries on and ends
    // in frame 4, the first past 0.35 s.
    RunFrames(2);
    host.StopRoutine("ticker");
    EXPECT_FALSE(host.IsRoutineRunning("ticker"));
    EXPECT_TRUE(host.IsRoutineRunning("other"));
    RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "1", "2", "scaled done"}));
}

TEST_F(SchedulerTest, RoutinesStopWhenTheirComponentIsDisabled) {
    host.StartRoutine("ticker", Ticker(log, scene.clock()));
    RunFrames(1);
    host.setEnabled(false);
    RunFrames(5);
    EXPECT_EQ(log, std::vector<std::string>{"1"});
    EXPECT_EQ(scene.scheduler().runningRoutines(), 0u);
    // A disabled component starts nothing.
    host.StartRoutine("ticker", Ticker(log, scene.clock()));
    EXPECT_EQ(scene.scheduler().runningRoutines(), 0u);
}

namespace {
Routine StopsItself(Component& self, std::vector<std::string>& log) {
    co_await NextFrame{};
    log.push_back("stopping");
    // Stopping comes while the routine is itself running. The body goes on to its next co_await
    // and is not resumed from there, so "never" stays out of the log.
    self.StopRoutine("self");
    co_await NextFrame{};
    log.push_back("never");
}

Routine StepsOfATenth(std::vector<double>& times, const Clock& clock) {
    for (int i = 0; i < 10; ++i) {
        co_await WaitForSeconds{0.1};
        times.push_back(clock.time);
    }
}

Routine EndOfFrameThenNext(std::vector<std::string>& log) {
    co_await EndOfFrame{};
    log.push_back("end of frame");
    co_await NextFrame{};
    log.push_back("next frame");
}
}  // namespace

TEST_F(SchedulerTest, ARoutineMayStopItself) {
    host.StartRoutine("self", StopsItself(host, log));
    RunFrames(4);
    EXPECT_EQ(log, std::vector<std::string>{"stopping"});
}

TEST_F(SchedulerTest, ChainedWaitsKeepExactTime) {
    // Frames of 0.03 s do not divide 0.1 s; ten waits still end near 1.0 s,
    // not a frame late per wait.
    std::vector<double> times;
    host.StartRoutine("steps", StepsOfATenth(times, scene.clock()));
    // If each wait were counted from the frame it resumed in, it would take four frames, 0.12 s,
    // and the tenth would end at 1.2 s. Counted from the previous due time, the tenth ends in
    // frame 34, at 1.02 s.
    RunFrames(40, 0.03);
    ASSERT_EQ(times.size(), 10u);
    EXPECT_NEAR(times.back(), 1.0, 0.03 + 1e-6);
}

TEST_F(SchedulerTest, EndOfFrameAndNextFrame) {
    scene.SetRenderer([&] { log.push_back("render"); });
    host.StartRoutine("r", EndOfFrameThenNext(log));
    // EndOfFrame resumes after the renderer within the same step, while NextFrame resumes ahead of
    // the next step's render.
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"render", "end of frame"}));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"render", "end of frame", "next frame", "render"}));
}
