// The information tab's reading pages: their places at start-up and the choice of
// a page.
#include "reference/model/referencecontrols.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mavu {
namespace {

using test::TestProgram;

// The reading page panel lying in front of the other three.
std::string frontPanel(const test::RecordingScreen& screen) {
    // The stacking list runs from back to front, so the search goes backwards and the first panel
    // met is the front one. Names of other controls are skipped; with no panel in the list the
    // result is empty.
    const auto& order = screen.stacking();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (const reference::control::ReadingPage& page : reference::control::kReadingPages)
            if (*it == page.panel.objectName())
                return *it;
    return {};
}

TEST(ReadingPages, StartUpShowsTheBiblePageWithEveryTextInPlace) {
    TestProgram t;
    t.start();
    auto& s = t.screen;
    for (const reference::control::ReadingPage& page : reference::control::kReadingPages) {
        const std::string panel(page.panel.objectName()), text(page.text.objectName());
        EXPECT_EQ(s[panel].position, std::make_pair(1, 74)) << panel;
        EXPECT_EQ(s[text].position, std::make_pair(7, 35)) << text;
        EXPECT_EQ(s[text].size, std::make_pair(845, 425)) << text;
    }
    EXPECT_EQ(s["PageControl2"].page, 0);
    EXPECT_EQ(frontPanel(s), "Panel_Bibelstruktur");
    EXPECT_TRUE(s.focused.empty()) << "start-up takes the focus nowhere";
}

// The information tab has to be chosen first, since a page choice made while a board is shown is
// ignored.
TEST(ReadingPages, ChoosingAPageOnTheInformationTabBringsItsTextForward) {
    TestProgram t;
    t.start();
    t.program.pageChosen(kInformationPage);
    auto& s = t.screen;
    // Page 0 is in front from the start, so it comes last: by then another page covers it, and
    // bringing it forward is a real change.
    for (int page : {3, 1, 2, 0}) {
        t.program.readingPageChosen(page);
        const reference::control::ReadingPage& p =
            reference::control::kReadingPages[static_cast<std::size_t>(page)];
        EXPECT_EQ(frontPanel(s), p.panel.objectName()) << page;
        EXPECT_EQ(s.focused, p.text.objectName()) << page;
        EXPECT_EQ(t.program.readingPages().selected(), page);
    }
}

// Page 3 differs from the page selected at start-up, so a choice that took effect would show in
// the stacking, the focus or the selection.
TEST(ReadingPages, AChoiceWhileABoardIsShownChangesNothing) {
    for (int board : {kHebrewPage, kGreekPage}) {
        // A new program for each board, so that nothing from the first round can carry over into
        // the second.
        TestProgram t;
        t.start();
        t.program.pageChosen(board);
        // A copy, not a reference: it has to keep the order from before the choice for the
        // comparison below.
        const std::vector<std::string> before = t.screen.stacking();
        t.program.readingPageChosen(3);
        EXPECT_EQ(t.screen.stacking(), before) << board;
        EXPECT_EQ(frontPanel(t.screen), "Panel_Bibelstruktur") << board;
        EXPECT_TRUE(t.screen.focused.empty()) << board;
        EXPECT_EQ(t.program.readingPages().selected(), 0) << board;
    }
}

} // namespace
} // namespace mavu
