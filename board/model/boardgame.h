// The ordering game on its two boards, as its course runs: a start deals the cards,
// a card is picked up and dropped, the drop rules lay it, the immediate check judges
// it and a wrong book card blinks, and the last laid card ends the game with its
// rating. The drop rules and the rating are pure functions of their own; the option
// controls below the boards keep their choices in their own class.
#pragma once

#include "board/model/boardoptions.h"
#include "board/model/cardscreen.h"
#include "board/model/geometry.h"
#include "board/model/sectionstate.h"
#include "platform/model/pacedpause.h"
#include "platform/model/platform.h"
#include "sound/model/soundeffects.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavu {

// A card as a screen reader names it: "Genesis", "Schreiber: Moses*".
std::string spokenCardName(int book, CardKind kind);
// A place as a screen reader names it: "Platz 12".
std::string spokenPlaceName(int place);

class BoardGame {
public:
    // `showBackground` shows the window's background picture, as every start press
    // does in a window of normal size.
    BoardGame(Platform platform, CardScreen& cardScreen, PacedPause& pause, SoundEffects& sound,
              std::function<void()> showBackground);
    // Its timers call back into it: it stays where it was made.
    BoardGame(const BoardGame&) = delete;
    BoardGame& operator=(const BoardGame&) = delete;

    // The page the main tab strip shows from now on: a board's, or another. A card in
    // the hand of a board no longer shown goes back.
    void pageShown(int page);

    // Start-up, in the main window's creation order.
    void bindCards();    // all 132 cards hidden, the place tooltips off
    void resetStreaks(); // after the generator is seeded
    void resetOptions(); // the option controls and both boards' choices
    void layAllBooks();  // every book card on its own place

    // Handlers.
    void startBooksPressed();
    void startWritersPressed();
    // A press on a card, by the pointer or by a key: a movable card of the running
    // game is picked up and held until it is dropped or put back. Nothing waits for
    // that: the clocks, the blink and every other input go on meanwhile.
    void cardPressed(int book, CardKind kind);
    // The held card let go with its top-left at `at`, in board pixels (negative off
    // the board): the drop rules place it, count it and judge it.
    void drop(int book, CardKind kind, board::Point at);
    // The held card goes back where it was; nothing counts.
    void putBack();
    void hebrewClockTick() { clockTick(board::kHebrew); }
    void greekClockTick() { clockTick(board::kGreek); }
    void blinkTick();
    // The program's start-up stops what ran from creation on, and a change of page
    // the blink, which belongs to the board left behind.
    void stopBlink();
    void stopClocks();
    void stopHebrewClock();
    void setMixing(Mixing mixing);
    void setStopTime(bool checked);
    void setRating(bool checked);
    void setCheckMode(CheckMode mode);

    void layBooksOnPlaces(int first, int last);
    // Shows the active board's counters and puts its stored option choices back on
    // the shared controls, each change acting as the user's own click would.
    void showActiveBoard();

    // A board's state, by its section or its page.
    SectionState& state(const board::SectionInfo& s) { return state(s.page); }
    const SectionState& state(int page) const {
        return page == board::kHebrew.page ? m_heb : m_gri;
    }
    SectionState& state(int page) { return page == board::kHebrew.page ? m_heb : m_gri; }
    const CardState& card(int book) const { return m_cards[static_cast<std::size_t>(book)]; }
    bool placeTaken(int place) const { return m_placeTaken[static_cast<std::size_t>(place)]; }
    bool writerMode() const { return m_writerMode; }
    bool canPickUp(int book, CardKind kind) const;
    // The card in the hand: picked up, not yet dropped or put back.
    struct HeldCard {
        int book = 0;
        CardKind kind = CardKind::Book;
        int fromLeft = 0; // where it lay when it was picked up
        int fromTop = 0;
        int fromPlace = 0;
        int bookBefore = 0; // the current book before the pick-up, again after a put back
    };
    const std::optional<HeldCard>& heldCard() const { return m_held; }
    bool dealLock() const { return m_dealLock; }
    int currentBook() const { return m_currentBook; }
    // Run by every press of "Start Bücher" that is accepted: the tooltips' reset.
    void setHintReset(std::function<void()> reset) { m_hintReset = std::move(reset); }
    void setCurrentBook(int book) { m_currentBook = book; }
    const board::OptionControls& options() const { return m_options.shown(); }
    std::uint8_t rightStreak() const { return m_rightStreak; }
    std::uint8_t praiseAfter() const { return m_praiseAfter; }
    std::uint8_t wrongStreak() const { return m_wrongStreak; }
    std::uint8_t warnAfter() const { return m_warnAfter; }

private:
    // The board whose page is shown (see sectionOfPage for the other pages).
    const board::SectionInfo& active() const { return board::sectionOfPage(m_page); }
    bool boardInView() const { return m_page <= board::kGreek.page; }
    // The cards the last game started was played with: its book or its writer cards.
    CardKind gameCards() const { return m_writerMode ? CardKind::Writer : CardKind::Book; }
    void startPressed(bool books);
    void startGame(const board::SectionInfo& s, bool books);
    void stopGame(const board::SectionInfo& s, bool books);
    void dealCards(const board::SectionInfo& s, bool books);
    void hideWriterCards(int first, int last);
    void hideSectionCards(const board::SectionInfo& s, CardKind kind);
    Timer& clock(const board::SectionInfo& s) {
        return s.page == board::kHebrew.page ? *m_hebrewClock : *m_greekClock;
    }
    void clockTick(const board::SectionInfo& s);
    void showClock(std::uint16_t seconds, std::uint16_t minutes);
    void pickUp(int book, CardKind kind);
    // Takes the card out of the hand without laying it: it lies where it was.
    void putBackQuietly();
    // The drop rules for the card of book n let go at `at`.
    void layCard(int n, CardKind kind, board::Point at);
    // Where the held card of book n may go with the place cursor.
    CardScreen::HoldTargets holdTargets(int n, CardKind kind) const;
    void judge(const board::SectionInfo& s, int book);
    void finishGame(const board::SectionInfo& s);
    void checkAtEnd(const board::SectionInfo& s);
    void rateGame(const board::SectionInfo& s);
    std::uint8_t takeBonusCredit(SectionState& board);
    // The check lamp as a new check mode leaves it.
    void showCheckMode(CheckMode mode);
    void showCounters(const SectionState& board);
    void setCheckColour(Rgb colour);
    // What a screen reader reads on the places: during a game what lies on them,
    // else the book that belongs there, as the free tooltip shows it then.
    void showPlaces(const board::SectionInfo& s, bool inGame);
    void showPlace(int place, bool inGame);
    // What lies on a place, as a screen reader reads it.
    std::string placeText(int place, bool inGame) const;
    void restoreStartButtons();
    void showCard(int book, CardKind kind, bool shown);
    void setMovable(int book, CardKind kind, bool movable);

    Platform m_platform;
    CardScreen& m_cardScreen;
    PacedPause& m_pause;
    SoundEffects& m_sound;
    int m_page = board::kGreek.page; // the main tab strip's page; it opens on the Greek board
    std::function<void()> m_showBackground;
    std::function<void()> m_hintReset;
    std::unique_ptr<Timer> m_hebrewClock;
    std::unique_ptr<Timer> m_greekClock;
    std::unique_ptr<Timer> m_blink;

    SectionState m_heb;           // Section_heb
    SectionState m_gri;           // Section_gri
    PerBook<CardState> m_cards{}; // by book 1..66
    PerBook<bool> m_placeTaken{}; // by place 1..66
    // What the cards' widgets were last told, by kind and book.
    std::array<PerBook<bool>, 2> m_shown{};
    std::array<PerBook<bool>, 2> m_movable{};
    board::BoardOptions m_options;

    bool m_writerMode = false;      // WriterMode
    bool m_dealLock = false;        // DealLock
    int m_currentBook = 40;         // CurrentBook
    std::uint8_t m_rightStreak = 0; // RightStreak
    std::uint8_t m_praiseAfter = 2; // PraiseAfter
    std::uint8_t m_wrongStreak = 0; // WrongStreak
    std::uint8_t m_warnAfter = 2;   // WarnAfter

    // The card the player holds right now. The blink leaves it shown.
    std::optional<HeldCard> m_held;
};

} // namespace mavu
