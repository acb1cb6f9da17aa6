// The exercise's task generator over many seeded tasks, and the tasks as the
// exercise shows them.
#include "catalogue/model/catalogue.h"
#include "exercise/model/exercisetimers.h"
#include "exercise/model/taskgenerator.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace mavu {
namespace {

struct Generator : ::testing::Test {
    test::SeededRandom random{7};
    TaskGenerator gen{random};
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
    for (bool hard : {false, true}) {
        std::set<int> patterns;
        for (int block = 0; block < 200; ++block) {
            gen.startBlock();
            std::set<int> starts;
            for (int number = 1; number <= 20; ++number) {
                const Task task = gen.next(hard);
                const int s = task.start();
                const int gap = s + 2;
                ASSERT_EQ(task.number, number);
                ASSERT_TRUE(starts.insert(s).second) << "start " << s << " twice in a block";
                ASSERT_GE(s, 1);
                ASSERT_LE(s, 60);
                ASSERT_EQ(task.gap(), gap);
                ASSERT_FALSE(kExcluded.count(gap)) << gap;
                for (int k = 1; k <= 5; ++k)
                    ASSERT_EQ(task.run[static_cast<std::size_t>(k)], s + k - 1);
                patterns.insert(task.hidePattern);

                // The neighbours: masked by the pattern, then by the digit rule; the
                // gap is no neighbour.
                const char digit = bookName(gap).front();
                for (int k : {1, 2, 4, 5}) {
                    const bool hidden = masked(task.hidePattern, k) ||
                                        (k == 4 && hard && (digit == '1' || digit == '2')) ||
                                        (k == 2 && digit == '2');
                    ASSERT_EQ(task.isMasked(k), hidden)
                        << "start " << s << " pattern " << task.hidePattern << " position " << k;
                }
                ASSERT_FALSE(task.isMasked(3));

                // Seven distinct offers, the right one exactly once, the wrong ones
                // near the run, never from it, never excluded.
                std::set<int> offers;
                int right = 0;
                for (int slot = 1; slot <= 7; ++slot) {
                    const int b = task.offers[static_cast<std::size_t>(slot)];
                    ASSERT_TRUE(offers.insert(b).second);
                    if (b == gap) {
                        ++right;
                        ASSERT_EQ(slot, task.answerSlot);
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
        bool before, after; // run positions 2 and 4 masked whatever the pattern
    };
    for (const Case& c : {Case{59, false, true, false}, Case{59, true, true, true},
                          Case{58, true, false, true}, Case{60, true, false, true}}) {
        for (int i = 0; i < 30; ++i) {
            const Task task = gen.taskFrom(c.start, c.hard);
            if (c.before) {
                EXPECT_TRUE(task.isMasked(2)) << c.start;
            }
            if (c.after) {
                EXPECT_TRUE(task.isMasked(4)) << c.start;
            }
        }
    }
    // Gap 60 "1.Petrus" in normal mode: the following book is never masked.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(gen.taskFrom(58, false).isMasked(4));
}

TEST_F(Generator, StartOneOffersFromItsFewCandidatesAndFromAllOfThem) {
    std::set<int> wrong;
    for (int i = 0; i < 100; ++i) {
        const Task task = gen.taskFrom(1, false);
        for (int slot = 1; slot <= 7; ++slot) {
            const int b = task.offers[static_cast<std::size_t>(slot)];
            if (slot == task.answerSlot)
                EXPECT_EQ(b, 3);
            else
                wrong.insert(b);
        }
    }
    EXPECT_EQ(wrong, (std::set<int>{6, 7, 8, 15, 16, 17, 18, 19}));
}

TEST_F(Generator, ARepetitionComesBackOnceAtItsTaskNumber) {
    // Task 1 is answered wrongly and is to come back as task 3.
    gen.startBlock();
    const Task first = gen.next(false);
    const int repeated = first.start();
    gen.repeatAt(first.run, 3);
    std::vector<int> drawn{repeated};
    for (int number = 2; number <= 20; ++number) {
        const int start = gen.next(false).start();
        if (number == 3)
            EXPECT_EQ(start, repeated);
        else
            drawn.push_back(start);
    }
    // Every other task of the block draws a start of its own.
    EXPECT_EQ(drawn.size(), 19u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 19u);
    // Having come back, it is used up: the next block's task 3 is a fresh draw, and
    // all its 20 starts differ.
    gen.startBlock();
    drawn.clear();
    for (int number = 1; number <= 20; ++number)
        drawn.push_back(gen.next(false).start());
    EXPECT_NE(drawn[2], repeated);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);
    // With no repetition pending (0 at start-up) no task is one.
    TaskGenerator fresh{random};
    EXPECT_EQ(fresh.pendingAt(), 0);
}

TEST_F(Generator, ARepetitionPendingAtABlocksEndComesBackInTheNext) {
    // Task 4 is to come back as task 5, but its block is stopped first: the
    // repetition waits for the next block's task 5.
    gen.startBlock();
    Task fourth;
    for (int number = 1; number <= 4; ++number)
        fourth = gen.next(false);
    gen.repeatAt(fourth.run, 5);
    gen.startBlock();
    Task fifth;
    for (int number = 1; number <= 5; ++number)
        fifth = gen.next(false);
    EXPECT_EQ(fifth.start(), fourth.start());
}

TEST_F(Generator, EveryTaskIsDrawnFromAFreshSeed) {
    gen.startBlock();
    gen.next(false);
    gen.next(true);
    EXPECT_EQ(random.reseeds, 2);
}

// What the exercise shows of each task it chooses: the task number, the run with
// its masked books and its empty gap, the run's ends, the seven offers; and its
// stop-watch running from nought.
TEST(ShownTask, TheTabShowsTheTaskChosen) {
    test::TestProgram t;
    t.start();
    ExerciseRun& ex = t.program.exercise();
    for (bool hard : {false, true}) {
        t.run([&] { hard ? ex.harderChosen() : ex.normalChosen(); });
        t.run([&] { ex.startPressed(); });
        for (int number = 1; number <= 20; ++number) {
            const Task& task = ex.task();
            ASSERT_EQ(task.number, number);
            ASSERT_EQ(t.screen["Label_Cnt_Ueb"].caption, std::to_string(number));
            for (int k = 1; k <= 5; ++k) {
                const auto& panel = t.screen["Panel_Buch" + std::to_string(k)];
                const std::string book(bookName(task.run[static_cast<std::size_t>(k)]));
                ASSERT_EQ(panel.caption, k == 3 ? "" : task.isMasked(k) ? "***" : book) << k;
                if (task.isMasked(k)) {
                    ASSERT_EQ(panel.accessibleValue, "verdeckt");
                }
            }
            ASSERT_EQ(t.screen["Panel_Obenlinks"].visible, task.start() != 1);
            ASSERT_TRUE(t.screen["Panel_Obenrechts"].visible);
            for (int slot = 1; slot <= 7; ++slot)
                ASSERT_EQ(t.screen["Panel_Buch3_" + std::to_string(slot)].caption,
                          bookName(task.offers[static_cast<std::size_t>(slot)]));
            ASSERT_TRUE(t.clock.isEnabled(exercise::timer::kStopWatch));
            ASSERT_EQ(ex.stopWatch(), 0);
            t.run([&] { ex.offerChosen(task.answerSlot); });
            t.clock.runFor(10 * 1000); // the pause before the next task
        }
        ASSERT_FALSE(ex.blockRunning());
    }
}

} // namespace
} // namespace mavu
