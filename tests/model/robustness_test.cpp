// Long streams of random input on the virtual clock: presses, cards held across
// other input and dropped anywhere (off the board too), with the place cursor or
// put back, start and stop, tab changes, option and sound clicks, many of them
// arriving inside paced pauses. After every event the game's bookkeeping must
// hold. MAVU_STRESS_EVENTS sets the length of the stream.
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mavu {
namespace {

using test::TestProgram;

long streamLength() {
    const char* n = std::getenv("MAVU_STRESS_EVENTS");
    return n ? std::atol(n) : 20000;
}

class Stream {
public:
    explicit Stream(unsigned seed) : m_rng(seed) { t.start(); }

    void run(long events) {
        m_left = events;
        scheduleNext();
        while (m_left > 0 && !::testing::Test::HasFailure())
            t.clock.runFor(60'000);
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_rng); }
    BoardGame& game() { return t.program.board(); }

    void scheduleNext() {
        if (m_left-- <= 0)
            return;
        // Mostly soon after the last one, so that many land inside pauses.
        const int r = pick(10);
        const int delay = r < 4 ? between(0, 40) : r < 8 ? between(41, 600) : between(601, 5000);
        t.clock.after(delay, [this] {
            scheduleNext();
            // Deep nesting of pauses would only grow the stack; wait a little instead.
            if (t.clock.depth() < 40)
                act();
            check();
        });
    }

    void act() {
        const int r = pick(100);
        if (r < 5) {
            note("start books");
            game().startBooksPressed();
        } else if (r < 8) {
            note("start writers");
            game().startWritersPressed();
        } else if (r < 70) {
            if (game().heldCard() && pick(3) != 0)
                letGo();
            else
                press();
        } else if (r < 78) {
            const int page = pick(4);
            note("page " + std::to_string(page));
            t.program.pageChosen(page);
        } else if (r < 84) {
            exercise();
        } else if (r < 90) {
            option();
        } else if (r < 93) {
            aid();
        } else if (r < 96) {
            note("sound switch");
            t.program.sound().boardSwitchPressed();
        } else {
            note("frame click");
            t.program.clientAreaClicked();
        }
        note("  done at depth " + std::to_string(t.clock.depth()));
    }

    // The last events, for the message of a failure.
    void note(std::string what) {
        m_log.push_back(std::to_string(t.clock.now()) + " " + what);
        if (m_log.size() > 40)
            m_log.pop_front();
    }
    std::string log() const {
        std::string all;
        for (const std::string& line : m_log)
            all += line + "\n";
        return all;
    }

    void press() {
        const int page = t.program.activePage();
        const auto& s = board::sectionOfPage(page);
        const int book = pick(8) == 0 ? between(1, 66) : between(s.first, s.last);
        const CardKind kind = pick(3) == 0 ? CardKind::Writer : CardKind::Book;
        note("press " + std::to_string(book) + (kind == CardKind::Book ? " book" : " writer"));
        game().cardPressed(book, kind);
    }

    // The held card let go: dragged to a point, dropped with the place cursor, or put back.
    void letGo() {
        const int book = game().heldCard()->book;
        const CardKind kind = game().heldCard()->kind;
        const auto& grid = board::kGrid;
        const CardScreen::HoldTargets& targets = t.screen.offered;
        board::Point at;
        switch (pick(6)) {
        case 0: // exactly onto a place of the board
            at = {grid.columnLeft[between(1, 3)], grid.rowTop[between(1, 13)]};
            break;
        case 1: { // onto its own place
            const board::Cell c = board::cellOfPlace(book);
            at = {grid.columnLeft[c.column], grid.rowTop[c.row]};
            break;
        }
        case 2: // with the place cursor onto a place, or into the deal area
            at = pick(4) == 0 ? targets.dealArea
                              : targets.places.at(static_cast<std::size_t>(
                                    between(0, static_cast<int>(targets.places.size()) - 1)));
            break;
        case 3:
            note("put back");
            game().putBack();
            return;
        default: // anywhere, off the board too
            at = {between(-300, 1000), between(-300, 800)};
        }
        note("drop " + std::to_string(book) + " at " + std::to_string(at.x) + "," +
             std::to_string(at.y));
        game().drop(book, kind, at);
    }

    // The help button (the list opens and closes at once), the place tooltips and
    // the board pictures.
    void aid() {
        LearningAids& aids = t.program.aids();
        const int which = pick(5);
        note("aid " + std::to_string(which));
        switch (which) {
        case 0:
            t.program.helpPressed();
            break;
        case 1:
            aids.placeHovered(between(1, 66));
            break;
        case 2:
            aids.placeLeft();
            break;
        case 3:
            aids.setHintsAllowed(pick(2) == 0);
            break;
        default:
            pick(2) == 0 ? aids.greekFrameClicked() : aids.hebrewFrameClicked();
        }
    }

    // The exercise tab: Start/Stop, offers, its options.
    void exercise() {
        ExerciseRun& ex = t.program.exercise();
        const int which = pick(10);
        note("exercise " + std::to_string(which));
        if (which == 0)
            ex.startPressed();
        else if (which < 7)
            offer(between(1, 7));
        else if (which == 7)
            pick(2) == 0 ? ex.tenTasksChosen() : ex.twentyTasksChosen();
        else if (which == 8)
            pick(2) == 0 ? ex.normalChosen() : ex.harderChosen();
        else if (pick(4) == 0)
            ex.setTimeLimit(kTimeLimits[static_cast<std::size_t>(between(0, 4))]);
        else
            ex.setStopWatchShown(pick(2) == 0);
    }

    // An offer says its verdict first, before any pause lets other input in: the
    // line said next is its own, if it says one at all.
    void offer(int slot) {
        const std::size_t at = t.screen.said.size();
        m_offerLines.insert(at);
        t.program.exercise().offerChosen(slot);
        if (t.screen.said.size() == at)
            m_offerLines.erase(at);
    }

    void option() {
        const bool on = pick(2) == 0;
        const int which = pick(6);
        note("option " + std::to_string(which) + (on ? " on" : " off"));
        switch (which) {
        case 0:
            game().setMixing(on ? Mixing::Stacked : Mixing::SideBySide);
            break;
        case 1:
            game().setMixing(on ? Mixing::SideBySide : Mixing::Stacked);
            break;
        case 2:
            game().setStopTime(on);
            break;
        case 3:
            game().setRating(on);
            break;
        case 4:
            game().setCheckMode(on ? CheckMode::Immediately : CheckMode::AtEnd);
            break;
        default:
            game().setCheckMode(on ? CheckMode::AtEnd : CheckMode::Immediately);
        }
    }

    void check() {
        ASSERT_GE(game().currentBook(), 1);
        ASSERT_LE(game().currentBook(), 66);
        listen();
        // No game ends that was not dealt, nor any twice.
        ASSERT_LE(m_gamesEnded, m_gamesDealt) << log();
        const ExerciseRun& ex = t.program.exercise();
        const Task& task = t.program.exercise().task();
        if (ex.blockRunning()) {
            ASSERT_LE(task.number, ex.blockLength()) << log();
            ASSERT_LE(ex.completedTasks(), task.number) << log();
            ASSERT_GE(ex.completedTasks(), task.number - 1) << log();
            // Each error of the block counted once, as the player heard it.
            ASSERT_EQ(ex.errorCount(), m_errorsHeardInBlock) << log();
        }
        for (int k = 1; k <= 5; ++k) {
            ASSERT_GE(task.run[static_cast<std::size_t>(k)], 0);
            ASSERT_LE(task.run[static_cast<std::size_t>(k)], 66);
        }
        // A card in the hand is one the screen holds, of a game that runs.
        ASSERT_EQ(game().heldCard().has_value(), t.screen.held.has_value()) << log();
        if (const auto& held = game().heldCard()) {
            ASSERT_EQ(t.screen.held, std::pair(held->book, held->kind)) << log();
            ASSERT_TRUE(game().state(board::sectionOfBook(held->book)).running) << log();
            ASSERT_TRUE(game().canPickUp(held->book, held->kind)) << log();
        }
        if (game().dealLock())
            return; // a deal rewrites its section card by card
        for (const board::SectionInfo* s : {&board::kHebrew, &board::kGreek}) {
            const SectionState& st = game().state(*s);
            ASSERT_GE(st.bonusPoints, 3);
            ASSERT_GE(st.helpCount, 0);
            std::set<int> named;
            int onPlaceHalf = 0;
            for (int n = s->first; n <= s->last; ++n) {
                const CardState& c = game().card(n);
                ASSERT_GE(c.place, 0);
                ASSERT_LE(c.place, 66);
                if (c.place != 0) {
                    ASSERT_GE(c.place, s->first) << "a card on a place of the other board";
                    ASSERT_LE(c.place, s->last);
                    ASSERT_TRUE(named.insert(c.place).second) << "two cards on place " << c.place;
                }
                if (c.left < board::kDealAreaLeft)
                    ++onPlaceHalf;
            }
            for (int p = s->first; p <= s->last; ++p)
                ASSERT_EQ(game().placeTaken(p), named.count(p) == 1) << "place " << p << "\n"
                                                                     << log();
            if (st.running) {
                ASSERT_EQ(st.laid, onPlaceHalf) << log();
            }
        }
    }

    // What a screen reader has heard since the last look: the deals and the ends of
    // games, and the wrong offers and timeouts since the block's first task. A
    // board's wrong laying is said in the same words as a wrong offer; only an
    // offer's own line counts.
    void listen() {
        const std::vector<std::string>& said = t.screen.said;
        for (; m_heard < said.size(); ++m_heard) {
            const std::string_view line = said[m_heard];
            const bool offered = m_offerLines.erase(m_heard) == 1;
            m_gamesDealt += line.ends_with(" Karten ausgeteilt");
            m_gamesEnded += line.starts_with("Spiel beendet");
            if (line.starts_with("Aufgabe 1: "))
                m_errorsHeardInBlock = 0;
            else if (line.starts_with("Zeit abgelaufen: ") ||
                     (offered && line.starts_with("falsch, Fehler: ")))
                ++m_errorsHeardInBlock;
        }
    }

    TestProgram t;
    std::set<std::size_t> m_offerLines; // where an offer's line is said, till it is heard
    std::size_t m_heard = 0;
    int m_gamesDealt = 0;
    int m_gamesEnded = 0;
    int m_errorsHeardInBlock = 0;
    std::deque<std::string> m_log;
    std::mt19937 m_rng;
    long m_left = 0;
};

TEST(Robustness, RandomInputKeepsTheBookkeeping) {
    const long events = streamLength();
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Stream(seed).run(events / 3);
    }
}

} // namespace
} // namespace mavu
