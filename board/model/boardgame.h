// The ordering game on its two boards: the cards and places, dealing, dropping,
// the immediate check, the blink, the end of a game with its score and rating,
// and the option controls below the boards.
#pragma once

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

// Book card and writer card of a book share one record.
struct CardState {
    std::int32_t homeLeft = 0; // where the last deal put the card
    std::int32_t homeTop = 0;
    std::int32_t left = 0; // where it lies now; negative after a drop off the board
    std::int32_t top = 0;
    std::int32_t place = 0;      // the place it lies on, 0 for none
    std::uint8_t blinkCard = 0;  // the book card that blinks while this one is wrong
    std::uint8_t blinkCount = 0; // blink ticks, 0..9 between ticks
    bool correct = true;         // false: judged wrong by the immediate check
};

// The shared option controls as the user left them; the game reads them, as it
// reads the buttons themselves, at the moment it needs them.
struct OptionControls {
    Mixing mixing = Mixing::SideBySide;           // RadioButton_Mi1, RadioButton_Mi2
    bool stopTime = false;                        // CheckBox_stoppen "Zeit stoppen"
    bool rating = true;                           // CheckBox_bewerten "mit Bewertung"
    CheckMode checkMode = CheckMode::Immediately; // RadioButton_SofortCheck, RadioButton_EndeCheck
};

// The rating of a finished game.
struct Score {
    std::int64_t adjustedTime = 0; // T after the credit and the option adjustments
    std::int64_t penalty = 0;      // D
    std::int64_t score = 0;        // S
    std::string_view text;
};

// A card as a screen reader names it: "Genesis", "Schreiber: Moses*".
std::string spokenCardName(int book, CardKind kind);

class BoardGame {
public:
    // `page` is the main tab strip's page; `showBackground` shows the window's
    // background picture, as every start press does in a window of normal size.
    BoardGame(Platform platform, PacedPause& pause, SoundEffects& sound, const int& page,
              std::function<void()> showBackground);
    // Its timers call back into it: it stays where it was made.
    BoardGame(const BoardGame&) = delete;
    BoardGame& operator=(const BoardGame&) = delete;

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
    void drop(int book, CardKind kind, Screen::Point at);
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

    // The score of a game with these counts, time and options; pure.
    static Score rate(const board::SectionInfo& s, std::int64_t seconds, std::int64_t credit,
                      int errors, int helpCount, int laid, bool stopTime, bool stacked,
                      bool writerGame);
    static std::string_view ratingText(std::int64_t score);

    SectionState& state(const board::SectionInfo& s) { return s.page == 0 ? m_heb : m_gri; }
    const SectionState& state(int page) const { return page == 0 ? m_heb : m_gri; }
    SectionState& state(int page) { return page == 0 ? m_heb : m_gri; }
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
    const OptionControls& options() const { return m_options; }
    int ratings() const { return m_ratings; }
    int gamesStarted() const { return m_gamesStarted; }
    std::uint8_t rightStreak() const { return m_rightStreak; }
    std::uint8_t praiseAfter() const { return m_praiseAfter; }
    std::uint8_t wrongStreak() const { return m_wrongStreak; }
    std::uint8_t warnAfter() const { return m_warnAfter; }

    static constexpr board::Grid kGrid = board::makeGrid();

private:
    const board::SectionInfo& active() const { return board::sectionOfPage(m_page); }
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
    void layCard(int n, CardKind kind, Screen::Point at);
    // Where the held card of book n may go with the place cursor.
    Screen::HoldTargets holdTargets(int n, CardKind kind) const;
    void judge(const board::SectionInfo& s, int book);
    void finishGame(const board::SectionInfo& s);
    void checkAtEnd(const board::SectionInfo& s);
    void rateGame(const board::SectionInfo& s);
    std::uint8_t takeBonusCredit(SectionState& board);
    void setOptionsEnabled(bool enabled);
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
    PacedPause& m_pause;
    SoundEffects& m_sound;
    const int& m_page;
    std::function<void()> m_showBackground;
    std::function<void()> m_hintReset;
    std::unique_ptr<Timer> m_hebrewClock;
    std::unique_ptr<Timer> m_greekClock;
    std::unique_ptr<Timer> m_blink;

    SectionState m_heb;                  // Section_heb
    SectionState m_gri;                  // Section_gri
    std::array<CardState, 67> m_cards{}; // Cards, by book 1..66
    std::array<bool, 67> m_placeTaken{}; // PlaceTaken, by place 1..66
    // What the cards' widgets were last told, by kind and book.
    std::array<std::array<bool, 67>, 2> m_shown{};
    std::array<std::array<bool, 67>, 2> m_movable{};
    OptionControls m_options;

    bool m_writerMode = false;      // WriterMode
    bool m_dealLock = false;        // DealLock
    int m_currentBook = 40;         // CurrentBook
    std::uint8_t m_rightStreak = 0; // RightStreak
    std::uint8_t m_praiseAfter = 2; // PraiseAfter
    std::uint8_t m_wrongStreak = 0; // WrongStreak
    std::uint8_t m_warnAfter = 2;   // WarnAfter
    int m_gamesStarted = 0;
    int m_ratings = 0; // games rated so far, for the tests' bookkeeping

    // The card the player holds right now. The blink leaves it shown.
    std::optional<HeldCard> m_held;
};

} // namespace mavu
