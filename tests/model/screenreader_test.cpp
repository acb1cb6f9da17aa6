// What the model tells a screen reader, on the virtual clock: the check's verdict,
// what lies on the places, the clock as a time, the masked books of an exercise,
// and which changes are announced.
#include "catalogue/model/catalogue.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace mavu {
namespace {

using test::TestProgram;
constexpr auto kGrid = BoardGame::kGrid;

std::string placeLabel(int place) {
    return (place < 10 ? "Label_0" : "Label_") + std::to_string(place);
}

struct ScreenReader : ::testing::Test {
    ScreenReader() { t.start(); }

    BoardGame& game() { return t.program.board(); }
    const std::string& value(const std::string& widget) { return t.screen[widget].accessibleValue; }
    long announced(const std::string& widget) {
        return std::count(t.screen.announced.begin(), t.screen.announced.end(), widget);
    }

    TestProgram t;
};

TEST_F(ScreenReader, TheCheckSaysItsVerdictAndAnnouncesEachOne) {
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
    t.startBooks();
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
    t.dropOnPlace(40, 40);
    EXPECT_EQ(value("Panel_Check"), "richtig");
    EXPECT_EQ(announced("Panel_Check"), 1);
    t.dropOnPlace(42, 41);
    EXPECT_EQ(value("Panel_Check"), "falsch");
    EXPECT_EQ(announced("Panel_Check"), 2);
    // A drop in the deal area is not judged, and not announced.
    t.drop(43, 500, 100);
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
    EXPECT_EQ(announced("Panel_Check"), 2);
    t.run([&] { game().Button_StartBuchnamenClick(); }); // stop
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
}

TEST_F(ScreenReader, APlaceTellsWhatLiesOnItButNotWhatBelongsThereDuringAGame) {
    // Before any game every book card lies on its own place.
    EXPECT_EQ(value("Label_01"), "Genesis");
    EXPECT_EQ(value("Label_40"), "Matthäus");
    t.startBooks();
    for (int p = 40; p <= 66; ++p)
        EXPECT_EQ(value(placeLabel(p)), "frei") << p;
    EXPECT_EQ(value("Label_01"), "Genesis"); // the other board keeps its own
    t.dropOnPlace(41, 40);
    EXPECT_EQ(value("Label_40"), "Markus");
    t.dropOnPlace(41, 42); // moved on: the first place is free again
    EXPECT_EQ(value("Label_40"), "frei");
    EXPECT_EQ(value("Label_42"), "Markus");
    t.drop(41, 500, 100); // back to the deal area
    EXPECT_EQ(value("Label_42"), "frei");
    // Stopped, the tooltips tell the books for free, and so do the places.
    t.run([&] { game().Button_StartBuchnamenClick(); });
    EXPECT_EQ(value("Label_40"), "Matthäus");
    EXPECT_EQ(value("Label_42"), "Lukas");
}

TEST_F(ScreenReader, AWriterGameIsLaidOnTheBookCards) {
    t.program.PageControl1Change(kHebrewPage);
    t.run([&] { game().Button_StartSchreibernamenClick(); });
    EXPECT_EQ(value("Label_01"), "Genesis");
    t.dropOnPlace(1, 1, CardKind::Writer);
    EXPECT_EQ(value("Label_01"), "Genesis, Schreiber: Moses*");
    EXPECT_EQ(spokenCardName(44, CardKind::Writer), "Schreiber: Lukas*");
    EXPECT_EQ(spokenCardName(2, CardKind::Book), "Exodos");
}

TEST_F(ScreenReader, AFinishedGameIsRatedAnnouncedAndShowsEveryPlacesBook) {
    t.startBooks();
    t.dropOnPlace(41, 40); // one wrong, the rest right
    t.dropOnPlace(40, 41);
    for (int n = 42; n <= 66; ++n)
        t.dropOnPlace(n, n);
    t.clock.runFor(2000); // the fanfare's pauses
    ASSERT_EQ(game().ratings(), 1);
    EXPECT_EQ(announced("Panel_Bewertung_gri"), 1);
    EXPECT_EQ(value("Label_40"), "Matthäus");
    EXPECT_EQ(value("Label_41"), "Markus");
}

TEST_F(ScreenReader, TheClockReadsAsATime) {
    EXPECT_EQ(value("Panel_Uhr"), "0:00");
    game().CheckBox_stoppenClick(true);
    t.startBooks();
    t.clock.runFor(83 * 1000);
    const SectionState& s = t.program.section(kGreekPage);
    ASSERT_EQ(s.Minutes, 1);
    EXPECT_EQ(value("Panel_Uhr"), "1:" + t.screen["Label_Sekunden"].caption);
    t.run([&] { game().Button_StartBuchnamenClick(); }); // stop
    EXPECT_EQ(value("Panel_Uhr"), "0:00");
}

TEST_F(ScreenReader, EveryRefusedTabChangeAnnouncesTheNotice) {
    t.startBooks();
    t.program.PageControl1Change(kExercisePage);
    t.program.PageControl1Change(kHebrewPage);
    EXPECT_EQ(announced("Panel24"), 2);
    t.program.PageControl1Change(kGreekPage); // the game's own board: no notice
    EXPECT_EQ(announced("Panel24"), 2);
}

TEST_F(ScreenReader, MaskedBooksReadAsMaskedAndTheWarningIsAnnounced) {
    ExerciseRun& ex = t.program.exercise();
    t.program.PageControl1Change(kExercisePage);
    ex.RadioButton4Click(); // harder: more masks
    t.run([&] { ex.Button_Uebung1Click(); });
    // Whenever a run book is masked it reads as masked, and only then: through the
    // tasks, their timeouts and the pauses that reveal the run.
    int masked = 0;
    for (int step = 0; step < 200; ++step) {
        for (int k = 1; k <= 5; ++k) {
            const std::string panel = "Panel_Buch" + std::to_string(k);
            const bool shownMasked = t.screen[panel].caption == "***";
            masked += shownMasked;
            EXPECT_EQ(value(panel), shownMasked ? "verdeckt" : "") << panel << " " << step;
        }
        t.clock.runFor(2500);
    }
    EXPECT_GT(masked, 0);

    // The third wrong click of a task warns "Bitte nicht raten!".
    t.run([&] { ex.Button_Uebung1Click(); });
    const int wrong = ex.generator().lastAnswerSlot == 1 ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
        t.run([&] { ex.Panel_Buch3_1Click(wrong); });
        t.clock.runFor(1000);
    }
    EXPECT_EQ(announced("Panel19"), 1);
}

} // namespace
} // namespace mavu
