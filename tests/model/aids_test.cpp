// The learning aids on the virtual clock: the help button, the place tooltips and
// their counting, the tab rules, the board pictures, and the book list.
#include "app/model/programcontrols.h"
#include "platform/model/timings.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace mavu {
namespace {

using test::TestProgram;

struct Aids : ::testing::Test {
    Aids() { t.start(); }
    BoardGame& game() { return t.program.board(); }
    LearningAids& aids() { return t.program.aids(); }
    BookList& list() { return t.program.bookList(); }
    const SectionState& heb() { return t.program.section(kHebrewPage); }
    const SectionState& gri() { return t.program.section(kGreekPage); }
    // The user picks a tab: the strip shows it before the change handler runs.
    void select(int page) {
        t.screen.setCurrentPage(program::control::kMainTabs, page);
        t.program.pageChosen(page);
    }
    // The pointer comes onto a place label and stays there.
    void rest(int place, int ms = timings::kHintRestMs) {
        aids().placeHovered(place);
        t.clock.runFor(ms);
    }
    // The book list opened by the help button: `inside` runs while it is open.
    void help(std::function<void()> inside = {}) {
        t.screen.modalScripts["TForm2"] = [this, inside] {
            if (inside)
                inside();
            list().returnPressed();
        };
        t.run([&] { t.program.helpPressed(); });
    }
    TestProgram t;
};

TEST_F(Aids, HelpUsesCountOnlyDuringAGameAndOncePerPress) {
    help();
    EXPECT_EQ(gri().helpCount, 0);
    EXPECT_EQ(t.screen["Panel_Hilfe_Cnt"].caption, "0"); // the display still updates
    t.program.pageChosen(kHebrewPage);
    t.startBooks();
    for (int i = 0; i < 3; ++i)
        help([&] { t.clock.runFor(5000); }); // the clock goes on while the list is open
    EXPECT_EQ(heb().helpCount, 3);
    EXPECT_EQ(t.screen["Panel_Hilfe_Cnt"].caption, "3");
    EXPECT_EQ(heb().seconds + 60 * heb().minutes, 15);
    EXPECT_FALSE(t.program.listOpen());
    EXPECT_TRUE(t.screen.mainWindowEnabled);
}

TEST_F(Aids, ANewGameShowsItsOwnHelpCountFromItsStart) {
    t.program.pageChosen(kHebrewPage);
    t.startBooks();
    help();
    help();
    EXPECT_EQ(t.screen["Panel_Hilfe_Cnt"].caption, "2");
    t.run([&] { game().startBooksPressed(); });          // stop
    EXPECT_EQ(t.screen["Panel_Hilfe_Cnt"].caption, "2"); // the last game's count stays
    t.startWriters();
    EXPECT_EQ(heb().helpCount, 0);
    EXPECT_EQ(t.screen["Panel_Hilfe_Cnt"].caption, "0");
}

class Pinning : public Aids, public ::testing::WithParamInterface<int> {};

TEST_P(Pinning, ARunningGamePinsItsBoardUntilTheNoticeGoes) {
    const int board = GetParam();
    const int otherBoard = board == kHebrewPage ? kGreekPage : kHebrewPage;
    select(board);
    t.startBooks();
    for (const int page : {int{kInformationPage}, otherBoard}) {
        select(page);
        EXPECT_EQ(t.program.activePage(), board) << page;
        EXPECT_EQ(t.screen["PageControl1"].page, board) << page;
        EXPECT_TRUE(t.screen["Panel24"].visible) << page;
        help();
        EXPECT_FALSE(t.screen["Panel24"].visible);
    }
    select(kExercisePage);
    t.program.stopNoticeClicked();
    EXPECT_FALSE(t.screen["Panel24"].visible);
    select(kExercisePage);
    t.run([&] { game().startBooksPressed(); }); // stop
    EXPECT_FALSE(t.screen["Panel24"].visible);
    select(kExercisePage);
    EXPECT_EQ(t.program.activePage(), kExercisePage);
    EXPECT_TRUE(t.screen["Panel21"].visible);
    select(kInformationPage);
    EXPECT_TRUE(t.screen["Panel18"].visible);
    EXPECT_EQ(t.screen.stacking().back(), "Panel18"); // the panel in front is the tab's
}

std::string boardName(int page) {
    return page == kHebrewPage ? "HebrewBoard" : "GreekBoard";
}

INSTANTIATE_TEST_SUITE_P(Boards, Pinning, ::testing::Values(kHebrewPage, kGreekPage),
                         [](const auto& info) { return boardName(info.param); });

// --- The place tooltips -------------------------------------------------------------------

struct Path {
    const char* what;
    // "start" "writers" "rest N" "brief N" "move N" "stay MS" "leave" "off" "on", and
    // "count N" to check the count on the way
    std::vector<std::string> steps;
    int counted; // at the end
};

void PrintTo(const Path& p, std::ostream* os) {
    *os << p.what << ":";
    for (const std::string& step : p.steps)
        *os << " " << step << ";";
    *os << " counts " << p.counted;
}

class Tooltips : public Aids, public ::testing::WithParamInterface<Path> {};

TEST_P(Tooltips, CountOncePerPlaceBetweenResets) {
    for (const std::string& step : GetParam().steps) {
        const int n =
            step.find(' ') == std::string::npos ? 0 : std::stoi(step.substr(step.find(' ')));
        if (step == "start")
            t.startBooks();
        else if (step == "writers")
            t.startWriters();
        else if (step.starts_with("rest"))
            rest(n);
        else if (step.starts_with("brief"))
            rest(n, 500);
        else if (step.starts_with("move"))
            aids().placeHovered(n);
        else if (step.starts_with("stay"))
            t.clock.runFor(n);
        else if (step.starts_with("count"))
            EXPECT_EQ(gri().helpCount, n) << "at " << t.clock.now() << " ms";
        else if (step == "leave")
            aids().placeLeft();
        else if (step == "off" || step == "on")
            aids().setHintsAllowed(step == "on");
    }
    EXPECT_EQ(gri().helpCount, GetParam().counted);
}

const Path kPaths[] = {
    {"RestOnFive", {"start", "rest 45"}, 1},
    {"RestAgainAfterAnother", {"start", "rest 45", "rest 46", "rest 45"}, 2},
    {"LeaveEarlyAndComeBack", {"start", "brief 45", "leave", "rest 45"}, 0},
    // The rest counts from coming onto the label the pointer stays on.
    {"MovingOnRestartsTheRest",
     {"start", "move 45", "stay 600", "move 46", "stay 600", "count 0", "stay 600"},
     1},
    {"HintOffAndOn", {"start", "rest 45", "off", "on", "rest 46", "rest 45"}, 3},
    {"HintOff", {"start", "off", "rest 45", "rest 46"}, 0},
    {"MarkedBeforeAWriterGame", {"rest 45", "writers", "rest 46", "rest 45"}, 1},
    {"MarkedBeforeABookGame", {"rest 45", "start", "rest 46", "rest 45"}, 2},
    {"NoGameNoCount", {"rest 45", "rest 46"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Paths, Tooltips, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Aids, TooltipsComeOnWithThePointerAndGoWithTheSwitch) {
    EXPECT_FALSE(t.screen["Label_45"].toolTip); // off from the start
    aids().placeHovered(45);
    EXPECT_TRUE(t.screen["Label_45"].toolTip);
    aids().setHintsAllowed(false);
    EXPECT_FALSE(t.screen["Label_45"].toolTip);
    aids().placeHovered(46);
    EXPECT_FALSE(t.screen["Label_46"].toolTip);
    aids().setHintsAllowed(true);
    EXPECT_FALSE(t.screen["Label_46"].toolTip); // back at the next motion only
    aids().placeHovered(46);
    EXPECT_TRUE(t.screen["Label_46"].toolTip);
}

// --- The board pictures ---------------------------------------------------------------------

TEST_F(Aids, PictureClicksToggleAndRecolourTheGreekBoard) {
    aids().hebrewFrameClicked();
    EXPECT_FALSE(t.screen["Image_94"].visible);
    EXPECT_FALSE(t.screen["Image_BG91"].visible); // shown at start on day 2
    aids().hebrewSurroundClicked();
    EXPECT_TRUE(t.screen["Image_BG91"].visible);
    aids().greekPlacesPictureClicked();
    EXPECT_FALSE(t.screen["Image_95"].visible);
    EXPECT_EQ(t.screen["Label94"].textColour, (Rgb{0, 0, 128}));
    EXPECT_EQ(t.screen["Label99"].textColour, (Rgb{0, 0, 255}));
    EXPECT_EQ(t.screen["Label_66"].textColour, (Rgb{0, 0, 128}));
    aids().greekFrameClicked();
    EXPECT_TRUE(t.screen["Image_95"].visible);
    EXPECT_FALSE(t.screen["Image_BG92"].visible);
    EXPECT_EQ(t.screen["Label98"].textColour, (Rgb{255, 251, 240}));
    EXPECT_EQ(t.screen["Label_40"].textColour, (Rgb{192, 192, 192}));
    EXPECT_FALSE(t.screen["Label_39"].textColour.has_value()); // the Hebrew labels stay
}

// --- The book list ----------------------------------------------------------------------------

TEST(BookListTexts, EntriesAndLines) {
    EXPECT_EQ(BookList::listEntry(1), " 01   Genesis");
    EXPECT_EQ(BookList::listEntry(40), " 40   Matthäus");
    EXPECT_EQ(BookList::bookLine(1), " Genesis erstellt von Moses*");
    EXPECT_EQ(BookList::bookLine(2), " Exodos geschrieben von Moses");
    EXPECT_EQ(BookList::bookLine(40), " Matthäus geschrieben von Matthäus");
}

TEST_F(Aids, TheListOpensAtTheLastPickedUpBookBesideTheMainWindow) {
    help([&] {
        EXPECT_EQ(t.bookListScreen.lists["ListBox1"].size(), 66u);
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 40);
        EXPECT_EQ(t.bookListScreen.upDowns["UpDown1"], 40);
        EXPECT_EQ(t.screen["Memo1"].caption, " Matthäus geschrieben von Matthäus");
        EXPECT_EQ(t.screen["TForm2"].position, std::make_pair(425, 80));
        EXPECT_TRUE(t.program.listOpen());
    });
    t.program.pageChosen(kHebrewPage);
    help([&] { EXPECT_EQ(t.screen["Memo1"].caption, " Genesis erstellt von Moses*"); });
    EXPECT_EQ(t.screen.modalOpenings["TForm2"], 2);
}

struct Opening {
    const char* what;
    int page;
    int currentBook; // the card last picked up
    int opensAt;
    const char* line;
};

void PrintTo(const Opening& o, std::ostream* os) {
    *os << o.what << ": book " << o.currentBook << " on page " << o.page << " opens at "
        << o.opensAt;
}

class ListOpening : public Aids, public ::testing::WithParamInterface<Opening> {};

TEST_P(ListOpening, StaysWithinTheBoardInView) {
    const Opening& o = GetParam();
    game().setCurrentBook(o.currentBook);
    t.program.pageChosen(o.page);
    EXPECT_EQ(game().currentBook(), o.opensAt);
    help([&] {
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], o.opensAt);
        EXPECT_EQ(t.screen["Memo1"].caption, o.line);
    });
}

const Opening kOpenings[] = {
    {"MaleachiStaysOnTheHebrewBoard", kHebrewPage, 39, 39, " Maleachi geschrieben von Maleachi"},
    {"MatthaeusGoesToGenesisOnTheHebrewBoard", kHebrewPage, 40, 1, " Genesis erstellt von Moses*"},
    {"MatthaeusStaysOnTheGreekBoard", kGreekPage, 40, 40, " Matthäus geschrieben von Matthäus"},
    {"MaleachiGoesToMatthaeusOnTheGreekBoard", kGreekPage, 39, 40,
     " Matthäus geschrieben von Matthäus"},
};

INSTANTIATE_TEST_SUITE_P(Books, ListOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Aids, ListClicksAndTheUpDownMoveTogetherWithinTheList) {
    help([&] {
        list().entryChosen(2);
        EXPECT_EQ(t.screen["Memo1"].caption, " Exodos geschrieben von Moses");
        list().upDownStepped(false);
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 3);
        list().entryChosen(1);
        list().upDownStepped(true); // up at book 1 stays
        EXPECT_EQ(list().upDown(), 1);
        EXPECT_EQ(list().selected(), 1);
        list().entryChosen(66);
        list().upDownStepped(false); // down at book 66 stays
        EXPECT_EQ(list().upDown(), 66);
        EXPECT_EQ(list().selected(), 66);
    });
}

TEST_F(Aids, TheTickerStepsABookEveryBeatAndStopsAtTheEnd) {
    help([&] {
        list().tickerPressed();
        EXPECT_EQ(t.screen["TickerStart"].caption, "Stop");
        EXPECT_EQ(t.screen["Memo1"].caption, "");
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 1);
        t.clock.runFor(timings::kListTickerMs);
        EXPECT_EQ(t.screen["Memo1"].caption, " Exodos geschrieben von Moses");
        t.clock.runFor(timings::kListTickerMs);
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 3);
        list().entryChosen(30); // goes on from there
        t.clock.runFor(timings::kListTickerMs);
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 31);
        t.clock.runFor(100 * timings::kListTickerMs);
        EXPECT_FALSE(list().tickerRunning()); // at the end of the list
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 66);
        EXPECT_EQ(t.screen["TickerStart"].caption, "Sequenz");
        // An arrow stops a run; the up-down goes on from its own position.
        list().tickerPressed();
        t.clock.runFor(3 * timings::kListTickerMs);
        list().upDownStepped(false);
        EXPECT_FALSE(list().tickerRunning());
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 31);
        // Another run from book 1 counts afresh and walks the whole list: book 66
        // shows at its 65th beat, and the run has stopped there by the next.
        list().tickerPressed();
        t.clock.runFor(65 * timings::kListTickerMs);
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 66);
        EXPECT_EQ(t.screen["Memo1"].caption, " Offenbarung geschrieben von Johannes");
        t.clock.runFor(timings::kListTickerMs);
        EXPECT_FALSE(list().tickerRunning());
        EXPECT_EQ(t.screen["TickerStart"].caption, "Sequenz");
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 66);
        EXPECT_EQ(t.screen["Memo1"].caption, " Offenbarung geschrieben von Johannes");
        list().tickerPressed(); // left running when the window closes
    });
    EXPECT_TRUE(list().tickerRunning());
    help([&] {
        EXPECT_FALSE(list().tickerRunning()); // the next opening stops it
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 40);
    });
}

TEST_F(Aids, ATickerLeftRunningGoesOnUnseenAndTheClosedWindowStaysAsItWas) {
    help([&] {
        list().tickerPressed();
        t.clock.runFor(2 * timings::kListTickerMs);
    });
    const int selected = t.bookListScreen.selected["ListBox1"];
    const std::string line = t.screen["Memo1"].caption;
    EXPECT_EQ(selected, 3);
    t.clock.runFor(3 * timings::kListTickerMs);
    EXPECT_TRUE(list().tickerRunning());
    EXPECT_EQ(list().selected(), 6);
    // Nothing in the closed window moves: no entry is selected, no line written.
    EXPECT_EQ(t.bookListScreen.selected["ListBox1"], selected);
    EXPECT_EQ(t.screen["Memo1"].caption, line);
    // The run comes to its end unseen, and the next opening shows it stopped.
    t.clock.runFor(70 * timings::kListTickerMs);
    EXPECT_FALSE(list().tickerRunning());
    EXPECT_EQ(t.screen["TickerStart"].caption, "Stop");
    help([&] {
        EXPECT_EQ(t.screen["TickerStart"].caption, "Sequenz");
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 40);
        EXPECT_EQ(t.screen["Memo1"].caption, " Matthäus geschrieben von Matthäus");
    });
}

// A run ends after 66 beats, wherever the user took the selection meanwhile, and
// counts its beats on while the window is closed.
class TickerRun : public Aids, public ::testing::WithParamInterface<bool> {};

TEST_P(TickerRun, EndsAfterSixtySixBeatsWhereverTheUserTookIt) {
    const bool closedMidway = GetParam();
    const auto lastBeats = [&] {
        t.clock.runFor(55 * timings::kListTickerMs);
        EXPECT_TRUE(list().tickerRunning());
        EXPECT_EQ(list().selected(), 56);
        t.clock.runFor(timings::kListTickerMs);
        EXPECT_FALSE(list().tickerRunning());
        EXPECT_EQ(list().selected(), 57);
    };
    help([&] {
        list().tickerPressed();
        t.clock.runFor(10 * timings::kListTickerMs);
        list().entryChosen(1); // back to the top, ten beats into the run
        if (closedMidway)
            return;
        lastBeats();
        EXPECT_EQ(t.screen["TickerStart"].caption, "Sequenz");
        EXPECT_EQ(t.bookListScreen.selected["ListBox1"], 57);
        EXPECT_EQ(t.screen["Memo1"].caption, BookList::bookLine(57));
    });
    if (closedMidway)
        lastBeats();
}

INSTANTIATE_TEST_SUITE_P(Window, TickerRun, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ClosedMidway" : "Open"; });

} // namespace
} // namespace mavu
