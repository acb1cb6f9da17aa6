// The paced pause on the virtual clock: one timer and one flag for every pause,
// nested ones included.
#include "platform/model/pacedpause.h"
#include "tests/testbed/virtualclock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavu {
namespace {

using test::VirtualClock;

// The pause's timer is already started when a test body begins. Each log entry carries the virtual
// time, so a 250 ms pause begun at 100 has to log end@350.
struct PauseBed : ::testing::Test {
    PauseBed() { pause.start(); }
    // Stands before pause because members are built in the order they are declared, and pause is
    // built from the clock.
    VirtualClock clock;
    PacedPause pause{clock};
    std::vector<std::string> log;
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(clock.now())); }
};

TEST_F(PauseBed, APauseEndsOneLengthAfterItStartedAndLeavesTheTimerOff) {
    clock.at(100, [&] {
        pause.pauseFor(250);
        note("end");
    });
    clock.runFor(1000);
    EXPECT_EQ(log, std::vector<std::string>{"end@350"});
    EXPECT_FALSE(clock.isEnabled(timer::kPause));
    EXPECT_FALSE(pause.waiting());
}

// Starting alone sets the timer going: three ticks fall within 3000 ms, yet no pause waits and no
// handler is left open.
TEST_F(PauseBed, BeforeTheFirstPauseTheTimerTicksForNobody) {
    clock.runFor(3000);
    EXPECT_EQ(clock.ticks(timer::kPause), 3);
    EXPECT_FALSE(pause.waiting());
    EXPECT_EQ(clock.depth(), 0);
}

// The second call joins the countdown begun at 0, so it returns at 300 after only 100 ms, not at
// 500. It lies above the outer call on the stack and therefore returns first.
TEST_F(PauseBed, ANestedPauseOfTheSameLengthKeepsTheCountdown) {
    clock.at(0, [&] {
        pause.pauseFor(300);
        note("outer");
    });
    clock.at(200, [&] {
        pause.pauseFor(300);
        note("inner");
    });
    clock.runFor(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"inner@300", "outer@300"}));
}

// The new length counts from the inner call, 100 + 69 = 169, and that one tick releases both
// calls, the inner first.
TEST_F(PauseBed, ANestedPauseOfAnotherLengthRestartsTheCountdownAndEndsTheOuterOne) {
    clock.at(0, [&] {
        pause.pauseFor(1000);
        note("outer");
    });
    clock.at(100, [&] {
        pause.pauseFor(69);
        note("inner");
    });
    clock.runFor(3000);
    // The outer pause ends long before its own length, with the inner one's tick.
    EXPECT_EQ(log, (std::vector<std::string>{"inner@169", "outer@169"}));
    EXPECT_EQ(clock.deepest(), 2);
}

// Alone, the deal's pause would end at 800 + 469 = 1269. The tick at 1000 restarts the countdown
// with 69 ms, so both end at 1069. The tick at 2000 finds no pause open and ends by itself at
// 2069.
TEST_F(PauseBed, AClockTickThatPausesInsideAnotherPause) {
    // A game clock ticking audibly: its handler pauses 69 ms inside a 469 ms pause.
    constexpr TimerName kGameClock{"GameClock"};
    const auto gameClock = clock.makeTimer(kGameClock, [this] {
        note("tick");
        pause.pauseFor(69);
        note("tick done");
    });
    gameClock->setInterval(1000);
    gameClock->setEnabled(true);
    clock.at(800, [&] {
        pause.pauseFor(469);
        note("deal done");
    });
    clock.runFor(2500);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@1000", "tick done@1069", "deal done@1069",
                                             "tick@2000", "tick done@2069"}));
}

// Zero must not act as another length that restarts the countdown: the call at 100 returns at 100,
// and the outer pause still ends at 500.
TEST_F(PauseBed, APauseOfNoLengthEndsAtOnceAndLeavesTheOuterPauseRunning) {
    clock.at(0, [&] {
        pause.pauseFor(0);
        note("zero");
        pause.pauseFor(500);
        note("outer");
    });
    clock.at(100, [&] {
        pause.pauseFor(0);
        note("nested zero");
    });
    clock.runFor(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@0", "nested zero@100", "outer@500"}));
}

// The pausing handler stays blocked until 400 while the clock goes on serving other events, so the
// click and the press are logged before it.
TEST_F(PauseBed, EventsDuringAPauseAreHandled) {
    clock.at(0, [&] {
        pause.pauseFor(400);
        note("pause");
    });
    clock.at(150, [&] { note("click"); });
    clock.at(390, [&] { note("press"); });
    clock.runFor(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"click@150", "press@390", "pause@400"}));
}

} // namespace
} // namespace mavu
