// The score and rating of a finished game, from what it counted and its options.
#include "board/model/rating.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace mavu {
namespace {

using board::FinishedGame;
using board::Score;

// One finished game and its expected result: the fields up to cards go into the rating, the last
// four are compared with what comes out. The leading blanks in text are part of the expected
// string.
struct RateCase {
    const char* what;
    bool hebrew;
    int seconds, credit, errors, help;
    bool stopTime;
    Mixing mixing;
    CardKind cards;
    int time, penalty, score;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.what << ": " << c.seconds << " s, credit " << c.credit << ", " << c.errors
        << " errors, " << c.help << " help uses";
}

class Rating : public ::testing::TestWithParam<RateCase> {};

// Each row is rated as a fully laid board, since laid is the section's own size. The intermediate
// time and penalty are compared too, so a wrong score can be traced to the step that caused it.
TEST_P(Rating, WorkedExamples) {
    const RateCase& c = GetParam();
    const auto& s = c.hebrew ? board::kHebrew : board::kGreek;
    const Score r = board::rate(s, {.seconds = c.seconds,
                                    .credit = c.credit,
                                    .errors = c.errors,
                                    .helpCount = c.help,
                                    .laid = s.size(),
                                    .stopTime = c.stopTime,
                                    .mixing = c.mixing,
                                    .cards = c.cards});
    EXPECT_EQ(r.adjustedTime, c.time);
    EXPECT_EQ(r.penalty, c.penalty);
    EXPECT_EQ(r.score, c.score);
    EXPECT_EQ(r.text, c.text);
}

constexpr auto kSide = Mixing::SideBySide;
constexpr auto kHeap = Mixing::Stacked;
constexpr auto kBooks = CardKind::Book;
constexpr auto kWriters = CardKind::Writer;

// The Hebrew rows fit a penalty of 10.5 an error and 7 a help use, rounded half to even: one error
// gives 10, one of each 17.5 and so 18. Their score fits 26618 / (time + penalty + 1), rounded:
// 180 + 28 gives 26618 / 209, or 127. Credit is taken off the seconds but not below zero, so 5 s
// with credit 20 counts as 0. In the Greek rows 300 - 12 = 288 is the time without options;
// stopping lowers it to 278, stacking to 260, and writers raise it to 324.
const RateCase kRatings[] = {
    {"Hebrew", true, 200, 20, 2, 1, false, kSide, kBooks, 180, 28, 127, "   ziemlich gut"},
    {"HebrewStoppedStacked", true, 200, 20, 2, 1, true, kHeap, kBooks, 157, 28, 143,
     "   wirklich gut!"},
    {"GreekWriters", false, 300, 12, 3, 0, true, kSide, kWriters, 312, 24, 42, "   lerne..lerne"},
    // Each option alone on the same game, so that no option stands in for another.
    {"OnlyStopped", false, 300, 12, 0, 0, true, kSide, kBooks, 278, 0, 51, "   lerne..lerne"},
    {"OnlyStacked", false, 300, 12, 0, 0, false, kHeap, kBooks, 260, 0, 54, "   lerne..lerne"},
    {"OnlyWriters", false, 300, 12, 0, 0, false, kSide, kWriters, 324, 0, 44, "   lerne..lerne"},
    {"StackedWriters", false, 300, 12, 0, 0, false, kHeap, kWriters, 292, 0, 49, "   lerne..lerne"},
    {"TooLong", true, 600, 20, 10, 4, false, kSide, kBooks, 580, 133, 37, " dauert zu lange!"},
    {"Perfect119", true, 119, 0, 0, 0, false, kSide, kBooks, 119, 0, 222, " absolute Spitze"},
    {"Perfect120", true, 120, 0, 0, 0, false, kSide, kBooks, 120, 0, 220, " absolute Spitze"},
    {"Perfect139", true, 139, 0, 0, 0, false, kSide, kBooks, 139, 0, 190, "  ausgezeichnet!"},
    {"Perfect140", true, 140, 0, 0, 0, false, kSide, kBooks, 140, 0, 189, "     sehr gut!"},
    {"HalfDownToEven", true, 140, 0, 1, 0, false, kSide, kBooks, 140, 10, 176, "     sehr gut!"},
    {"HalfUpToEven", true, 140, 0, 1, 1, false, kSide, kBooks, 140, 18, 167, "     sehr gut!"},
    {"FasterThanTheCredit", true, 5, 20, 0, 0, false, kSide, kBooks, 0, 0, 26618,
     " absolute Spitze"},
    {"VeryLong", false, 4'000'000, 0, 50'000, 0, false, kSide, kBooks, 4'000'000, 405'000, 0,
     " dauert zu lange!"},
};

// The what field becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Examples, Rating, ::testing::ValuesIn(kRatings),
                         [](const auto& info) { return std::string(info.param.what); });

// Compares each second with the next. Equal scores are allowed, because rounding can merge
// neighbours and times below the credit all count as zero: with credit 20, the seconds 0 to 20
// score the same.
TEST(RatingOrder, AFasterGameNeverScoresLower) {
    auto score = [](int seconds, int credit) {
        return board::rate(
                   board::kHebrew,
                   {.seconds = seconds, .credit = credit, .errors = 1, .helpCount = 1, .laid = 39})
            .score;
    };
    for (int credit : {0, 12, 20})
        for (int seconds = 0; seconds < 400; ++seconds)
            EXPECT_GE(score(seconds, credit), score(seconds + 1, credit)) << seconds;
}

struct BandCase {
    std::int64_t score;
    const char* text;
};

// Apart from the top and the bottom, each band is tested at its lowest score and at its highest,
// one below the next band: 190 and 219 share a text, 189 and 220 do not.
TEST(RatingBands, EachBandBeginsAtItsScore) {
    // Only the first entry names its type; that fixes the element type of the list, and the bare
    // braces after it rely on it.
    for (const BandCase& c : {BandCase{220, " absolute Spitze"},
                              {219, "  ausgezeichnet!"},
                              {190, "  ausgezeichnet!"},
                              {189, "     sehr gut!"},
                              {160, "     sehr gut!"},
                              {159, "   wirklich gut!"},
                              {140, "   wirklich gut!"},
                              {139, "   ziemlich gut"},
                              {120, "   ziemlich gut"},
                              {119, "  schon ganz gut"},
                              {100, "  schon ganz gut"},
                              {99, "   befriedigend"},
                              {80, "   befriedigend"},
                              {79, "   lerne..lerne"},
                              {40, "   lerne..lerne"},
                              {39, " dauert zu lange!"},
                              {0, " dauert zu lange!"}})
        EXPECT_EQ(board::ratingText(c.score), c.text) << c.score;
}

} // namespace
} // namespace mavu
