// The exercise's task generator over many seeded tasks.
#include "catalogue/model/catalogue.h"
#include "exercise/model/taskgenerator.h"
#include "tests/testbed/recording.h"
#include "tests/testbed/virtualclock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace mavu {
namespace {

struct Generator : ::testing::Test {
    test::VirtualClock clock;
    test::RecordingScreen screen;
    test::RecordingSound sound;
    test::SeededRandom random{7};
    test::FixedCalendar calendar;
    TaskGenerator gen{Platform{clock, screen, sound, random, calendar}};

    std::string caption(const std::string& panel) { return screen[panel].caption; }
    int start() const { return gen.CurrentRun[1]; }
};

// The wrong offers of a run start come from these books.
std::pair<int, int> offerRange(int start) {
    const int gap = start + 2;
    if (gap >= 36 && gap <= 39)
        return {29, 43};
    if (start <= 12)
        return {2, start + 18};
    return {start - 11, std::min(start + 16, 66)};
}

TEST_F(Generator, EveryTaskKeepsItsRules) {
    for (int hard : {0, 1}) {
        gen.HardMode = static_cast<std::uint8_t>(hard);
        std::set<int> patterns;
        for (int block = 0; block < 200; ++block) {
            gen.startBlock();
            std::set<int> starts;
            for (int task = 1; task <= 20; ++task) {
                gen.NextTask();
                const int s = start();
                const int gap = s + 2;
                ASSERT_EQ(gen.TaskCount, task);
                ASSERT_EQ(caption("Label_Cnt_Ueb"), std::to_string(task));
                ASSERT_TRUE(starts.insert(s).second) << "start " << s << " twice in a block";
                ASSERT_GE(s, 1);
                ASSERT_LE(s, 60);
                ASSERT_FALSE(TaskGenerator::isExcluded(gap)) << gap;
                ASSERT_EQ(caption("Panel_Buch3"), "");
                ASSERT_EQ(screen["Panel_Obenlinks"].visible, s != 1);
                ASSERT_TRUE(screen["Panel_Obenrechts"].visible);
                patterns.insert(gen.lastHidePattern);

                // The neighbours: masked by the pattern, then by the digit rule.
                const unsigned mask = TaskGenerator::maskOf(gen.lastHidePattern);
                const char digit = bookName(gap).front();
                for (int k : {1, 2, 4, 5}) {
                    bool masked = (mask >> k) & 1u;
                    masked = masked || (k == 4 && hard && (digit == '1' || digit == '2'));
                    masked = masked || (k == 2 && digit == '2');
                    ASSERT_EQ(caption("Panel_Buch" + std::to_string(k)),
                              masked ? "***" : std::string(bookName(s + k - 1)))
                        << "start " << s << " position " << k;
                }

                // Seven distinct offers, the right one exactly once, the wrong ones
                // near the run, never from it, never excluded.
                std::set<int> offers;
                int right = 0;
                const auto [low, high] = offerRange(s);
                for (int slot = 1; slot <= 7; ++slot) {
                    const int b = gen.lastOffers[static_cast<std::size_t>(slot)];
                    ASSERT_TRUE(offers.insert(b).second);
                    ASSERT_EQ(caption("Panel_Buch3_" + std::to_string(slot)), bookName(b));
                    ASSERT_FALSE(TaskGenerator::isExcluded(b));
                    if (b == gap) {
                        ++right;
                        ASSERT_EQ(slot, gen.lastAnswerSlot);
                        continue;
                    }
                    ASSERT_TRUE(b < s || b > s + 4) << b << " is in the run from " << s;
                    ASSERT_GE(b, low) << "start " << s;
                    ASSERT_LE(b, high) << "start " << s;
                }
                ASSERT_EQ(right, 1);
            }
        }
        const std::set<int> expected = hard ? std::set<int>{1, 2, 3, 4, 5, 6, 7}
                                            : std::set<int>{3, 4, 7, 8, 9, 10, 11, 12, 13, 14};
        EXPECT_EQ(patterns, expected);
    }
}

TEST_F(Generator, TheDigitRule) {
    struct Case {
        int start;
        bool hard;
        bool before, after; // Panel_Buch2 and Panel_Buch4 masked whatever the pattern
    };
    for (const Case& c : {Case{59, false, true, false}, Case{59, true, true, true},
                          Case{58, true, false, true}, Case{60, true, false, true}}) {
        for (int i = 0; i < 30; ++i) {
            gen.HardMode = c.hard;
            gen.ShowRun(c.start);
            if (c.before) {
                EXPECT_EQ(caption("Panel_Buch2"), "***") << c.start;
            }
            if (c.after) {
                EXPECT_EQ(caption("Panel_Buch4"), "***") << c.start;
            }
        }
    }
    // Gap 60 "1.Petrus" in normal mode: the following book is never masked.
    gen.HardMode = 0;
    for (int i = 0; i < 50; ++i) {
        gen.ShowRun(58);
        EXPECT_EQ(caption("Panel_Buch4"), "2.Petrus");
    }
}

TEST_F(Generator, StartOneOffersOnlyFromItsFewCandidates) {
    for (int i = 0; i < 100; ++i) {
        gen.ShowOffers(gen.ShowRun(1));
        for (int slot = 1; slot <= 7; ++slot) {
            const int b = gen.lastOffers[static_cast<std::size_t>(slot)];
            EXPECT_TRUE(b == 3 || (b >= 6 && b <= 8) || (b >= 15 && b <= 19)) << b;
        }
    }
    EXPECT_FALSE(screen["Panel_Obenlinks"].visible);
}

TEST_F(Generator, ARepetitionComesBackAtItsTaskNumberOnly) {
    gen.startBlock();
    gen.RepeatRun[1] = 25;
    gen.RepeatAtTask = 3;
    std::vector<int> starts;
    for (int task = 1; task <= 4; ++task) {
        gen.NextTask();
        starts.push_back(start());
    }
    EXPECT_EQ(starts[2], 25);
    // With no repetition pending (0 at start-up) no task is one.
    TaskGenerator fresh{Platform{clock, screen, sound, random, calendar}};
    EXPECT_EQ(fresh.RepeatAtTask, 0);
}

TEST_F(Generator, EveryTaskStartsItsStopWatch) {
    int started = 0;
    gen.setTaskShown([&] { ++started; });
    gen.startBlock();
    gen.NextTask();
    gen.NextTask();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(random.reseeds, 2); // afresh before every task
}

} // namespace
} // namespace mavu
