// The exercise's task generator over many seeded tasks.
#include "catalogue/model/catalogue.h"
#include "exercise/model/taskgenerator.h"
#include "tests/testbed/recording.h"
#include "tests/testbed/virtualclock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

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

// Never the gap, never offered.
const std::set<int> kExcluded = {9, 10, 11, 12, 13, 14, 46, 47, 52, 53, 54, 55};

// The run positions each hide pattern masks; patterns 8 to 14 mask none.
const std::map<int, std::set<int>> kMasked = {
    {1, {}}, {2, {1, 4}}, {3, {1, 2, 5}}, {4, {2}}, {5, {2, 4}}, {6, {4, 5}}, {7, {1, 5}},
};
bool masked(int pattern, int position) {
    const auto it = kMasked.find(pattern);
    return it != kMasked.end() && it->second.count(position) > 0;
}

// The books a run start may offer as wrong ones: the books near the run, less the
// run itself and the excluded books.
std::set<int> wrongOffers(int start) {
    const int gap = start + 2;
    int low = start - 11, high = std::min(start + 16, 66);
    if (start <= 12) {
        low = 2;
        high = start + 18;
    }
    if (gap >= 36 && gap <= 39) {
        low = 29;
        high = 43;
    }
    std::set<int> books;
    for (int b = low; b <= high; ++b)
        if ((b < start || b > start + 4) && !kExcluded.count(b))
            books.insert(b);
    return books;
}

TEST_F(Generator, EveryTaskKeepsItsRules) {
    std::map<int, std::set<int>> offeredBy; // wrong offers seen, by run start
    for (int hard : {0, 1}) {
        gen.HardMode = static_cast<std::uint8_t>(hard);
        std::set<int> patterns;
        for (int block = 0; block < 200; ++block) {
            gen.startBlock();
            std::set<int> starts;
            for (int task = 1; task <= 20; ++task) {
                gen.nextTask();
                const int s = start();
                const int gap = s + 2;
                ASSERT_EQ(gen.TaskCount, task);
                ASSERT_EQ(caption("Label_Cnt_Ueb"), std::to_string(task));
                ASSERT_TRUE(starts.insert(s).second) << "start " << s << " twice in a block";
                ASSERT_GE(s, 1);
                ASSERT_LE(s, 60);
                ASSERT_FALSE(kExcluded.count(gap)) << gap;
                ASSERT_EQ(caption("Panel_Buch3"), "");
                ASSERT_EQ(screen["Panel_Obenlinks"].visible, s != 1);
                ASSERT_TRUE(screen["Panel_Obenrechts"].visible);
                patterns.insert(gen.lastHidePattern);

                // The neighbours: masked by the pattern, then by the digit rule.
                const char digit = bookName(gap).front();
                for (int k : {1, 2, 4, 5}) {
                    const bool hidden = masked(gen.lastHidePattern, k) ||
                                        (k == 4 && hard && (digit == '1' || digit == '2')) ||
                                        (k == 2 && digit == '2');
                    ASSERT_EQ(caption("Panel_Buch" + std::to_string(k)),
                              hidden ? "***" : std::string(bookName(s + k - 1)))
                        << "start " << s << " pattern " << gen.lastHidePattern << " position " << k;
                }

                // Seven distinct offers, the right one exactly once, the wrong ones
                // near the run, never from it, never excluded.
                std::set<int> offers;
                int right = 0;
                for (int slot = 1; slot <= 7; ++slot) {
                    const int b = gen.lastOffers[static_cast<std::size_t>(slot)];
                    ASSERT_TRUE(offers.insert(b).second);
                    ASSERT_EQ(caption("Panel_Buch3_" + std::to_string(slot)), bookName(b));
                    if (b == gap) {
                        ++right;
                        ASSERT_EQ(slot, gen.lastAnswerSlot);
                        continue;
                    }
                    ASSERT_TRUE(wrongOffers(s).count(b)) << b << " offered for start " << s;
                    offeredBy[s].insert(b);
                }
                ASSERT_EQ(right, 1);
            }
        }
        const std::set<int> expected = hard ? std::set<int>{1, 2, 3, 4, 5, 6, 7}
                                            : std::set<int>{3, 4, 7, 8, 9, 10, 11, 12, 13, 14};
        EXPECT_EQ(patterns, expected);
    }
    // Every start but the barred ones comes up, and each offers every book it may.
    std::set<int> starts;
    for (int s = 1; s <= 60; ++s)
        if (!(s >= 7 && s <= 12) && s != 44 && s != 45 && !(s >= 50 && s <= 53))
            starts.insert(s);
    ASSERT_EQ(starts.size(), 48u);
    std::set<int> drawn;
    for (const auto& [s, offered] : offeredBy) {
        drawn.insert(s);
        EXPECT_EQ(offered, wrongOffers(s)) << "start " << s;
    }
    EXPECT_EQ(drawn, starts);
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
            gen.showRun(c.start);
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
        gen.showRun(58);
        EXPECT_EQ(caption("Panel_Buch4"), "2.Petrus");
    }
}

TEST_F(Generator, StartOneOffersFromItsFewCandidatesAndFromAllOfThem) {
    std::set<int> wrong;
    for (int i = 0; i < 100; ++i) {
        gen.showOffers(gen.showRun(1));
        for (int slot = 1; slot <= 7; ++slot) {
            const int b = gen.lastOffers[static_cast<std::size_t>(slot)];
            if (slot == gen.lastAnswerSlot)
                EXPECT_EQ(b, 3);
            else
                wrong.insert(b);
        }
    }
    EXPECT_EQ(wrong, (std::set<int>{6, 7, 8, 15, 16, 17, 18, 19}));
    EXPECT_FALSE(screen["Panel_Obenlinks"].visible);
}

TEST_F(Generator, ARepetitionComesBackOnceAtItsTaskNumber) {
    // Task 1 is answered wrongly and is to come back as task 3.
    gen.startBlock();
    gen.nextTask();
    const int repeated = start();
    gen.RepeatRun = gen.CurrentRun;
    gen.RepeatAtTask = 3;
    std::vector<int> drawn{repeated};
    for (int task = 2; task <= 20; ++task) {
        gen.nextTask();
        if (task == 3)
            EXPECT_EQ(start(), repeated);
        else
            drawn.push_back(start());
    }
    // Every other task of the block draws a start of its own.
    EXPECT_EQ(drawn.size(), 19u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 19u);
    // Having come back, it is used up: the next block's task 3 is a fresh draw, and
    // all its 20 starts differ.
    gen.startBlock();
    drawn.clear();
    for (int task = 1; task <= 20; ++task) {
        gen.nextTask();
        drawn.push_back(start());
    }
    EXPECT_NE(drawn[2], repeated);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);
    // With no repetition pending (0 at start-up) no task is one.
    TaskGenerator fresh{Platform{clock, screen, sound, random, calendar}};
    EXPECT_EQ(fresh.RepeatAtTask, 0);
}

TEST_F(Generator, ARepetitionPendingAtABlocksEndComesBackInTheNext) {
    // Task 4 is to come back as task 5, but its block is stopped first: the
    // repetition waits for the next block's task 5.
    gen.startBlock();
    for (int task = 1; task <= 4; ++task)
        gen.nextTask();
    const int repeated = start();
    gen.RepeatRun = gen.CurrentRun;
    gen.RepeatAtTask = 5;
    gen.startBlock();
    for (int task = 1; task <= 5; ++task)
        gen.nextTask();
    EXPECT_EQ(start(), repeated);
}

TEST_F(Generator, EveryTaskStartsItsStopWatch) {
    int started = 0;
    gen.setTaskShown([&] { ++started; });
    gen.startBlock();
    gen.nextTask();
    gen.nextTask();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(random.reseeds, 2); // afresh before every task
}

} // namespace
} // namespace mavu
