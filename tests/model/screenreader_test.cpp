// What the model tells a screen reader, on the virtual clock: the check's verdict,
// what lies on the places, the clock as a time, the masked books of an exercise,
// which notices are announced, and what is said in words as it happens.
#include "catalogue/model/catalogue.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace mavu {
namespace {

using test::TestProgram;
constexpr auto kGrid = board::kGrid;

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
    // What was said since the last call.
    std::vector<std::string> said() { return std::exchange(t.screen.said, {}); }
    using Said = std::vector<std::string>;

    TestProgram t;
};

TEST_F(ScreenReader, TheCheckShowsItsVerdictAndEachOneIsSaid) {
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
    t.startBooks();
    EXPECT_EQ(said(), Said{"27 Karten ausgeteilt"}); // once the deal is done
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
    t.dropOnPlace(40, 40);
    EXPECT_EQ(value("Panel_Check"), "richtig");
    EXPECT_EQ(said(), Said{"richtig"});
    t.dropOnPlace(42, 41);
    EXPECT_EQ(value("Panel_Check"), "falsch");
    EXPECT_EQ(said(), Said{"falsch, Fehler: 1"}); // with the counter it raised
    // A drop in the deal area is not judged, and nothing is said.
    t.drop(43, 500, 100);
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
    EXPECT_EQ(said(), Said{});
    // A taken place refuses the card.
    t.dropOnPlace(44, 40);
    EXPECT_EQ(said(), Said{"Platz belegt"});
    t.run([&] { game().startBooksPressed(); }); // stop
    EXPECT_EQ(value("Panel_Check"), "nicht geprüft");
    EXPECT_EQ(announced("Panel_Check"), 0); // said, not announced as a control
}

TEST_F(ScreenReader, AHeldCardSaysWhereTheCursorIs) {
    t.startBooks();
    t.dropOnPlace(41, 41);
    said();
    t.press(40);
    t.putBack();
    const CardScreen::HoldTargets& keys = t.screen.offered;
    EXPECT_EQ(keys.pickedUp, "Matthäus aufgenommen");
    ASSERT_EQ(keys.placeNames.size(), keys.places.size());
    ASSERT_EQ(keys.placeNames.size(), 27u);
    EXPECT_EQ(keys.placeNames[0], "Platz 40, frei");
    EXPECT_EQ(keys.placeNames[1], "Platz 41, Markus");
    EXPECT_EQ(keys.placeNames[26], "Platz 66, frei");
    EXPECT_EQ(keys.dealAreaName, "Ablage");
    // Put back, nothing counts, and the player hears so.
    EXPECT_EQ(said(), Said{"zurückgelegt"});

    // In a writer game the places hold their book cards.
    t.run([&] { game().startBooksPressed(); }); // stop
    t.program.pageChosen(kHebrewPage);
    t.run([&] { game().startWritersPressed(); });
    t.press(11, CardKind::Writer);
    t.dropOnOffered(0);
    EXPECT_EQ(t.screen.offered.pickedUp, "Schreiber: Jeremia* aufgenommen");
    EXPECT_EQ(t.screen.offered.placeNames[0], "Platz 1, Genesis");
    t.press(1, CardKind::Writer);
    t.putBack();
    EXPECT_EQ(t.screen.offered.placeNames[0], "Platz 1, Genesis, Schreiber: Jeremia*");
}

TEST_F(ScreenReader, APlaceTellsWhatLiesOnItButNotWhatBelongsThereDuringAGame) {
    // Before any game every book card lies on its own place, read as it is printed.
    EXPECT_EQ(value("Label_01"), "Genesis");
    EXPECT_EQ(value("Label_02"), "Exodus");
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
    t.run([&] { game().startBooksPressed(); });
    EXPECT_EQ(value("Label_40"), "Matthäus");
    EXPECT_EQ(value("Label_42"), "Lukas");
}

TEST_F(ScreenReader, AWriterGameIsLaidOnTheBookCards) {
    t.program.pageChosen(kHebrewPage);
    t.run([&] { game().startWritersPressed(); });
    EXPECT_EQ(value("Label_01"), "Genesis");
    EXPECT_EQ(value("Label_02"), "Exodus");
    t.dropOnPlace(1, 1, CardKind::Writer);
    EXPECT_EQ(value("Label_01"), "Genesis, Schreiber: Moses*");
}

TEST(SpokenCardName, IsTheCardsPrintedText) {
    const struct {
        int book;
        CardKind kind;
        const char* spoken;
    } cases[] = {
        {2, CardKind::Book, "Exodus"}, // the table says "Exodos"
        {52, CardKind::Book, "1.Thessalon."},
        {11, CardKind::Writer, "Schreiber: Jeremia*"}, // apart from "Jeremia" of book 24
        {24, CardKind::Writer, "Schreiber: Jeremia"},
        {20, CardKind::Writer, "Schreiber: Salomo, Agur"},
        {44, CardKind::Writer, "Schreiber: Lukas *"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenCardName(c.book, c.kind), c.spoken) << c.book;
}

TEST_F(ScreenReader, AFinishedGameIsRatedSaidAndShowsEveryPlacesBook) {
    t.startBooks();
    t.dropOnPlace(41, 40); // two wrong, the rest right
    t.dropOnPlace(40, 41);
    for (int n = 42; n <= 66; ++n)
        t.dropOnPlace(n, n);
    t.clock.runFor(2000); // the fanfare's pauses
    ASSERT_EQ(t.screen.saidStartingWith("Spiel beendet"), 1);
    // The end is said with the counters and the rating as the board shows them.
    std::string rating = t.screen["Panel_Bewertung_gri"].caption;
    rating.erase(0, rating.find_first_not_of(' '));
    ASSERT_FALSE(rating.empty());
    EXPECT_EQ(said().back(), "Spiel beendet: 27 Karten gelegt, Fehler: 2, Bewertung: " + rating);
    EXPECT_EQ(value("Label_40"), "Matthäus");
    EXPECT_EQ(value("Label_41"), "Markus");
}

TEST_F(ScreenReader, AFinishedGameWithTheClockSaysItsTime) {
    game().setStopTime(true);
    game().setRating(false);
    t.startBooks();
    t.clock.runFor(75 * 1000);
    for (int n = 40; n <= 66; ++n)
        t.dropOnPlace(n, n);
    t.clock.runFor(2000);
    const std::string shown =
        t.screen["Label_Minuten"].caption.substr(1) + ":" + t.screen["Label_Sekunden"].caption;
    EXPECT_EQ(said().back(), "Spiel beendet: 27 Karten gelegt, Fehler: 0, Zeit: " + shown);
}

TEST_F(ScreenReader, TheClockReadsAsATime) {
    EXPECT_EQ(value("Panel_Uhr"), "0:00");
    game().setStopTime(true);
    t.startBooks();
    t.clock.runFor(83 * 1000);
    const SectionState& s = t.program.section(kGreekPage);
    ASSERT_EQ(s.minutes, 1);
    EXPECT_EQ(value("Panel_Uhr"), "1:" + t.screen["Label_Sekunden"].caption);
    t.run([&] { game().startBooksPressed(); }); // stop
    EXPECT_EQ(value("Panel_Uhr"), "0:00");
}

TEST_F(ScreenReader, EveryRefusedTabChangeAnnouncesTheNotice) {
    t.startBooks();
    t.program.pageChosen(kExercisePage);
    t.program.pageChosen(kHebrewPage);
    EXPECT_EQ(announced("Panel24"), 2);
    t.program.pageChosen(kGreekPage); // the game's own board: no notice
    EXPECT_EQ(announced("Panel24"), 2);
}

TEST_F(ScreenReader, MaskedBooksReadAsMaskedAndTheWarningIsAnnounced) {
    ExerciseRun& ex = t.program.exercise();
    t.program.pageChosen(kExercisePage);
    ex.harderChosen(); // harder: more masks
    t.run([&] { ex.startPressed(); });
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
    t.run([&] { ex.startPressed(); });
    const int wrong = ex.task().answerSlot == 1 ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
        t.run([&] { ex.offerChosen(wrong); });
        t.clock.runFor(1000);
    }
    EXPECT_EQ(announced("Panel19"), 1);
}

TEST_F(ScreenReader, EachTaskItsAnswersAndTheBlocksResultAreSaid) {
    ExerciseRun& ex = t.program.exercise();
    t.program.pageChosen(kExercisePage);
    ex.tenTasksChosen(); // ten tasks
    said();
    t.run([&] { ex.startPressed(); });
    // The run as it is shown, the gap and the masked books named.
    auto spokenRun = [&] {
        std::string run;
        for (int k = 1; k <= 5; ++k) {
            const std::string shown = t.screen["Panel_Buch" + std::to_string(k)].caption;
            run += (k > 1 ? ", " : "") + (k == 3 ? "Lücke" : shown == "***" ? "verdeckt" : shown);
        }
        return run;
    };
    EXPECT_EQ(said(), Said{"Aufgabe 1: " + spokenRun()});

    auto gap = [&] { return std::string(bookName(ex.task().run[3])); };
    const int wrong = ex.task().answerSlot == 1 ? 2 : 1;
    t.run([&] { ex.offerChosen(wrong); });
    EXPECT_EQ(said(), Said{"falsch, Fehler: 1"});
    const std::string first = gap();
    // Chosen right, the next task follows the pause.
    t.run([&] { ex.offerChosen(ex.task().answerSlot); });
    EXPECT_EQ(said(), (Said{"richtig: " + first, "Aufgabe 2: " + spokenRun()}));

    // Left alone, a task runs out of time and its book fills the gap.
    const std::string second = gap();
    t.clock.runFor(20 * 1000);
    EXPECT_EQ(said().at(0), "Zeit abgelaufen: " + second + ", Fehler: 2");

    // The last task's end says the block's result as the result display shows it.
    for (int task = 3; task <= 10; ++task) {
        t.run([&] { ex.offerChosen(ex.task().answerSlot); });
        t.clock.runFor(5000);
    }
    t.clock.runFor(5000);
    ASSERT_FALSE(ex.blockRunning());
    EXPECT_EQ(t.screen.said.back(), "Übung beendet: Fehler: 2, Durchschnittszeit: " +
                                        t.screen["Label_Uebung_Ergebniszeit"].caption);
}

} // namespace
} // namespace mavu
