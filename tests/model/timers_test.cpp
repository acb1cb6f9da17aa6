// The timers on the virtual clock keep the event loop's promises, on which every
// replay of the model tests rests: when a timer ticks, in which order timers due
// together tick, and that a timer that is gone ticks no more.
#include "tests/testbed/virtualclock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mavu {
namespace {

using test::VirtualClock;

constexpr TimerName kFirst{"First"};
constexpr TimerName kSecond{"Second"};

struct TimerBed {
    VirtualClock clock;
    std::vector<std::string> log;
    std::unique_ptr<Timer> make(TimerName name) {
        return clock.makeTimer(name, [this, name] {
            log.push_back(std::string(name.text()) + "@" + std::to_string(clock.now()));
        });
    }
};

// A timer of interval 300, set up at 0, and what is done to it at 200.
struct Script {
    const char* what;
    std::function<void(Timer&)> atZero;
    std::function<void(Timer&)> atTwoHundred;
    std::vector<std::string> ticks; // up to 1000
};

struct TimerContract : ::testing::TestWithParam<Script> {};

TEST_P(TimerContract, TicksWhenPromised) {
    const Script& c = GetParam();
    TimerBed bed;
    const std::unique_ptr<Timer> timer = bed.make(kFirst);
    c.atZero(*timer);
    bed.clock.at(200, [&] { c.atTwoHundred(*timer); });
    bed.clock.runUntil(1000);
    EXPECT_EQ(bed.log, c.ticks);
}

auto enabledAt(int ms) {
    return [ms](Timer& t) {
        t.setInterval(ms);
        t.setEnabled(true);
    };
}
auto nothing() {
    return [](Timer&) {};
}

const Script kScripts[] = {
    {"ANewTimerStandsStill", [](Timer& t) { t.setInterval(300); }, nothing(), {}},
    {"TheSameIntervalAgainKeepsTheCountdown",
     enabledAt(300),
     [](Timer& t) { t.setInterval(300); },
     {"First@300", "First@600", "First@900"}},
    {"AnotherIntervalRestartsTheCountdown",
     enabledAt(300),
     [](Timer& t) { t.setInterval(350); },
     {"First@550", "First@900"}},
    {"EnablingARunningTimerChangesNothing",
     enabledAt(300),
     [](Timer& t) { t.setEnabled(true); },
     {"First@300", "First@600", "First@900"}},
    {"IntervalNoughtNeverTicks", enabledAt(300), [](Timer& t) { t.setInterval(0); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Clock, TimerContract, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ClockTimers, TimersDueTogetherTickInTheOrderTheirCountdownsStarted) {
    TimerBed bed;
    const auto first = bed.make(kFirst);
    const auto second = bed.make(kSecond);
    for (Timer* t : {second.get(), first.get()})
        t->setInterval(100);
    second->setEnabled(true);
    first->setEnabled(true);
    bed.clock.at(250, [&] {
        for (Timer* t : {first.get(), second.get()}) {
            t->setEnabled(false);
            t->setEnabled(true);
        }
    });
    bed.clock.runUntil(350);
    // Not in the order they were made: the one started first ticks first.
    EXPECT_EQ(bed.log, (std::vector<std::string>{"Second@100", "First@100", "Second@200",
                                                 "First@200", "First@350", "Second@350"}));
}

TEST(ClockTimers, ATimerThatIsGoneTicksNoMoreAndLeavesItsNameFree) {
    VirtualClock clock;
    int ticks = 0;
    std::unique_ptr<Timer> timer = clock.makeTimer(kFirst, [&] {
        if (++ticks == 2)
            timer.reset(); // it lets itself go in its own tick
    });
    timer->setInterval(100);
    timer->setEnabled(true);
    clock.runUntil(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_THROW(clock.ticks(kFirst), std::out_of_range);

    const auto again = clock.makeTimer(kFirst, [] {});
    EXPECT_EQ(clock.ticks(kFirst), 0);
    EXPECT_FALSE(clock.isEnabled(kFirst));
}

TEST(ClockTimers, ASecondTimerOfOneNameIsRefused) {
    VirtualClock clock;
    const auto timer = clock.makeTimer(kFirst, [] {});
    EXPECT_THROW(clock.makeTimer(kFirst, [] {}), std::logic_error);
    EXPECT_NO_THROW(clock.makeTimer(kSecond, [] {}));
}

} // namespace
} // namespace mavu
