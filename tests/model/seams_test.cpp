// Where the game's parts meet: the options of a game and its rating, the option
// controls that both boards share, and the exact length of what the program paces.
#include "board/model/boardcontrols.h"
#include "platform/model/timings.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace mavu {
namespace {

using test::TestProgram;

// --- The options of a game and its rating -------------------------------------------------

struct OptionsCase {
    const char* what;
    bool stopTime, stacked, writers;
    const char* rating;
};

void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.what;
}

class RatedWithOptions : public ::testing::TestWithParam<OptionsCase> {};

// A Greek game laid without a fault in 102 seconds, a credit of 12 from the start
// bonus of 50: 90 seconds before the options. "Zeit stoppen" takes 90 div 27,
// "Übereinander legen" a tenth, a writer game adds an eighth; the score is
// 195 × 27 × 2.7 over the time and 1, and each band's text is told apart.
TEST_P(RatedWithOptions, TheRatingTakesEachOptionOfTheGame) {
    const OptionsCase& c = GetParam();
    TestProgram t;
    t.start();
    BoardGame& game = t.program.board();
    t.program.sound().boardSwitchPressed(); // no pauses: the layings take no time
    if (c.stacked) {
        t.screen.setChecked(board::control::kMixStacked, true);
        game.setMixing(Mixing::Stacked);
    }
    if (c.stopTime) {
        t.screen.setChecked(board::control::kStopTime, true);
        game.setStopTime(true);
    }
    c.writers ? t.startWriters() : t.startBooks();
    t.clock.runFor(102'000);
    for (int n = 40; n <= 66; ++n)
        t.dropOnPlace(n, n, c.writers ? CardKind::Writer : CardKind::Book);
    const SectionState& greek = t.program.section(kGreekPage);
    ASSERT_FALSE(greek.running);
    ASSERT_EQ(greek.errors, 0);
    ASSERT_EQ(greek.minutes * 60 + greek.seconds, 102);
    EXPECT_EQ(t.screen["Panel_Bewertung_gri"].caption, c.rating);
}

const OptionsCase kOptions[] = {
    {"Plain", false, false, false, "   wirklich gut!"},        // 90: 156
    {"Writers", false, false, true, "   ziemlich gut"},        // 101: 139
    {"Stacked", false, true, false, "     sehr gut!"},         // 81: 173
    {"StackedWriters", false, true, true, "   wirklich gut!"}, // 91: 155
    {"Stopped", true, false, false, "     sehr gut!"},         // 87: 162
    {"StoppedWriters", true, false, true, "   wirklich gut!"}, // 97: 145
    {"StoppedStacked", true, true, false, "     sehr gut!"},   // 79: 178
    {"All", true, true, true, "     sehr gut!"},               // 88: 160
};

INSTANTIATE_TEST_SUITE_P(Seams, RatedWithOptions, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.what); });

// --- The option controls both boards share -------------------------------------------------

struct SharedCase {
    const char* what;
    ControlId control;
    std::optional<ControlId> partner; // the other radio button of its pair
    bool chosen;                      // what the click sets the control to
    std::function<void(BoardGame&)> click;
    std::function<bool(const SectionState&)> stored; // the choice as the board keeps it
};

void PrintTo(const SharedCase& c, std::ostream* os) {
    *os << c.what;
}

class SharedControl : public ::testing::TestWithParam<std::tuple<SharedCase, int>> {};

// An option chosen on one board is that board's: the other board keeps its own
// and shows it when its page comes, and the first shows the choice again on its
// return.
TEST_P(SharedControl, ActsOnTheBoardInViewOnly) {
    const auto& [c, page] = GetParam();
    const int other = page == kHebrewPage ? kGreekPage : kHebrewPage;
    TestProgram t;
    t.start();
    BoardGame& game = t.program.board();
    t.program.pageChosen(page);
    const bool before = c.stored(t.program.section(page));
    ASSERT_EQ(before, c.stored(t.program.section(other)));
    t.screen.setChecked(c.control, c.chosen);
    c.click(game);
    EXPECT_NE(c.stored(t.program.section(page)), before);

    t.program.pageChosen(other);
    EXPECT_EQ(c.stored(t.program.section(other)), before);
    if (c.partner) {
        EXPECT_TRUE(t.screen[*c.partner].checked);
        t.screen.setChecked(c.control, false); // as the pair's other button unchecks it
    } else {
        EXPECT_EQ(t.screen[c.control].checked, !c.chosen);
    }
    t.program.pageChosen(page);
    EXPECT_NE(c.stored(t.program.section(page)), before);
    EXPECT_EQ(t.screen[c.control].checked, c.chosen);
}

const SharedCase kShared[] = {
    {"Stacked", board::control::kMixStacked, board::control::kMixSideBySide, true,
     [](BoardGame& g) { g.setMixing(Mixing::Stacked); },
     [](const SectionState& s) { return s.mixing == Mixing::Stacked; }},
    {"StopTime", board::control::kStopTime, std::nullopt, true,
     [](BoardGame& g) { g.setStopTime(true); }, [](const SectionState& s) { return s.stopTime; }},
    {"NoRating", board::control::kRating, std::nullopt, false,
     [](BoardGame& g) { g.setRating(false); }, [](const SectionState& s) { return s.rating; }},
    {"CheckAtEnd", board::control::kCheckAtEnd, board::control::kCheckImmediately, true,
     [](BoardGame& g) { g.setCheckMode(CheckMode::AtEnd); },
     [](const SectionState& s) { return s.checkMode == CheckMode::Immediately; }},
};

INSTANTIATE_TEST_SUITE_P(Seams, SharedControl,
                         ::testing::Combine(::testing::ValuesIn(kShared),
                                            ::testing::Values(kHebrewPage, kGreekPage)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) == kHebrewPage ? "OnHebrew"
                                                                            : "OnGreek");
                         });

// "mit Bewertung" brings "Zeit stoppen" with it, on the board in view: a rated game
// is a timed one. Unticked, the rating leaves the clock as it was.
class RatingOption : public ::testing::TestWithParam<int> {};

TEST_P(RatingOption, TickedItTicksZeitStoppenOnTheBoardInView) {
    const int page = GetParam();
    const int other = page == kHebrewPage ? kGreekPage : kHebrewPage;
    TestProgram t;
    t.start();
    BoardGame& game = t.program.board();
    t.program.pageChosen(page);
    t.screen.setChecked(board::control::kRating, false);
    game.setRating(false);
    ASSERT_FALSE(t.program.section(page).stopTime);
    EXPECT_FALSE(t.screen[board::control::kStopTime].checked);

    t.screen.setChecked(board::control::kRating, true);
    game.setRating(true);
    EXPECT_TRUE(t.program.section(page).rating);
    EXPECT_TRUE(t.program.section(page).stopTime);
    EXPECT_TRUE(t.screen[board::control::kStopTime].checked);
    EXPECT_TRUE(t.screen[board::control::kClock].visible);
    EXPECT_FALSE(t.program.section(other).stopTime);

    // Unticking "Zeit stoppen" again keeps the rating; unticking the rating then
    // keeps the clock off.
    t.screen.setChecked(board::control::kStopTime, false);
    game.setStopTime(false);
    t.screen.setChecked(board::control::kRating, false);
    game.setRating(false);
    EXPECT_FALSE(t.program.section(page).stopTime);
    EXPECT_FALSE(t.screen[board::control::kClock].visible);
}

INSTANTIATE_TEST_SUITE_P(Seams, RatingOption, ::testing::Values(kHebrewPage, kGreekPage),
                         [](const auto& info) {
                             return std::string(info.param == kHebrewPage ? "OnHebrew" : "OnGreek");
                         });

// --- What the program paces, to the millisecond --------------------------------------------

struct PaceCase {
    const char* what;
    std::function<void(TestProgram&)> before; // sets the scene, in no time that counts
    std::function<void(TestProgram&)> paced;  // runs to its end, its pauses included
    long long ms;
};

void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.what;
}

class Pace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pace, TakesExactlyItsTime) {
    const PaceCase& c = GetParam();
    TestProgram t;
    t.start();
    if (c.before)
        c.before(t);
    const auto start = t.clock.now();
    c.paced(t);
    EXPECT_EQ(t.clock.now() - start, c.ms);
}

using namespace timings;

const PaceCase kPaces[] = {
    {"GreekDealSideBySide", nullptr, [](TestProgram& t) { t.startBooks(); },
     27 * kSideBySideDealPauseMs + kDealDonePauseMs},
    {"GreekDealStacked", [](TestProgram& t) { t.program.board().setMixing(Mixing::Stacked); },
     [](TestProgram& t) { t.startBooks(); }, 27 * kStackedDealPauseMs + kDealDonePauseMs},
    {"HebrewDeal", [](TestProgram& t) { t.program.pageChosen(kHebrewPage); },
     [](TestProgram& t) { t.startBooks(); }, 39 * kSideBySideDealPauseMs + kDealDonePauseMs},
    {"WrongLaying", [](TestProgram& t) { t.startBooks(); },
     [](TestProgram& t) { t.dropOnPlace(41, 50); }, kWarningPauseMs},
    // After a wrong laying the next right one is praised at once.
    {"PraisedLaying",
     [](TestProgram& t) {
         t.startBooks();
         t.dropOnPlace(41, 50);
     },
     [](TestProgram& t) { t.dropOnPlace(40, 40); }, kPraisePauseMs},
    {"RightLaying", [](TestProgram& t) { t.startBooks(); },
     [](TestProgram& t) { t.dropOnPlace(40, 40); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Seams, Pace, ::testing::ValuesIn(kPaces),
                         [](const auto& info) { return std::string(info.param.what); });

// The rest on a place that counts as a help use: not a millisecond before its time.
TEST(Pace, AHintCountsAfterExactlyItsRest) {
    TestProgram t;
    t.start();
    t.startBooks();
    t.program.aids().placeHovered(45);
    t.clock.runFor(kHintRestMs - 1);
    EXPECT_EQ(t.program.section(kGreekPage).helpCount, 0);
    t.clock.runFor(1);
    EXPECT_EQ(t.program.section(kGreekPage).helpCount, 1);
}

} // namespace
} // namespace mavu
