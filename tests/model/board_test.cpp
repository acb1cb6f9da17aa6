// The ordering game on the virtual clock: deals, drops, checks and whole games.
#include "board/model/boardcontrols.h"
#include "board/model/boardtimers.h"
#include "platform/model/timings.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <tuple>

namespace mavu {
namespace {

using board::findPlace;
using board::sameWriter;
using test::TestProgram;
constexpr auto kGrid = board::kGrid;

// --- Geometry and lookups -------------------------------------------------------

TEST(BoardGeometry, PlacesLieOnTheGridAtStartUp) {
    TestProgram t;
    t.start();
    struct Case {
        int book, left, top;
    };
    for (const Case& c : {Case{1, 3, 11}, Case{2, 135, 11}, Case{4, 3, 48}, Case{39, 267, 477},
                          Case{40, 3, 11}, Case{66, 267, 321}}) {
        const auto& card = t.screen.card(c.book, CardKind::Book);
        EXPECT_EQ(std::make_pair(card.left, card.top), std::make_pair(c.left, c.top)) << c.book;
        EXPECT_TRUE(card.visible);
        EXPECT_FALSE(card.movable);
        EXPECT_FALSE(t.screen.card(c.book, CardKind::Writer).visible);
    }
    // Later books lie on top.
    const auto& z = t.screen.stacking();
    EXPECT_LT(std::find(z.begin(), z.end(), "Image_01"), std::find(z.begin(), z.end(), "Image_39"));
}

TEST(BoardGeometry, findPlace) {
    struct Case {
        int x, y, column, row;
    };
    for (const Case& c : {
             Case{70, 20, 2, 1},   // place 2
             Case{69, 20, 0, 1},   // between the columns
             Case{201, 20, 0, 1},  //
             Case{10, 24, 1, 2},   // rows 1 and 2 both match: the lower wins
             Case{10, 23, 1, 1},   //
             Case{10, 102, 1, 4},  //
             Case{10, 101, 1, 3},  //
             Case{-20, -5, 1, 1},  // off the board counts as 1, 1
             Case{300, 600, 3, 0}, // below every row
             Case{10, 400, 1, 11}, // rows up to 13 whatever the board
         }) {
        const board::Cell cell = findPlace(c.x, c.y);
        EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    }
}

TEST(BoardGeometry, SameWriterGroups) {
    EXPECT_TRUE(sameWriter(11, 12));
    EXPECT_FALSE(sameWriter(11, 24)); // Jeremia with the mark and without: two groups
    EXPECT_TRUE(sameWriter(66, 43));
    EXPECT_FALSE(sameWriter(2, 1)); // Genesis is in no group
    EXPECT_TRUE(sameWriter(45, 57));
    EXPECT_FALSE(sameWriter(58, 45));
    EXPECT_FALSE(sameWriter(0, 1));
    EXPECT_FALSE(sameWriter(0, 0));
}

TEST(BoardGeometry, CardsAndPlacesAreNamedByBook) {
    namespace control = board::control;
    struct Case {
        ControlId id;
        std::string_view name;
    };
    for (const Case& c :
         {Case{control::bookCard(1), "Image_01"}, Case{control::bookCard(66), "Image_66"},
          Case{control::writerCard(21), "I_Schreiber_21"},
          Case{control::placeLabel(40), "Label_40"}})
        EXPECT_EQ(c.id.objectName(), c.name);
}

// --- A program on a board -----------------------------------------------------------

struct Board : ::testing::Test {
    explicit Board(int soundDevices = 1) : t(soundDevices) { t.start(); }

    BoardGame& game() { return t.program.board(); }
    const SectionState& heb() { return t.program.section(kHebrewPage); }
    const SectionState& gri() { return t.program.section(kGreekPage); }
    void onPage(int page) { t.program.pageChosen(page); }
    // Games ended so far, as a screen reader hears each end.
    int gamesEnded() const { return t.screen.saidStartingWith("Spiel beendet"); }
    TestProgram t;
};

TEST_F(Board, AGreekSideBySideDealFillsTwoColumnsAndTopsTheThird) {
    t.startBooks();
    std::multiset<int> lefts;
    std::set<std::pair<int, int>> spots;
    for (int n = 40; n <= 66; ++n) {
        const auto& c = t.screen.card(n, CardKind::Book);
        EXPECT_TRUE(c.visible && c.movable) << n;
        lefts.insert(c.left);
        spots.insert({c.left, c.top});
        EXPECT_EQ(game().card(n).homeLeft, c.left);
        EXPECT_EQ(game().card(n).top, c.top);
    }
    EXPECT_EQ(lefts.count(415), 13u);
    EXPECT_EQ(lefts.count(547), 13u);
    EXPECT_EQ(lefts.count(679), 1u);
    EXPECT_TRUE(spots.count({679, 16}));
    EXPECT_EQ(spots.size(), 27u); // every card exactly once
    EXPECT_TRUE(gri().running);
    EXPECT_EQ(t.screen["Button_StartBuchnamen"].caption, "Stop");
    EXPECT_FALSE(t.screen["Button_StartSchreibernamen"].enabled);
    EXPECT_FALSE(t.screen["RadioButton_Mi1"].enabled);
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{255, 255, 0}));
    // 27 × 39 ms, then the closing sound and its pause.
    EXPECT_EQ(t.clock.now(), 27 * timings::kSideBySideDealPauseMs + timings::kDealDonePauseMs);
    EXPECT_EQ(t.sound.played.back(), Sound::Done);
}

TEST_F(Board, AStackedDealKeepsToItsBoundsAndDealsEveryCard) {
    onPage(kHebrewPage);
    game().setMixing(Mixing::Stacked);
    t.screen.cardsMoved.clear();
    t.startBooks();
    std::vector<int> bookOrder;
    for (int n = 1; n <= 39; ++n)
        bookOrder.push_back(n);
    EXPECT_EQ(t.screen.cardsMoved, bookOrder);
    for (int n = 1; n <= 39; ++n) {
        const auto& c = t.screen.card(n, CardKind::Book);
        EXPECT_GE(c.left, 419);
        EXPECT_LE(c.left, 663);
        EXPECT_GE(c.top, 42);
        EXPECT_LE(c.top, 446);
        EXPECT_EQ(game().card(n).homeTop, c.top);
    }
    EXPECT_EQ(t.clock.now(), 39 * timings::kStackedDealPauseMs + timings::kDealDonePauseMs);
    EXPECT_TRUE(heb().mixing == Mixing::Stacked);
    EXPECT_FALSE(gri().mixing == Mixing::Stacked);
}

TEST_F(Board, StopRightAfterAStartClearsTheBoard) {
    t.startBooks();
    t.run([&] { game().startBooksPressed(); });
    for (int n = 40; n <= 66; ++n)
        EXPECT_FALSE(t.screen.card(n, CardKind::Book).visible) << n;
    EXPECT_FALSE(gri().running);
    EXPECT_EQ(t.screen["Label_Minuten"].caption, "00");
    EXPECT_EQ(t.screen["Panel_Abzahl_Cnt"].caption, "0");
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{128, 128, 128}));
    EXPECT_EQ(t.screen["Button_StartBuchnamen"].caption, "Start Bücher");
}

TEST_F(Board, TheClockCountsAndShowsItselfWithZeitStoppen) {
    game().setStopTime(true);
    EXPECT_TRUE(t.screen["Panel_Uhr"].visible);
    t.startBooks();
    t.clock.runFor(65 * 1000);
    EXPECT_EQ(gri().minutes, 1);
    EXPECT_EQ(gri().seconds, 5);
    EXPECT_EQ(t.screen["Label_Minuten"].caption, "01");
    EXPECT_EQ(t.screen["Label_Sekunden"].caption, "05");
    EXPECT_EQ(std::count(t.sound.played.begin(), t.sound.played.end(), Sound::Tick), 65);
}

TEST_F(Board, AWriterStartLaysTheBookCardsFirst) {
    t.startBooks();
    t.run([&] { game().startBooksPressed(); }); // stop
    t.startWriters();
    for (int n = 40; n <= 66; ++n) {
        const board::Cell home = board::cellOfPlace(n);
        const auto& book = t.screen.card(n, CardKind::Book);
        EXPECT_TRUE(book.visible);
        EXPECT_EQ(book.left, kGrid.columnLeft[home.column]);
        EXPECT_TRUE(t.screen.card(n, CardKind::Writer).visible);
    }
    EXPECT_TRUE(game().writerMode());
}

TEST_F(Board, AStartPressOnTheInformationPageOnlyHidesThePanels) {
    onPage(kInformationPage);
    t.screen.setVisible(board::control::kStopFirstNotice, true);
    t.startBooks();
    EXPECT_FALSE(t.screen["Panel24"].visible);
    EXPECT_FALSE(t.screen["Panel_Help1"].visible);
    EXPECT_FALSE(gri().running);
    EXPECT_FALSE(heb().running);
}

TEST_F(Board, EachBoardKeepsItsOwnOptionsAndTheyReturnWithItsPage) {
    game().setMixing(Mixing::Stacked);
    game().setStopTime(true);
    game().setCheckMode(CheckMode::AtEnd);
    onPage(kHebrewPage);
    EXPECT_FALSE(heb().mixing == Mixing::Stacked);
    EXPECT_TRUE(t.screen["RadioButton_Mi2"].checked);
    EXPECT_TRUE(t.screen["RadioButton_SofortCheck"].checked);
    EXPECT_FALSE(t.screen["CheckBox_stoppen"].checked);
    EXPECT_FALSE(t.screen["Panel_Uhr"].visible);
    EXPECT_TRUE(game().options().checkMode == CheckMode::Immediately);
    onPage(kGreekPage);
    EXPECT_TRUE(gri().mixing == Mixing::Stacked && gri().stopTime &&
                gri().checkMode == CheckMode::AtEnd);
    EXPECT_TRUE(t.screen["RadioButton_Mi1"].checked);
    EXPECT_TRUE(t.screen["RadioButton_EndeCheck"].checked);
    EXPECT_TRUE(t.screen["CheckBox_stoppen"].checked);
    EXPECT_TRUE(t.screen["Panel_Uhr"].visible);
    EXPECT_TRUE(game().options().checkMode == CheckMode::AtEnd);
    // The book list opens at a book of the board in view.
    game().setCurrentBook(45);
    onPage(kHebrewPage);
    EXPECT_EQ(game().currentBook(), 1);
    onPage(kGreekPage);
    EXPECT_EQ(game().currentBook(), 40);
}

// --- The drop rules --------------------------------------------------------------------

struct DropCase {
    const char* what;
    int page;
    int x, y;
    bool stacked;
    int left, top; // -1: back where it was; -2: back at its dealt spot
    int laid;
    int place;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.what << " (" << c.x << ", " << c.y << ") on page " << c.page;
}

class Drop : public Board, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, Outcome) {
    const DropCase& c = GetParam();
    onPage(c.page);
    game().setCheckMode(CheckMode::AtEnd); // judged nowhere: only the outcome counts
    if (c.stacked)
        game().setMixing(Mixing::Stacked);
    t.startBooks();
    const int book = c.page == 0 ? 5 : 45;
    const CardState before = game().card(book);
    t.drop(book, c.x, c.y);
    const CardState& after = game().card(book);
    int left = c.left, top = c.top;
    if (left == -1) {
        left = before.left;
        top = before.top;
    }
    EXPECT_EQ(after.left, left);
    EXPECT_EQ(after.top, top);
    EXPECT_EQ(t.program.section(c.page).laid, c.laid);
    EXPECT_EQ(after.place, c.place);
    EXPECT_EQ(t.screen.card(book, CardKind::Book).left, left);
}

const DropCase kDrops[] = {
    {"OntoPlace2", 0, 70, 20, false, 135, 11, 1, 2},
    {"LooseBetweenColumns", 0, 69, 30, false, 69, 30, 1, 0},
    {"OffTheBoardOntoPlace1", 0, -20, -5, false, 3, 11, 1, 1},
    {"LooseLowOnTheHebrewBoard", 0, 69, 515, false, 69, 515, 1, 0},
    {"LooseOnTheHebrewLimit", 0, 69, 520, false, 69, 520, 1, 0},
    {"BelowTheHebrewLimit", 0, 69, 521, false, -1, 0, 0, 0},
    {"LooseOnTheGreekLimit", 1, 69, 361, false, 69, 361, 1, 0},
    {"BelowTheGreekLimit", 1, 69, 362, false, -1, 0, 0, 0},
    {"GreekRow11IsRefused", 1, 10, 400, false, -1, 0, 0, 0},
    {"GreekRow10LiesLoose", 1, 10, 350, false, 10, 350, 1, 0},
    {"GreekRow10BelowTheLimitIsRefused", 1, 10, 370, false, -1, 0, 0, 0},
    {"GreekPlace66", 1, 267, 321, false, 267, 321, 1, 66},
    {"DealAreaSideBySideGoesHome", 1, 500, 100, false, -1, 0, 0, 0},
    {"DealAreaStackedStaysWhereItFell", 1, 370, 100, true, 370, 100, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Rules, Drop, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Board, ADropOntoATakenPlaceIsRefusedAndBothPlacesStayTaken) {
    game().setCheckMode(CheckMode::AtEnd);
    t.startBooks();
    t.dropOnPlace(40, 40);
    t.dropOnPlace(41, 42);
    const CardState before = game().card(41);
    t.dropOnPlace(41, 40);
    EXPECT_EQ(game().card(41).left, before.left);
    EXPECT_EQ(game().card(41).place, 42);
    EXPECT_TRUE(game().placeTaken(40));
    EXPECT_TRUE(game().placeTaken(42));
    EXPECT_EQ(gri().laid, 2);
    // Back into the deal area: the place is free again and the count falls.
    t.drop(41, 600, 50);
    EXPECT_FALSE(game().placeTaken(42));
    EXPECT_EQ(gri().laid, 1);
}

TEST_F(Board, ADropWithThePlaceCursorIsTheDropOnThePlaceOrIntoTheDealArea) {
    t.startBooks(); // the Greek board, "Sofort prüfen"
    // The cursor starts on the first free place: 40 is free, then 41 once 40 is taken.
    t.press(40);
    t.dropOnOffered(-1);
    const auto& targets = t.screen.offered;
    ASSERT_EQ(targets.places.size(), 27u); // nine rows of three
    EXPECT_EQ(targets.start, 0);
    EXPECT_EQ(targets.places[4].x, kGrid.columnLeft[2]); // place 44: row 2, column 2
    EXPECT_EQ(targets.places[4].y, kGrid.rowTop[2]);
    EXPECT_EQ(game().card(40).place, 40);
    EXPECT_EQ(gri().laid, 1);
    // A wrong card onto place 45 with the cursor counts an error as a drag would.
    t.press(46);
    t.dropOnOffered(5);
    EXPECT_EQ(t.screen.offered.start, 1);
    EXPECT_EQ(game().card(46).place, 45);
    EXPECT_EQ(gri().errors, 1);
    // Picked up again, the cursor starts on its own place; put back, nothing counts,
    // though a drop back onto its own place would be judged again.
    t.press(46);
    t.putBack();
    EXPECT_EQ(t.screen.offered.start, 5);
    EXPECT_EQ(gri().errors, 1);
    EXPECT_EQ(gri().laid, 2);
    EXPECT_EQ(game().card(46).place, 45);
    // Nor is a card put back the last one picked up for the book list.
    t.press(40);
    t.putBack();
    EXPECT_EQ(t.screen.offered.start, 0);
    EXPECT_EQ(game().card(40).place, 40);
    EXPECT_EQ(game().currentBook(), 46);
    // Into the deal area: the card's dealt position, and the count falls.
    const CardState dealt = game().card(46);
    t.press(46);
    t.dropInDealArea();
    EXPECT_EQ(game().card(46).place, 0);
    EXPECT_EQ(game().card(46).left, dealt.homeLeft);
    EXPECT_EQ(game().card(46).top, dealt.homeTop);
    EXPECT_EQ(targets.dealArea.x, dealt.homeLeft);
    EXPECT_EQ(gri().laid, 1);
}

// --- The card in the hand ---------------------------------------------------------------

TEST_F(Board, AHeldCardWaitsInTheHandWhileTheGameGoesOnAndIsThenDroppedOrPutBack) {
    t.startBooks(); // the Greek board, "Sofort prüfen"
    const CardState dealt = game().card(45);
    const int clockTicks = t.clock.ticks(board::timer::kGreekClock);
    const int blinkTicks = t.clock.ticks(board::timer::kBlink);
    // A click picks it up: the press colour, the book for the book list, the screen
    // told to hold it; nothing is laid or counted yet.
    t.press(45);
    ASSERT_TRUE(t.holds(45));
    ASSERT_TRUE(game().heldCard());
    EXPECT_EQ(game().heldCard()->fromLeft, dealt.left);
    EXPECT_EQ(game().heldCard()->fromPlace, 0);
    EXPECT_EQ(game().currentBook(), 45);
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{208, 219, 104}));
    EXPECT_EQ(gri().laid, 0);
    // Seconds pass and other cards are pressed: the clock and the blink tick, the
    // other presses take nothing while a card is in the hand, and it stays there.
    t.clock.runFor(3000);
    t.press(46);
    EXPECT_EQ(game().heldCard()->book, 45);
    EXPECT_FALSE(t.holds(46));
    EXPECT_EQ(t.clock.ticks(board::timer::kGreekClock) - clockTicks, 3);
    EXPECT_GT(t.clock.ticks(board::timer::kBlink) - blinkTicks, 10);
    // The second click, on place 45: laid and judged as every drop.
    t.dropOnOffered(5);
    EXPECT_FALSE(game().heldCard());
    EXPECT_FALSE(t.screen.held);
    EXPECT_EQ(game().card(45).place, 45);
    EXPECT_EQ(gri().laid, 1);
    EXPECT_EQ(t.screen["Panel_Abzahl_Cnt"].caption, "1");
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{116, 200, 32}));
    // Put back, a card lies where it lay, whatever the screen showed meanwhile,
    // and the player hears so.
    t.press(45);
    t.screen.card(45, CardKind::Book).left = 600;
    t.putBack();
    EXPECT_FALSE(t.screen.held);
    EXPECT_EQ(t.screen.card(45, CardKind::Book).left, kGrid.columnLeft[3]);
    EXPECT_EQ(game().card(45).place, 45);
    EXPECT_EQ(gri().laid, 1);
    EXPECT_EQ(t.screen.said.back(), "zurückgelegt");
    // A drop or a put back for a card not in the hand changes nothing.
    t.run([&] { game().drop(46, CardKind::Book, {kGrid.columnLeft[1], kGrid.rowTop[3]}); });
    t.putBack();
    EXPECT_EQ(game().card(46).place, 0);
    EXPECT_EQ(gri().laid, 1);
}

struct HeldCardTaken {
    const char* what;
    std::function<void(TestProgram&)> action;
    bool stillHeld;
};
std::ostream& operator<<(std::ostream& out, const HeldCardTaken& c) {
    return out << c.what;
}

struct HeldCardMeets : Board, ::testing::WithParamInterface<HeldCardTaken> {};

// What becomes of a card in the hand when something else happens to the game.
TEST_P(HeldCardMeets, Event) {
    const HeldCardTaken& c = GetParam();
    t.startBooks();
    t.dropOnPlace(41, 41);
    t.press(41);
    ASSERT_TRUE(t.holds(41));
    t.run([&] { c.action(t); });
    EXPECT_EQ(t.holds(41), c.stillHeld);
    EXPECT_EQ(game().heldCard().has_value(), c.stillHeld);
    if (c.stillHeld) {
        t.dropOnOffered(0); // and it can still be laid
        EXPECT_EQ(game().card(41).place, 40);
        return;
    }
    // Back where it lay, nothing counted; the book list is where it was before.
    EXPECT_EQ(game().card(41).place, 41);
    EXPECT_EQ(t.screen.card(41, CardKind::Book).left, kGrid.columnLeft[2]);
    EXPECT_EQ(t.screen.card(41, CardKind::Book).top, kGrid.rowTop[1]);
    EXPECT_EQ(game().currentBook(), 41);
    EXPECT_EQ(gri().errors, 0);
}

const HeldCardTaken kHeldCardTaken[] = {
    // The game pins its board: the page stays, and so does the card in the hand.
    {"PageChangeIsRefused", [](TestProgram& t) { t.program.pageChosen(kExercisePage); }, true},
    {"Blink", [](TestProgram& t) { t.clock.runFor(20 * timings::kBlinkMs); }, true},
    {"Stop", [](TestProgram& t) { t.program.board().startBooksPressed(); }, false},
    {"BookList", [](TestProgram& t) { t.program.helpPressed(); }, false},
    {"Notes", [](TestProgram& t) { t.program.notesChosen(); }, false},
    {"ProgramEnd", [](TestProgram& t) { t.program.endChosen(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Board, HeldCardMeets, ::testing::ValuesIn(kHeldCardTaken),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Board, TheEndOfTheGamePutsBackACardTakenDuringTheLastLayingsPause) {
    t.program.sound().boardSwitchPressed(); // no pauses while the board is filled
    t.startBooks();
    for (int n = 41; n <= 66; ++n)
        t.dropOnPlace(n, n);
    t.program.sound().boardSwitchPressed();
    ASSERT_EQ(gri().laid, 26);
    // The last card laid loose is judged wrong, with a warning and its pause; in the
    // pause a laid card is taken up.
    bool heldInThePause = false;
    t.clock.after(0, [&] {
        game().cardPressed(40, CardKind::Book);
        game().drop(40, CardKind::Book, {69, 30});
    });
    t.clock.after(50, [&] {
        game().cardPressed(41, CardKind::Book);
        heldInThePause = t.holds(41);
    });
    t.clock.runFor(5000);
    ASSERT_TRUE(heldInThePause);
    EXPECT_FALSE(gri().running);
    EXPECT_EQ(gamesEnded(), 1);
    EXPECT_FALSE(game().heldCard());
    EXPECT_FALSE(t.screen.held);
    EXPECT_EQ(game().card(41).place, 41);
    EXPECT_EQ(t.screen.card(41, CardKind::Book).left, kGrid.columnLeft[2]);
    EXPECT_EQ(gri().laid, 27);
    EXPECT_EQ(gri().errors, 1);
}

TEST_F(Board, APressOnACardThatCannotMoveFallsThrough) {
    // At start-up every book card lies fixed on its place.
    const auto before = t.screen.card(45, CardKind::Book);
    t.drop(45, 600, 100);
    EXPECT_EQ(t.screen.card(45, CardKind::Book).left, before.left);
    EXPECT_NE(t.screen["Panel_Check"].colour, (Rgb{208, 219, 104}));
    EXPECT_FALSE(game().heldCard());
    // Nor can a card of the board out of view be pressed.
    t.startBooks();
    onPage(kHebrewPage); // refused: the Greek game pins its board
    EXPECT_TRUE(t.screen["Panel24"].visible);
    EXPECT_EQ(t.program.activePage(), kGreekPage);
}

TEST_F(Board, NoCardMovesDuringADealEvenWhileTheOtherBoardRuns) {
    // A tab change is not refused during a deal: the Greek game starts to run while
    // the Hebrew page is shown, and a Hebrew deal can begin.
    t.clock.after(0, [&] { game().startBooksPressed(); });
    t.clock.after(100, [&] { onPage(kHebrewPage); });
    t.clock.runFor(3000);
    ASSERT_TRUE(gri().running);
    ASSERT_EQ(t.program.activePage(), kHebrewPage);
    game().setMixing(Mixing::Stacked); // stacked: dealt in book order
    bool moved = true;
    t.clock.after(0, [&] { game().startBooksPressed(); });
    t.clock.after(300, [&] {
        // Card 1 is dealt already, the deal still runs.
        game().cardPressed(1, CardKind::Book);
        game().drop(1, CardKind::Book, {3, 11});
        moved = game().card(1).place != 0 || game().heldCard();
    });
    t.clock.runFor(3000);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(heb().running);
    EXPECT_FALSE(game().placeTaken(1));
}

TEST_F(Board, ACardHeldAsThePageTurnsToTheOtherRunningBoardGoesBack) {
    // Both boards run: the Greek game is started, the Hebrew one while the Greek
    // deal was still under way, and the Greek page chosen during the Hebrew deal.
    t.clock.after(0, [&] { game().startBooksPressed(); });
    t.clock.after(100, [&] { onPage(kHebrewPage); });
    t.clock.runFor(3000);
    t.clock.after(0, [&] { game().startBooksPressed(); });
    t.clock.after(100, [&] { onPage(kGreekPage); });
    t.clock.runFor(3000);
    ASSERT_TRUE(heb().running && gri().running);
    ASSERT_EQ(t.program.activePage(), kGreekPage);
    t.press(48);
    ASSERT_TRUE(t.holds(48));
    const CardState dealt = game().card(48);
    // Any tab now shows the Hebrew board, which pins its page first.
    onPage(kExercisePage);
    ASSERT_EQ(t.program.activePage(), kHebrewPage);
    EXPECT_FALSE(t.holds(48));
    EXPECT_FALSE(game().heldCard());
    EXPECT_EQ(t.screen.said.back(), "zurückgelegt");
    // The hidden card's widget lets go where it is: nothing is laid on the Hebrew
    // board's places, nor on the Greek one's.
    t.run([&] { game().drop(48, CardKind::Book, {267, 87}); });
    EXPECT_FALSE(game().placeTaken(9));
    EXPECT_EQ(game().card(48).place, 0);
    EXPECT_EQ(game().card(48).left, dealt.left);
    EXPECT_EQ(heb().laid, 0);
    EXPECT_EQ(gri().laid, 0);
}

// --- The immediate check -----------------------------------------------------------------

TEST_F(Board, RightAndWrongLayingsCountErrorsAndPraiseAtOnceAfterAWrongOne) {
    game().setMixing(Mixing::Stacked); // stacked: a card dropped into the deal area stays
    t.startBooks();
    t.dropOnPlace(45, 46); // wrong
    EXPECT_EQ(gri().errors, 1);
    EXPECT_FALSE(game().card(45).correct);
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(t.screen["Panel_Check"].mark, Mark::Cross); // not by its colour alone
    EXPECT_EQ(t.sound.played.back(), Sound::Wrong);
    t.dropOnPlace(40, 40); // right: the praise comes at once after a wrong laying
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{116, 200, 32}));
    EXPECT_EQ(t.screen["Panel_Check"].mark, Mark::Tick);
    EXPECT_EQ(t.sound.played.back(), Sound::Praise);
    EXPECT_EQ(game().rightStreak(), 0);
    // Back onto its own place, the wrong card is refused and judged again.
    t.dropOnPlace(45, 46);
    EXPECT_EQ(gri().errors, 2);
    // A card dropped at left 370 is judged against no place.
    t.drop(41, 370, 100);
    EXPECT_EQ(gri().errors, 3);
    // Beyond the judged area nothing is judged.
    t.drop(42, 450, 100);
    EXPECT_EQ(gri().errors, 3);
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{216, 219, 104}));
    EXPECT_EQ(t.screen["Panel_Check"].mark, Mark::None);
}

TEST_F(Board, RepeatedWrongLayingsWarnMoreStrongly) {
    t.startBooks();
    // The same wrong card dropped again and again is judged wrong every time.
    std::vector<Sound> sounds;
    std::vector<int> limits{game().warnAfter()};
    for (int i = 0; i < 300; ++i) {
        if (!t.screen.card(41, CardKind::Book).visible)
            t.clock.runFor(timings::kBlinkMs); // out of reach while the blink hides it
        t.dropOnPlace(41, 50);
        sounds.push_back(t.sound.played.back());
        if (sounds.back() == Sound::Warning)
            limits.push_back(game().warnAfter()); // drawn anew at every strong warning
    }
    EXPECT_EQ(std::vector<Sound>(sounds.begin(), sounds.begin() + 3),
              (std::vector{Sound::Wrong, Sound::Wrong, Sound::Warning}));
    // Each limit lets that many plain warnings pass before the strong one.
    std::vector<Sound> expected;
    for (std::size_t k = 0; k + 1 < limits.size(); ++k) {
        expected.insert(expected.end(), static_cast<std::size_t>(limits[k]), Sound::Wrong);
        expected.push_back(Sound::Warning);
    }
    ASSERT_LE(expected.size(), sounds.size());
    EXPECT_EQ(std::vector<Sound>(sounds.begin(), sounds.begin() + std::ptrdiff_t(expected.size())),
              expected);
    // The drawn limits are 1, 2 or 3, and each of them comes up.
    EXPECT_EQ(limits.front(), 2);
    EXPECT_EQ(std::set<int>(limits.begin() + 1, limits.end()), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(gri().errors, 300);
}

TEST_F(Board, ThePraiseComesOnTheRightLayingAfterItsLimit) {
    t.startBooks();
    auto praises = [&] {
        return std::count(t.sound.played.begin(), t.sound.played.end(), Sound::Praise);
    };
    int book = 40;
    // At start-up the limit is 2 to 4, after each praise 4 to 10.
    for (const auto& [round, low, high] : {std::tuple{0, 2, 4}, std::tuple{1, 4, 10}}) {
        const int limit = game().praiseAfter();
        EXPECT_GE(limit, low);
        EXPECT_LE(limit, high);
        for (int i = 0; i < limit; ++i, ++book)
            t.dropOnPlace(book, book);
        EXPECT_EQ(praises(), round) << "after " << limit << " right layings";
        t.dropOnPlace(book, book);
        ++book;
        EXPECT_EQ(praises(), round + 1);
        EXPECT_EQ(t.sound.played.back(), Sound::Praise);
        EXPECT_EQ(game().rightStreak(), 0);
    }
    EXPECT_EQ(gri().errors, 0);
}

TEST_F(Board, WithoutTheBoardSoundTheCheckIsSilentButStillCounts) {
    t.program.sound().boardSwitchPressed();
    t.startBooks();
    const auto soundsBefore = t.sound.played.size();
    const auto timeBefore = t.clock.now();
    t.dropOnPlace(41, 50);
    t.dropOnPlace(40, 40);
    EXPECT_EQ(t.sound.played.size(), soundsBefore);
    EXPECT_EQ(t.clock.now(), timeBefore); // no pause either
    EXPECT_EQ(gri().errors, 1);
    EXPECT_EQ(game().wrongStreak(), 0);
}

TEST_F(Board, APressDuringTheWarningPauseIsHandledAndTheCheckThenFinishes) {
    t.startBooks();
    t.clock.after(0, [&] {
        game().cardPressed(45, CardKind::Book);
        game().drop(45, CardKind::Book, {kGrid.columnLeft[2], kGrid.rowTop[4]}); // place 50: wrong
    });
    bool redDuringPause = true;
    t.clock.after(50, [&] {
        game().cardPressed(40, CardKind::Book);
        game().drop(40, CardKind::Book, {kGrid.columnLeft[1], kGrid.rowTop[1]}); // its place
        redDuringPause = t.screen["Panel_Check"].colour == Rgb{255, 0, 0};
    });
    t.clock.runFor(1000);
    EXPECT_FALSE(redDuringPause);
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(gri().errors, 1);
    EXPECT_EQ(gri().laid, 2);
    EXPECT_EQ(game().rightStreak(), game().praiseAfter() + 2);
}

TEST_F(Board, AWrongBookCardBlinksOneTickInTen) {
    t.startBooks();
    t.dropOnPlace(45, 46);
    const int ticksBefore = t.clock.ticks(board::timer::kBlink);
    std::vector<int> hidden; // the blink ticks after the laying on which the card was hidden
    for (int tick = 1; tick <= 20; ++tick) {
        t.clock.runFor(timings::kBlinkMs);
        ASSERT_EQ(t.clock.ticks(board::timer::kBlink) - ticksBefore, tick);
        if (!t.screen.card(45, CardKind::Book).visible)
            hidden.push_back(tick);
        EXPECT_TRUE(t.screen.card(40, CardKind::Book).visible);
    }
    EXPECT_EQ(hidden, (std::vector<int>{10, 20}));
}

TEST_F(Board, AHeldBlinkingCardStaysShownAndKeepsTheBlinkInStep) {
    t.startBooks();
    t.dropOnPlace(45, 46); // wrong: it blinks
    const int firstTick = t.clock.ticks(board::timer::kBlink);
    while (game().card(45).blinkCount < 7)
        t.clock.runFor(timings::kBlinkMs);
    ASSERT_TRUE(t.screen.card(45, CardKind::Book).visible);

    // Picked up again and held across the tick that would hide it, then laid back
    // onto the same wrong place.
    bool hiddenWhileHeld = false;
    int skippedHideTick = 0;
    t.press(45);
    ASSERT_TRUE(t.holds(45));
    for (int tick = 0; tick < 6; ++tick) {
        t.clock.runFor(timings::kBlinkMs);
        hiddenWhileHeld |= !t.screen.card(45, CardKind::Book).visible;
        if (game().card(45).blinkCount == 0 && skippedHideTick == 0)
            skippedHideTick = t.clock.ticks(board::timer::kBlink);
    }
    t.run([&] { game().drop(45, CardKind::Book, {kGrid.columnLeft[1], kGrid.rowTop[3]}); });
    EXPECT_FALSE(hiddenWhileHeld);
    EXPECT_GT(skippedHideTick, firstTick);
    EXPECT_EQ(gri().errors, 2);

    // The next hidden tick comes a whole blink period after the one the hand kept.
    while (t.screen.card(45, CardKind::Book).visible)
        t.clock.runFor(timings::kBlinkMs);
    EXPECT_EQ(t.clock.ticks(board::timer::kBlink) - skippedHideTick, 10);
    t.clock.runFor(timings::kBlinkMs);
    EXPECT_TRUE(t.screen.card(45, CardKind::Book).visible);
}

TEST_F(Board, InAWriterGameAWriterCardIsRightOnItsGroup) {
    onPage(kHebrewPage);
    t.startWriters();
    t.dropOnPlace(12, 11, CardKind::Writer);
    EXPECT_EQ(heb().errors, 0);
    t.dropOnPlace(24, 12, CardKind::Writer);
    EXPECT_EQ(heb().errors, 1);
    t.dropOnPlace(1, 2, CardKind::Writer);
    EXPECT_EQ(heb().errors, 2);
    EXPECT_FALSE(t.clock.isEnabled(board::timer::kBlink)); // a writer game does not blink
}

// --- Whole games ------------------------------------------------------------------------------

struct WholeGame : Board {
    // Lays every card of the section onto its own place, a second apart.
    void playPerfectly(int first, int last, CardKind kind = CardKind::Book) {
        for (int n = first; n <= last; ++n) {
            t.clock.runFor(1000);
            t.dropOnPlace(n, n, kind);
        }
    }
};

TEST_F(WholeGame, ThePerfectGreekGameEndsWithTheFanfareAndARating) {
    t.startBooks();
    playPerfectly(40, 66);
    EXPECT_FALSE(gri().running);
    EXPECT_EQ(gri().laid, 27);
    EXPECT_EQ(gri().errors, 0);
    EXPECT_EQ(gamesEnded(), 1);
    EXPECT_EQ(gri().bonusPoints, 38);
    EXPECT_EQ(t.screen["Panel_BonusPunkte"].caption, "38");
    EXPECT_TRUE(t.screen["Panel_Bewertung_gri"].visible);
    // About half a minute less the credit of 12: far better than 220.
    EXPECT_EQ(t.screen["Panel_Bewertung_gri"].caption, " absolute Spitze");
    EXPECT_EQ(std::count(t.sound.played.begin(), t.sound.played.end(), Sound::Fanfare), 2);
    EXPECT_EQ(t.screen["Button_StartBuchnamen"].caption, "Start Bücher");
    EXPECT_TRUE(t.screen["Button_StartSchreibernamen"].enabled);
    EXPECT_FALSE(t.screen["Label5"].visible);
    // Later presses on the finished board's cards end nothing.
    t.dropOnPlace(40, 40);
    EXPECT_EQ(gamesEnded(), 1);
}

TEST_F(WholeGame, TheDealtCardsAreInPlayFromTheEndOfTheDealToTheEndOfTheGame) {
    auto inPlay = [&](CardKind kind) {
        int n = 0;
        for (int book = 40; book <= 66; ++book)
            n += t.screen.card(book, kind).inPlay;
        return n;
    };
    int duringTheDeal = -1;
    t.clock.at(100, [&] { duringTheDeal = inPlay(CardKind::Book); });
    t.startBooks();
    EXPECT_EQ(duringTheDeal, 0);
    EXPECT_EQ(inPlay(CardKind::Book), 27);
    EXPECT_EQ(inPlay(CardKind::Writer), 0);
    playPerfectly(40, 66);
    EXPECT_EQ(inPlay(CardKind::Book), 0);
    // Still answered when pressed with the pointer.
    EXPECT_TRUE(t.screen.card(40, CardKind::Book).movable);
    t.startWriters();
    EXPECT_EQ(inPlay(CardKind::Writer), 27);
    EXPECT_EQ(inPlay(CardKind::Book), 0);
    t.run([&] { game().startWritersPressed(); }); // "Stop"
    EXPECT_EQ(inPlay(CardKind::Writer), 0);
}

TEST_F(WholeGame, AGameWithErrorsIsRatedByThemAndItsClockStopsAtItsEnd) {
    game().setStopTime(true);
    t.program.sound().boardSwitchPressed(); // no sound, no pauses: the drops take no time
    t.startBooks();
    t.drop(40, 69, 200); // loose on the place half: wrong
    t.drop(40, 69, 250); // and again
    t.clock.runFor(100'000);
    for (int n = 40; n <= 66; ++n)
        t.dropOnPlace(n, n);
    ASSERT_FALSE(gri().running);
    EXPECT_EQ(gri().errors, 2);
    EXPECT_EQ(gri().helpCount, 0);
    EXPECT_EQ(t.screen["Panel_Fehler_Cnt"].caption, "2");
    // 100 s less the credit of 12 is 88, less 88 div 27 for "Zeit stoppen" is 85;
    // two errors cost 2.7 × 6 = 16.2, rounded 16: S = 195 × 27 × 2.7 / 102 = 139.4.
    // (Two help uses instead would cost 11 and score 147, a band higher.)
    EXPECT_EQ(t.screen["Panel_Bewertung_gri"].caption, "   ziemlich gut");
    // The clock stopped at the last laying and stands still after the fanfare.
    EXPECT_FALSE(t.clock.isEnabled(board::timer::kGreekClock));
    t.clock.runFor(5000);
    EXPECT_EQ(gri().minutes, 1);
    EXPECT_EQ(gri().seconds, 40);
    EXPECT_EQ(t.screen["Label_Minuten"].caption, "01");
    EXPECT_EQ(t.screen["Label_Sekunden"].caption, "40");
    // The next game counts from 0:00.
    t.startBooks();
    EXPECT_EQ(gri().minutes, 0);
    EXPECT_EQ(gri().seconds, 0);
    t.clock.runFor(1000);
    EXPECT_EQ(gri().minutes, 0);
    EXPECT_EQ(gri().seconds, 1);
    EXPECT_EQ(t.screen["Label_Minuten"].caption, "00");
    EXPECT_EQ(t.screen["Label_Sekunden"].caption, "01");
}

TEST_F(WholeGame, CheckedAtTheEndWrongCardsCountAsErrors) {
    onPage(kHebrewPage);
    game().setCheckMode(CheckMode::AtEnd);
    t.startBooks();
    // 1 and 2 swapped, 3 loose: three errors, none of them judged during the game.
    t.dropOnPlace(1, 2);
    t.dropOnPlace(2, 1);
    t.drop(3, 69, 200);
    playPerfectly(4, 39);
    EXPECT_EQ(heb().errors, 3);
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(gamesEnded(), 1);
    EXPECT_EQ(std::count(t.sound.played.begin(), t.sound.played.end(), Sound::Wrong), 0);
    EXPECT_FALSE(t.clock.isEnabled(board::timer::kBlink));
}

TEST_F(WholeGame, AWriterGameCheckedAtTheEndJudgesTheWriterCards) {
    game().setCheckMode(CheckMode::AtEnd);
    t.startWriters();
    t.dropOnPlace(43, 66, CardKind::Writer); // Johannes on Johannes' place: right
    t.dropOnPlace(66, 43, CardKind::Writer);
    t.dropOnPlace(40, 41, CardKind::Writer); // Matthäus on Markus: wrong
    t.dropOnPlace(41, 40, CardKind::Writer);
    for (int n = 42; n <= 65; ++n)
        if (n != 43)
            t.dropOnPlace(n, n, CardKind::Writer);
    EXPECT_EQ(gri().errors, 2);
    EXPECT_EQ(t.screen["Panel_Check"].colour, (Rgb{255, 0, 0}));
}

TEST_F(WholeGame, TheBonusPoolShrinksByAQuarterPerRatedGame) {
    onPage(kHebrewPage);
    game().setRating(false); // scored all the same
    std::vector<int> pools;
    for (int i = 0; i < 14; ++i) {
        t.startBooks();
        playPerfectly(1, 39);
        pools.push_back(heb().bonusPoints);
    }
    EXPECT_EQ(pools, (std::vector<int>{60, 45, 34, 26, 20, 15, 12, 9, 7, 6, 5, 4, 3, 3}));
    EXPECT_FALSE(t.screen["Panel_Bewertung_heb"].visible);
    EXPECT_EQ(gri().bonusPoints, 50);
}

} // namespace
} // namespace mavu
