// Blocks of exercise tasks on the virtual clock.
#include "catalogue/model/catalogue.h"
#include "exercise/model/exercisecontrols.h"
#include "exercise/model/exercisetimers.h"
#include "platform/model/timings.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

namespace mavu {
namespace {

using test::TestProgram;

TEST(ExerciseTexts, TimesAsTheDisplaysShowThem) {
    struct Case {
        int tenths;
        const char* text;
    };
    for (const Case& c :
         {Case{5, "0,5 sec"}, Case{20, "2,0 sec"}, Case{105, "10,5 sec"}, Case{200, "20,0 sec"}})
        EXPECT_EQ(ExerciseRun::formatTenths(c.tenths), c.text);
    struct Average {
        double tenths;
        const char* text;
    };
    for (const Average& a :
         {Average{45, "4,5 sec"}, Average{40, "4 sec"}, Average{130.0 / 3, "4,33 sec"},
          Average{123.4, "12,3 sec"}, Average{5.5, "0,55 sec"}, Average{0, "0 sec"}})
        EXPECT_EQ(ExerciseRun::averageText(a.tenths), a.text);
}

struct Exercise : ::testing::Test {
    Exercise() {
        t.start();
        t.program.pageChosen(kExercisePage);
    }
    ExerciseRun& ex() { return t.program.exercise(); }
    const TaskGenerator& gen() { return ex().generator(); }
    const Task& task() { return ex().task(); }
    int rightSlot() { return task().answerSlot; }
    int wrongSlot() { return rightSlot() == 1 ? 2 : 1; }
    void at(int delay, std::function<void()> event) { t.clock.after(delay, std::move(event)); }
    void press() { ex().startPressed(); }
    std::string shown(const char* w) { return t.screen[w].caption; }
    TestProgram t;
};

TEST_F(Exercise, AWholeTenTaskBlock) {
    ex().tenTasksChosen(); // 10 tasks
    at(0, [&] { press(); });
    t.clock.runFor(0);
    EXPECT_TRUE(ex().blockRunning());
    EXPECT_EQ(shown("Button_Uebung1"), "Stop");
    EXPECT_EQ(t.sound.played.back(), Sound::NewTask);
    // Task 1: three wrong clicks (the third costs 2 s and warns), then the right one.
    for (int i = 0; i < 3; ++i) {
        at(500, [&] { ex().offerChosen(wrongSlot()); });
        t.clock.runFor(1000);
    }
    EXPECT_TRUE(t.screen["Panel19"].visible);
    EXPECT_EQ(ex().errorCount(), 3);
    EXPECT_EQ(shown("Label_Cnt_Fehler"), "3");
    EXPECT_GE(gen().pendingAt(), 3);
    EXPECT_LE(gen().pendingAt(), 5);
    const std::string gap(bookName(task().run[3]));
    at(0, [&] { ex().offerChosen(rightSlot()); });
    at(10, [&] {
        EXPECT_FALSE(t.screen["Panel19"].visible);
        EXPECT_EQ(shown("Panel_Buch3"), gap); // the book moved into the gap
    });
    t.clock.runFor(1300);
    // Task 2 times out: the right book is filled in as an error, and the task comes
    // back one to three tasks later (the newer repetition replaces the older).
    const int timedOutStart = task().run[1];
    t.clock.runFor(30'000);
    EXPECT_EQ(task().number, 3);
    EXPECT_EQ(ex().errorCount(), 4);
    const int repeatAt = gen().pendingAt();
    EXPECT_GE(repeatAt, 3);
    EXPECT_LE(repeatAt, 5);
    // The rest answered at once; the repetition comes back at its task number.
    std::vector<int> starts;
    while (ex().blockRunning() && task().number <= 10) {
        starts.push_back(task().run[1]);
        const int number = task().number;
        at(2000, [&] { ex().offerChosen(rightSlot()); });
        t.clock.runFor(2000);
        if (number == 10)
            break;
        t.clock.runFor(5000);
    }
    EXPECT_EQ(task().number, 10);
    EXPECT_EQ(starts[static_cast<std::size_t>(repeatAt - 3)], timedOutStart);
    t.clock.runFor(timings::kBlockEndPauseMs);
    EXPECT_FALSE(ex().blockRunning());
    EXPECT_EQ(shown("Button_Uebung1"), "Start Übung");
    EXPECT_EQ(shown("Label_Uebung_DZeit"), "00,0 sec");
    EXPECT_NE(shown("Label_Uebung_Ergebniszeit").substr(0, 2), "00");
    EXPECT_EQ(shown("Label_Cnt_Ueb"), "10");
    EXPECT_EQ(t.sound.played.back(), Sound::Fanfare);
    EXPECT_EQ(ex().completedTasks(), 10);
}

// Wrong clicks early in a task, and when the task then times out. With the
// exercise sound off no pause lets the stop-watch run on after a click.
struct Penalty {
    const char* what;
    int wrongClicks;
    bool warned;       // "Bitte nicht raten!"
    const char* shown; // the stop-watch display after the clicks
    int timesOutAt;    // ms after the task was shown
};

void PrintTo(const Penalty& p, std::ostream* os) {
    *os << p.what << ": " << p.wrongClicks << " wrong clicks, time out at " << p.timesOutAt
        << " ms";
}

class Penalties : public Exercise, public ::testing::WithParamInterface<Penalty> {};

TEST_P(Penalties, CostTimeFromTheThirdWrongClickAndATaskTimesOutAtTwentySeconds) {
    const Penalty& p = GetParam();
    t.program.sound().exerciseSwitchPressed();
    ASSERT_FALSE(t.program.sound().exerciseSoundOn());
    at(0, [&] { press(); });
    t.clock.runFor(1050); // ten ticks: 1,0 s
    const std::string gap(bookName(task().run[3]));
    for (int i = 0; i < p.wrongClicks; ++i)
        ex().offerChosen(wrongSlot());
    EXPECT_EQ(t.screen["Panel19"].visible, p.warned);
    EXPECT_EQ(shown("Label_UebungsUhr"), p.shown);
    EXPECT_EQ(ex().errorCount(), p.wrongClicks);
    int completedBefore = -1, completedAfter = -1, errorsAfter = -1;
    std::string gapAfter;
    // A look at a moment comes before a timer that is due then.
    t.clock.at(p.timesOutAt, [&] { completedBefore = ex().completedTasks(); });
    t.clock.at(p.timesOutAt + 1, [&] {
        completedAfter = ex().completedTasks();
        errorsAfter = ex().errorCount();
        gapAfter = shown("Panel_Buch3");
    });
    t.clock.runUntil(p.timesOutAt + 1);
    EXPECT_EQ(completedBefore, 0);
    EXPECT_EQ(completedAfter, 1);
    EXPECT_EQ(errorsAfter, p.wrongClicks + 1);
    EXPECT_EQ(gapAfter, gap); // filled in
}

const Penalty kPenalties[] = {
    {"NoClick", 0, false, "00,0 sec", 20'000},
    {"TwoWrongClicksCostNothing", 2, false, "00,0 sec", 20'000},
    {"TheThirdCostsTwoSeconds", 3, true, "3,0 sec", 18'000},
    {"TheFourthThreeMore", 4, true, "6,0 sec", 15'000},
};

INSTANTIATE_TEST_SUITE_P(WrongClicks, Penalties, ::testing::ValuesIn(kPenalties),
                         [](const auto& info) { return std::string(info.param.what); });

// The limits a player may choose, set before start-up as the start option sets
// them. A task times out at its limit and not a tick before, and the timeout does
// what it does at 20 seconds: an error, the book filled in, the task to come back.
struct LimitCase {
    TimeLimit limit;
    int timesOutAt;    // ms after the task was shown
    const char* shown; // the stop-watch display then
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << "times out at " << c.timesOutAt << " ms";
}

struct TimedExercise : ::testing::Test {
    explicit TimedExercise(TimeLimit limit) {
        ex().setTimeLimit(limit);
        t.start();
        t.program.pageChosen(kExercisePage);
        ex().setStopWatchShown(true);
        t.run([&] { ex().startPressed(); });
    }
    ExerciseRun& ex() { return t.program.exercise(); }
    int rightSlot() { return ex().task().answerSlot; }
    std::string shown(const char* w) { return t.screen[w].caption; }
    TestProgram t;
};

class TimeLimits : public TimedExercise, public ::testing::WithParamInterface<LimitCase> {
public:
    TimeLimits() : TimedExercise(GetParam().limit) {}
};

TEST_P(TimeLimits, ATaskTimesOutAtTheChosenLimitAsItDoesAtTwentySeconds) {
    const LimitCase& c = GetParam();
    const Task::Run run = ex().task().run;
    const std::string gap(bookName(run[3]));
    int completedBefore = -1, completedAfter = -1, errorsAfter = -1;
    std::string gapAfter, errorsShown, stopWatchShown;
    t.clock.at(c.timesOutAt, [&] { completedBefore = ex().completedTasks(); });
    t.clock.at(c.timesOutAt + 1, [&] {
        completedAfter = ex().completedTasks();
        errorsAfter = ex().errorCount();
        gapAfter = shown("Panel_Buch3");
        errorsShown = shown("Label_Cnt_Fehler");
        stopWatchShown = shown("Label_UebungsUhr");
    });
    t.clock.runUntil(c.timesOutAt + 1);
    EXPECT_EQ(completedBefore, 0);
    EXPECT_EQ(completedAfter, 1);
    EXPECT_EQ(errorsAfter, 1);
    EXPECT_EQ(errorsShown, "1");
    EXPECT_EQ(gapAfter, gap); // filled in
    EXPECT_EQ(stopWatchShown, c.shown);
    EXPECT_EQ(ex().generator().pendingRun(), run); // comes back
}

const LimitCase kLimitCases[] = {
    {TimeLimit::Seconds20, 20'000, "20,0 sec"},
    {TimeLimit::Seconds40, 40'000, "40,0 sec"},
    {TimeLimit::Seconds60, 60'000, "60,0 sec"},
    {TimeLimit::Seconds200, 200'000, "200,0 sec"},
};

INSTANTIATE_TEST_SUITE_P(Limits, TimeLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) {
                             return "Seconds" + std::to_string(info.param.timesOutAt / 1000);
                         });

struct NoTimeLimit : TimedExercise {
    NoTimeLimit() : TimedExercise(TimeLimit::None) {}
};

TEST_F(NoTimeLimit, ATaskWaitsForItsAnswerWhileTheStopWatchCountsTheRealTime) {
    t.clock.runFor(600'000); // ten minutes
    EXPECT_EQ(ex().completedTasks(), 0);
    EXPECT_EQ(ex().errorCount(), 0);
    EXPECT_EQ(shown("Panel_Buch3"), "");
    EXPECT_EQ(shown("Label_UebungsUhr"), "600,0 sec");
    EXPECT_TRUE(t.clock.isEnabled(exercise::timer::kStopWatch));

    // Answered at last: the average counts the whole time, while the pause before
    // the next task grows only as far as it can at 20 seconds: 1400 + 18 × 200 ms.
    const int answered = 600'000;
    const int pause = timings::kTaskSolvedPauseMs + timings::kPausePerAverageTenthMs * 200;
    int taskBefore = 0, taskAfter = 0;
    t.clock.at(answered, [&] { ex().offerChosen(rightSlot()); });
    t.clock.at(answered + pause, [&] { taskBefore = ex().task().number; });
    t.clock.at(answered + pause + 1, [&] { taskAfter = ex().task().number; });
    t.clock.runUntil(answered + pause + 1);
    EXPECT_EQ(ex().completedTasks(), 1);
    EXPECT_EQ(ex().errorCount(), 0);
    EXPECT_EQ(shown("Label_Uebung_DZeit"), "600 sec");
    EXPECT_EQ(taskBefore, 1);
    EXPECT_EQ(taskAfter, 2);
}

TEST_F(NoTimeLimit, ALimitChosenDuringATaskHoldsFromTheNextTick) {
    t.clock.runFor(30'000);
    ex().setTimeLimit(TimeLimit::Seconds20);
    EXPECT_EQ(ex().completedTasks(), 0);
    t.clock.runFor(100);
    EXPECT_EQ(ex().completedTasks(), 1);
    EXPECT_EQ(ex().errorCount(), 1);
}

TEST(TimeLimitOption, NamesTheLimitsAndNothingElse) {
    struct Case {
        const char* value;
        std::optional<TimeLimit> limit;
    };
    const Case cases[] = {
        {"20", TimeLimit::Seconds20}, {"40", TimeLimit::Seconds40},
        {"60", TimeLimit::Seconds60}, {"200", TimeLimit::Seconds200},
        {"off", TimeLimit::None},     {"30", std::nullopt},
        {"0", std::nullopt},          {"", std::nullopt},
        {"20s", std::nullopt},        {" 20", std::nullopt},
        {"020", std::nullopt},        {"OFF", std::nullopt},
        {"aus", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeLimitFromOption(c.value), c.limit) << '"' << c.value << '"';
}

TEST_F(Exercise, ThePauseBetweenTasksFollowsTheAverageAndTheNextTaskSoundsAgain) {
    // What a look at the tab finds at a moment: the task number and how often
    // the new task's sound has played. A look comes before a timer that is due at that moment.
    std::map<int, std::pair<int, long>> seen;
    auto look = [&](int ms) {
        t.clock.at(ms, [&, ms] {
            seen[ms] = {task().number,
                        std::count(t.sound.played.begin(), t.sound.played.end(), Sound::NewTask)};
        });
    };
    at(0, [&] { press(); });
    // Answered after 45 ticks: average 45 tenths, pause 1400 + 18 × 45 = 2210 ms.
    t.clock.at(4550, [&] { ex().offerChosen(rightSlot()); });
    const int second = 4550 + 2210;
    // Answered before the first tick: average 45 / 2 = 22.5 tenths, which rounds to
    // the even 22: 1400 + 396 ms.
    t.clock.at(second + 50, [&] { ex().offerChosen(rightSlot()); });
    const int third = second + 50 + 1796;
    for (int ms : {1, second, second + 1, third, third + 1})
        look(ms);
    t.clock.runUntil(third + 1);
    using Seen = std::pair<int, long>;
    EXPECT_EQ(seen[1], (Seen{1, 1}));
    EXPECT_EQ(seen[second], (Seen{1, 1}));
    EXPECT_EQ(seen[second + 1], (Seen{2, 2}));
    EXPECT_EQ(seen[third], (Seen{2, 2}));
    EXPECT_EQ(seen[third + 1], (Seen{3, 3}));
}

TEST_F(Exercise, StopDuringATaskKeepsTheResultUntouched) {
    t.screen.setCaption(exercise::control::kLastResult, "0,0 sec");
    at(0, [&] { press(); });
    at(3000, [&] { press(); });
    t.clock.runFor(4000);
    EXPECT_FALSE(ex().blockRunning());
    EXPECT_EQ(shown("Label_Uebung_Ergebniszeit"), "0,0 sec"); // nothing completed
    EXPECT_FALSE(t.screen["Panel_Uebung_Oben2"].enabled);
    EXPECT_FALSE(t.clock.isEnabled(exercise::timer::kStopWatch));
    EXPECT_EQ(shown("Panel_Buch1"), "");
}

TEST_F(Exercise, StopDuringThePauseBetweenTasksEndsTheBlockWithItsResult) {
    at(0, [&] { press(); });
    at(3000, [&] { ex().offerChosen(rightSlot()); });
    at(3500, [&] { press(); });             // during the pause between tasks
    at(3600, [&] { ex().offerChosen(1); }); // belongs to no task
    t.clock.runFor(10'000);
    EXPECT_FALSE(ex().blockRunning());
    EXPECT_EQ(task().number, 1);
    EXPECT_EQ(ex().completedTasks(), 1);
    EXPECT_EQ(ex().errorCount(), 0);
    EXPECT_EQ(t.sound.played.back(), Sound::Wrong);
    EXPECT_EQ(shown("Label_Uebung_Ergebniszeit"), "2,9 sec"); // 29 ticks of the stop-watch
}

TEST_F(Exercise, ATimeoutInThePauseAfterAWrongClickKeepsItsBookingOnItsTask) {
    at(0, [&] { press(); });
    // Two wrong clicks at the end of the 20 s: the second one's pause runs past the limit.
    at(19'000, [&] { ex().offerChosen(wrongSlot()); });
    at(19'900, [&] { ex().offerChosen(wrongSlot()); });
    t.clock.runFor(21'000);
    EXPECT_EQ(ex().completedTasks(), 1);
    EXPECT_EQ(ex().errorCount(), 3); // two wrong clicks and the timeout
    t.clock.runFor(5'000);
    EXPECT_EQ(task().number, 2);
    EXPECT_EQ(ex().wrongClicks(), 0); // nothing carried over to the next task
    EXPECT_LT(ex().stopWatch(), 100); // and no penalty either
}

TEST_F(Exercise, AStartWhileAStoppedBlockIsEndingStartsAWholeNewBlock) {
    at(0, [&] { press(); });
    at(1000, [&] { ex().offerChosen(rightSlot()); });
    at(1200, [&] { press(); }); // stop in the pause between tasks: the block ends
    at(3000, [&] { press(); }); // a new block while the old one's ending still waits
    t.clock.runFor(3500);
    EXPECT_TRUE(ex().blockRunning());
    t.clock.runFor(3000);
    EXPECT_TRUE(ex().blockRunning()); // not ended by the old block's ending
    EXPECT_EQ(shown("Button_Uebung1"), "Stop");
    EXPECT_TRUE(t.clock.isEnabled(exercise::timer::kStopWatch));
    EXPECT_EQ(task().number, 1);
}

TEST_F(Exercise, TheStopWatchStandsStillOnAnotherTab) {
    ex().setStopWatchShown(true);
    at(0, [&] { press(); });
    t.clock.runFor(1000);
    const int before = ex().stopWatch();
    t.program.pageChosen(kInformationPage);
    t.clock.runFor(5000);
    EXPECT_EQ(ex().stopWatch(), before);
    t.program.pageChosen(kExercisePage);
    t.clock.runFor(1000);
    EXPECT_EQ(shown("Label_UebungsUhr"), ExerciseRun::formatTenths(ex().stopWatch()));
    ex().setStopWatchShown(false);
    EXPECT_EQ(shown("Label_UebungsUhr"), "00,0 sec");
}

TEST_F(Exercise, TheInstructionsCloseWhenTheFourthTaskIsShown) {
    ex().instructionsPressed();
    EXPECT_TRUE(t.screen["Memo2"].visible);
    EXPECT_EQ(shown("Button1"), "Anleitung on");
    at(0, [&] { press(); });
    t.clock.runFor(0);
    for (int task = 1; task <= 3; ++task) {
        EXPECT_TRUE(t.screen["Memo2"].visible) << task;
        at(500, [&] { ex().offerChosen(rightSlot()); });
        t.clock.runFor(5000);
    }
    EXPECT_EQ(task().number, 4);
    EXPECT_FALSE(t.screen["Memo2"].visible);
    EXPECT_FALSE(t.screen["Panel20"].visible);
    EXPECT_EQ(shown("Button1"), "Anleitung off");
}

} // namespace
} // namespace mavu
