/*
 * Runs a card game on two boards, Hebrew and Greek, in which book or writer cards are laid on
 * numbered places. A start press deals a board's cards and starts its clock; a press then takes a
 * card into the hand, and a drop lays it, judges it if checking is immediate, and ends the game
 * once all are laid. Counters, clock time and bonus points are kept per board, while the card
 * table, the taken places, the hand and the writer mode are shared. Pauses inside dealing and
 * judging can let other input run, so locks and the order of steps matter.
 */
#include "board/model/boardgame.h"

#include "board/model/boardcontrols.h"
#include "board/model/boardtimers.h"
#include "board/model/droprules.h"
#include "board/model/rating.h"
#include "catalogue/model/catalogue.h"
#include "platform/model/digits.h"
#include "platform/model/timings.h"

#include <algorithm>
#include <string>
#include <utility>

namespace mavu {
namespace {

namespace control = board::control;

using board::SectionInfo;

// Colours of the check indicator.
using control::kCheckLampIdle;
constexpr Rgb kCheckGreekBooks{255, 255, 0}; // a Greek book game starts
constexpr Rgb kCheckStopped{128, 128, 128};
constexpr Rgb kCheckPressed{208, 219, 104};
constexpr Rgb kCheckNotJudged{216, 219, 104};
// setCheckColour recognises a verdict by comparing colours, so this one and kCheckWrong must stay
// different from all the other lamp colours. A neutral colour with the same value would show a
// tick or a cross.
constexpr Rgb kCheckRight{116, 200, 32};
constexpr Rgb kCheckWrong{255, 0, 0};

// The check's verdict as a screen reader reads it.
constexpr std::string_view kVerdictRight = "richtig";
constexpr std::string_view kVerdictWrong = "falsch";
constexpr std::string_view kVerdictNone = "nicht geprüft";
constexpr std::string_view kPlaceFree = "frei";
constexpr std::string_view kPlaceTaken = "Platz belegt";
constexpr std::string_view kDealArea = "Ablage";
constexpr std::string_view kPutBack = "zurückgelegt";

constexpr std::string_view kStartBooks = "Start Bücher";
constexpr std::string_view kStartWriters = "Start Schreiber";
constexpr std::string_view kStop = "Stop";

std::string_view startCaption(bool books) {
    return books ? kStartBooks : kStartWriters;
}
ControlId startButton(bool books) {
    return books ? control::kStartBooks : control::kStartWriters;
}

// A text as it is read out: without the blanks that place it on its panel.
std::string_view trimmed(std::string_view text) {
    // An all-blank text has no first non-blank character and comes back empty before any length is
    // worked out. For two blanks, "12" and one blank, first is 2 and the last non-blank is 3, so
    // the length is 3 - 2 + 1 = 2.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A time of the game clock as it is read: "1:23".
std::string clockText(int minutes, int seconds) {
    // Minutes wrap at 100 to agree with the two-digit minute label: minute 101 is read as 1.
    return std::to_string(minutes % 100) + ":" + lastTwoDigits(seconds);
}

} // namespace

std::string spokenCardName(int book, CardKind kind) {
    // As the card shows it, marks and blanks included.
    if (kind == CardKind::Book)
        return std::string(bookCardText(book));
    // The prefix keeps the two kinds apart when placeText names a book card and the writer card
    // lying on it in one breath.
    return "Schreiber: " + std::string(writerCardText(book));
}

std::string spokenPlaceName(int place) {
    return "Platz " + std::to_string(place);
}

// The timer callbacks capture this, so the game must stay at one address for as long as its timers
// can fire.
BoardGame::BoardGame(Platform platform, CardScreen& cardScreen, PacedPause& pause,
                     SoundEffects& sound, std::function<void()> showBackground)
    : m_platform(platform), m_cardScreen(cardScreen), m_pause(pause), m_sound(sound),
      m_showBackground(std::move(showBackground)),
      m_hebrewClock(
          platform.loop.makeTimer(board::timer::kHebrewClock, [this] { hebrewClockTick(); })),
      m_greekClock(
          platform.loop.makeTimer(board::timer::kGreekClock, [this] { greekClockTick(); })),
      m_blink(platform.loop.makeTimer(board::timer::kBlink, [this] { blinkTick(); })),
      m_options(platform.screen) {
    // As the window was laid out: running until the start-up stops them.
    m_hebrewClock->setInterval(timings::kGameClockMs);
    m_greekClock->setInterval(timings::kGameClockMs);
    m_blink->setInterval(timings::kBlinkMs);
    for (Timer* timer : {m_hebrewClock.get(), m_greekClock.get(), m_blink.get()})
        timer->setEnabled(true);
    m_heb.bonusPoints = kHebrewStartBonus;
    m_gri.bonusPoints = kGreekStartBonus;
}

void BoardGame::pageShown(int page) {
    m_page = page;
    // Both boards may run, and the one started first then pins its page: a card of
    // the other must not be laid on the board now in view.
    if (m_held && board::sectionOfBook(m_held->book).page != page)
        putBack();
}

// Goes through showCard rather than straight to the card screen, so that m_shown starts out in
// agreement with what is visible.
void BoardGame::bindCards() {
    for (int n = 1; n <= kBookCount; ++n) {
        showCard(n, CardKind::Book, false);
        showCard(n, CardKind::Writer, false);
    }
}

void BoardGame::resetStreaks() {
    m_rightStreak = 0;
    // r(n) has to yield 0 to n - 1, as the deal relies on too, so this is 2 to 4. judge praises
    // when the streak exceeds it, which from nought is the third to fifth right card.
    m_praiseAfter = static_cast<std::uint8_t>(2 + m_platform.random.r(3));
    m_wrongStreak = 0;
    // The first warning sound comes with the third wrong card, since judge also asks for more than
    // this number.
    m_warnAfter = 2;
}

void BoardGame::resetOptions() {
    m_options.reset(m_heb, m_gri);
    m_heb.bonusPoints = kHebrewStartBonus;
    m_gri.bonusPoints = kGreekStartBonus;
}

void BoardGame::layAllBooks() {
    layBooksOnPlaces(board::kHebrew.first, board::kHebrew.last);
    layBooksOnPlaces(board::kGreek.first, board::kGreek.last);
    // What a screen reader reads before the first game: the books on their places,
    // no verdict, the clock at nought.
    showPlaces(board::kHebrew, false);
    showPlaces(board::kGreek, false);
    m_platform.screen.setAccessibleValue(control::kCheckLamp, kVerdictNone);
    m_platform.screen.setAccessibleValue(control::kClock, "0:00");
}

void BoardGame::layBooksOnPlaces(int first, int last) {
    // The board is told from the first book alone, so a range must begin at its section's first
    // book; one starting in the middle of the Hebrew books would get the Greek row count.
    const int rows = first == 1 ? board::kHebrew.rows : board::kGreek.rows;
    int column = 1, row = 1;
    for (int n = first; n <= last; ++n) {
        showCard(n, CardKind::Book, true);
        m_cardScreen.moveCard(n, CardKind::Book, board::kGrid.columnLeft[column],
                              board::kGrid.rowTop[row]);
        m_cardScreen.raiseCard(n, CardKind::Book);
        // A fixed book card fails canPickUp, so it can lie on its place as the ground of a writer
        // game without being dragged away.
        setMovable(n, CardKind::Book, false);
        // Columns and rows count from 1 and the books fill the grid row by row. Past the last row
        // the count returns to the first, which keeps the index inside the section's rows.
        if (++column > board::kColumns) {
            column = 1;
            if (++row > rows)
                row = 1;
        }
    }
}

// --- Starting, stopping and dealing -------------------------------------------------

void BoardGame::startBooksPressed() {
    startPressed(true);
}
void BoardGame::startWritersPressed() {
    startPressed(false);
}

void BoardGame::startPressed(bool books) {
    Screen& screen = m_platform.screen;
    // The blinking has to end before a stop or a deal hides anything: a later tick would show the
    // book cards of the board again, because blinkTick makes each correct card visible.
    stopBlink();
    screen.setVisible(control::kStopFirstNotice, false);
    screen.setVisible(control::kHebrewHelpNote, false);
    screen.setVisible(control::kGreekHelpNote, false);
    if (screen.mainWindowState() == WindowState::Normal && m_showBackground)
        m_showBackground();
    // The deal pauses between cards, and a start press arriving then would deal or stop in the
    // middle of it. The notices above are cleared even when the press is refused here.
    if (m_dealLock || !boardInView())
        return;
    // Set before the game starts or stops, because the place texts and the kind of card in play
    // depend on it.
    m_writerMode = !books;
    const SectionInfo& s = active();
    SectionState& board = state(s);
    if (books) {
        screen.setCaption(control::kBonusPoints, std::to_string(board.bonusPoints));
        if (m_hintReset)
            m_hintReset();
    }
    // One button serves both ways: while the board's game runs it carries the stop caption and
    // ends that game.
    if (board.running)
        stopGame(s, books);
    else
        startGame(s, books);
}

void BoardGame::startGame(const SectionInfo& s, bool books) {
    Screen& screen = m_platform.screen;
    SectionState& board = state(s);
    screen.setCaption(startButton(books), kStop);
    // With the other start button disabled, a running game cannot be switched between books and
    // writers.
    screen.setEnabled(startButton(!books), false);
    // Clearing the flags is enough here. The cards still hold their places from the last game
    // until they are dealt, but placeText searches for a card only where the flag is set, so
    // showPlaces below reads the places as free.
    for (int p = s.first; p <= s.last; ++p)
        m_placeTaken[static_cast<std::size_t>(p)] = false;
    showPlaces(s, true);
    screen.setVisible(s.ratingPanel, false);
    board.laid = board.errors = board.helpCount = 0;
    board.seconds = board.minutes = 0;
    setCheckColour(books && s.page == board::kGreek.page ? kCheckGreekBooks : kCheckLampIdle);
    // The choices stay fixed during the game, since laying, judging and rating read them again
    // each time. stopGame and rateGame unlock them.
    m_options.setEnabled(false);
    screen.setCaption(control::kLaidCount, "0");
    screen.setCaption(control::kErrorCount, "0");
    // The last game's help uses are no longer this game's.
    screen.setCaption(control::kHelpCount, "0");
    // Held for the whole deal: it turns away start presses and keeps cardPressed from taking up a
    // card whose position is not yet recorded.
    m_dealLock = true;
    if (books) {
        hideWriterCards(s.first, s.last);
    } else {
        layBooksOnPlaces(s.first, s.last);
    }
    dealCards(s, books);
    m_dealLock = false;
    m_platform.screen.say(std::to_string(s.size()) + " Karten ausgeteilt");
    // The clock starts after the deal, so the time spent dealing does not count against the
    // player.
    clock(s).setEnabled(true);
    board.running = true;
    m_cardScreen.setCardsInPlay(s.first, s.last, books ? CardKind::Book : CardKind::Writer, true);
    // Blinking shows and hides book cards alone. In a writer game these are the ground the cards
    // are laid on, so the timer stays off.
    if (books)
        m_blink->setEnabled(true);
}

void BoardGame::stopGame(const SectionInfo& s, bool books) {
    Screen& screen = m_platform.screen;
    SectionState& board = state(s);
    putBackQuietly(); // the cards are taken off the board
    screen.setCaption(startButton(books), startCaption(books));
    screen.setEnabled(startButton(!books), true);
    // Both kinds are cleared because a writer game has the book cards lying on the board as well.
    for (CardKind kind : {CardKind::Book, CardKind::Writer}) {
        m_cardScreen.setCardsInPlay(s.first, s.last, kind, false);
        hideSectionCards(s, kind);
    }
    board.running = false;
    clock(s).setEnabled(false);
    board.seconds = board.minutes = 0;
    showClock(0, 0);
    setCheckColour(kCheckStopped);
    showPlaces(s, false);
    m_options.setEnabled(true);
    if (s.page == board::kHebrew.page) {
        for (ControlId panel : {control::kHebrewHelpNote, control::kGreekHelpNote}) {
            screen.setVisible(panel, true);
            screen.raise(panel);
        }
    }
}

void BoardGame::dealCards(const SectionInfo& s, bool books) {
    Random& random = m_platform.random;
    const CardKind kind = books ? CardKind::Book : CardKind::Writer;
    random.reseed();
    // Records where the card was dealt. The home position stays for the whole game as its spot in
    // the deal area, while left and top follow the card as it is laid. A card begins as correct so
    // that blinkTick leaves it visible until it is judged wrong.
    auto deal = [&](int n, int left, int top) {
        CardState& c = m_cards[static_cast<std::size_t>(n)];
        c.homeLeft = c.left = left;
        c.homeTop = c.top = top;
        c.place = 0;
        c.blinkCount = 0;
        c.correct = true;
    };
    const Mixing mixing = m_options.shown().mixing;
    if (mixing == Mixing::Stacked) {
        for (int n = s.first; n <= s.last; ++n) {
            setMovable(n, kind, true);
            showCard(n, kind, true);
            // Each card gets its own random offset within the stacking area, so the cards overlap
            // in a loose heap and later ones need not cover earlier ones exactly.
            const int x = board::kStackedLeft + random.r(board::kStackedLeftRange);
            const int y = board::kStackedTop + random.r(board::kStackedTopRange);
            m_cardScreen.moveCard(n, kind, x, y);
            m_pause.pauseFor(timings::kStackedDealPauseMs);
            deal(n, x, y);
        }
    }
    if (mixing == Mixing::SideBySide) {
        PerBook<bool> used{};
        int column = 1, row = 1;
        for (int i = 0; i < s.size(); ++i) {
            int k;
            // Draws again until it meets a book not yet dealt. The loop ends because the outer one
            // runs exactly as often as there are books, so one is still unused at each turn; the
            // last cards simply take more draws.
            do
                k = s.first + random.r(s.size());
            while (used[static_cast<std::size_t>(k)]);
            used[static_cast<std::size_t>(k)] = true;
            setMovable(k, kind, true);
            showCard(k, kind, true);
            const int left = board::kGrid.columnLeft[column] + board::kSideBySideShift;
            // The row correction nudges the cards by a few pixels: row 1 gives -1 + 6 = 5 below
            // the grid line, row 2 gives -2 + 8 = 6, row 3 gives 5.
            const int top = board::kGrid.rowTop[row] - row + (row == 1 ? 6 : 8);
            m_cardScreen.moveCard(k, kind, left, top);
            deal(k, left, top);
            m_pause.pauseFor(timings::kSideBySideDealPauseMs);
            // The random order fills the grid column by column, downwards, unlike the places,
            // which layBooksOnPlaces fills row by row.
            if (++row > board::kMaxRows) {
                row = 1;
                if (++column > board::kColumns)
                    column = 1;
            }
        }
    }
    m_sound.play(Sound::Done);
    m_pause.pauseFor(timings::kDealDonePauseMs);
}

void BoardGame::hideWriterCards(int first, int last) {
    for (int n = first; n <= last; ++n) {
        showCard(n, CardKind::Writer, false);
        // Marking hidden cards movable does no harm, since canPickUp asks for a card that is shown
        // as well.
        setMovable(n, CardKind::Writer, true);
    }
}

void BoardGame::hideSectionCards(const SectionInfo& s, CardKind kind) {
    for (int n = s.first; n <= s.last; ++n)
        showCard(n, kind, false);
}

// --- The game clocks -----------------------------------------------------------------

void BoardGame::stopClocks() {
    m_hebrewClock->setEnabled(false);
    m_greekClock->setEnabled(false);
}

void BoardGame::stopHebrewClock() {
    m_hebrewClock->setEnabled(false);
}

void BoardGame::clockTick(const SectionInfo& s) {
    SectionState& board = state(s);
    // Time is counted whether or not it is displayed; 59 seconds become 0 and one minute more.
    if (++board.seconds == 60) {
        board.seconds = 0;
        ++board.minutes;
    }
    if (board.stopTime) {
        m_sound.play(Sound::Tick);
        m_pause.pauseFor(timings::kClockTickPauseMs);
        // Reads the board after the pause rather than before it. If the game was stopped
        // meanwhile, the zeros set by stopGame are shown and not an outdated time.
        showClock(board.seconds, board.minutes);
    }
}

// Takes the seconds first, the other way round from clockText; both are plain numbers, so a
// swapped call would still compile.
void BoardGame::showClock(std::uint16_t seconds, std::uint16_t minutes) {
    m_platform.screen.setCaption(control::kClockSeconds, lastTwoDigits(seconds));
    m_platform.screen.setCaption(control::kClockMinutes, lastTwoDigits(minutes));
    // Read as a time, "1:23", not as two numbers.
    m_platform.screen.setAccessibleValue(control::kClock, clockText(minutes, seconds % 60));
}

// --- Pressing, dragging and dropping ------------------------------------------------------

void BoardGame::cardPressed(int book, CardKind kind) {
    // Only a shown, movable card of the board in view can be pressed; a press on any
    // other falls through to what lies behind it.
    if (book < 1 || book > kBookCount || !canPickUp(book, kind) ||
        board::sectionOfBook(book).page != active().page || !boardInView())
        return;
    // One card in the hand at a time: the window lets go of it before another is taken.
    if (m_held)
        return;
    setCheckColour(kCheckPressed);
    m_cardScreen.raiseCard(book, kind);
    // Only the cards of a running game move, and none while a deal is under way: a
    // game on the other board (started while this page was shown during its deal)
    // must not let a card be laid here behind a deal's back.
    if (state(active()).running && !m_dealLock)
        pickUp(book, kind);
    // The counters are shared by both boards, so they are set again from the board in view.
    showCounters(state(active()));
}

void BoardGame::pickUp(int n, CardKind kind) {
    const CardState& card = m_cards[static_cast<std::size_t>(n)];
    // The current book has to be saved before the next assignment overwrites it, or putting the
    // card back would restore the card itself. The card's place stays marked as taken while it is
    // in the hand; layCard frees it.
    m_held = HeldCard{n, kind, card.left, card.top, card.place, m_currentBook};
    // The book list opens at the card in the hand.
    m_currentBook = n;
    m_cardScreen.holdCard(n, kind, holdTargets(n, kind));
}

CardScreen::HoldTargets BoardGame::holdTargets(int n, CardKind kind) const {
    const SectionInfo& s = active();
    const CardState& card = m_cards[static_cast<std::size_t>(n)];
    CardScreen::HoldTargets targets;
    targets.pickedUp = spokenCardName(n, kind) + " aufgenommen";
    targets.dealAreaName = kDealArea;
    targets.start = -1;
    for (int row = 1; row <= s.rows; ++row) {
        for (int column = 1; column <= board::kColumns; ++column) {
            // The card's own place replaces a free one met earlier. If the first place visited is
            // free, start becomes 0, and a card lying on the fifth place visited then moves it to
            // 4. A card with place 0 matches none and keeps the first free one.
            const int q = board::placeOf(s, column, row);
            // The cursor starts on the card's own place, else on the first free one.
            if (q == card.place ||
                (targets.start < 0 && !m_placeTaken[static_cast<std::size_t>(q)]))
                targets.start = static_cast<int>(targets.places.size());
            targets.places.push_back({board::kGrid.columnLeft[column], board::kGrid.rowTop[row]});
            targets.placeNames.push_back(spokenPlaceName(q) + ", " + placeText(q, true));
        }
    }
    // Still -1 when the card has no place and none is free; the first place then serves, so that
    // start remains a valid index into places.
    targets.start = std::max(targets.start, 0);
    targets.dealArea = {card.homeLeft, card.homeTop};
    return targets;
}

void BoardGame::putBack() {
    if (!m_held)
        return;
    putBackQuietly();
    m_platform.screen.say(kPutBack);
    showCounters(state(active()));
}

void BoardGame::putBackQuietly() {
    if (!m_held)
        return;
    // The hand is emptied before the card screen is called, so a second put-back finds nothing
    // left to do.
    const HeldCard held = *std::exchange(m_held, std::nullopt);
    // Put back, a card is not the last one laid: the book list stays where it was.
    m_currentBook = held.bookBefore;
    m_cardScreen.letGoCard(held.book, held.kind);
    const CardState& card = m_cards[static_cast<std::size_t>(held.book)];
    // Moving the picture is enough: picking up changed neither the card's recorded position nor
    // its place, nor the taken flags.
    m_cardScreen.moveCard(held.book, held.kind, card.left, card.top);
}

void BoardGame::drop(int book, CardKind kind, board::Point at) {
    // A drop counts only for the card still in the hand. One that was put back by a stop or a page
    // turn must not be laid afterwards.
    if (!m_held || m_held->book != book || m_held->kind != kind)
        return;
    // Out of the hand before anything is laid: the pauses of the check below let
    // the player take up the next card.
    m_held.reset();
    m_cardScreen.letGoCard(book, kind);
    layCard(book, kind, at);
    // The card's own board, whatever page the pauses of its check have let the
    // player turn to.
    const SectionInfo& s = board::sectionOfBook(book);
    SectionState& board = state(s);
    showCounters(state(active()));
    // Asks for a running game because the pauses in layCard may have let the player stop it or lay
    // the last card in a nested drop. finishGame clears the flag first, so a game is rated once.
    if (board.running && board.laid == s.size())
        finishGame(s);
}

void BoardGame::layCard(int n, CardKind kind, board::Point at) {
    m_currentBook = n;
    CardState& card = m_cards[static_cast<std::size_t>(n)];
    const SectionInfo& s = board::sectionOfBook(n);
    SectionState& board = state(s);
    const board::Landed landed = board::land(s, m_placeTaken,
                                             {.at = at,
                                              .from = {card.left, card.top},
                                              .dealtAt = {card.homeLeft, card.homeTop},
                                              .mixing = m_options.shown().mixing});
    const int placeBefore = card.place;
    switch (landed.landing) {
    case board::Landing::PlaceTaken:
        m_platform.screen.say(kPlaceTaken);
        break;
    case board::Landing::OffLimits:
        break;
    case board::Landing::OnPlace:
    case board::Landing::Loose:
    case board::Landing::DealArea:
        // The old place is freed before the new one is marked. In the reverse order a card dropped
        // back on its own place, say from 12 to 12, would leave that place marked free beneath it.
        if (placeBefore > 0)
            m_placeTaken[static_cast<std::size_t>(placeBefore)] = false;
        card.place = landed.landing == board::Landing::OnPlace ? landed.place : 0;
        if (card.place > 0)
            m_placeTaken[static_cast<std::size_t>(card.place)] = true;
        // Back in the deal area a card is no longer wrong: it stops blinking.
        if (landed.landing == board::Landing::DealArea)
            card.correct = true;
        break;
    }
    // This count decides in drop whether the game is over, so it has to move in step with the
    // cards gaining and losing a place.
    board.laid += landed.laidChange;
    m_cardScreen.moveCard(n, kind, landed.at.x, landed.at.y);
    // The new position is what putBackQuietly returns the card to the next time it is taken up and
    // not laid.
    card.left = landed.at.x;
    card.top = landed.at.y;
    // The texts are refreshed only after the card and the flags have changed, because placeText
    // works them out from both.
    if (placeBefore > 0 && placeBefore != card.place)
        showPlace(placeBefore, true);
    if (card.place > 0 && card.place != placeBefore)
        showPlace(card.place, true);

    if (m_options.shown().checkMode != CheckMode::Immediately)
        return;
    if (landed.judged)
        judge(s, n);
    else
        setCheckColour(kCheckNotJudged);
}

void BoardGame::judge(const SectionInfo& s, int n) {
    CardState& card = m_cards[static_cast<std::size_t>(n)];
    if (board::liesRight(n, card.place, gameCards())) {
        card.correct = true;
        setCheckColour(kCheckRight);
        m_platform.screen.say(kVerdictRight);
        if (m_sound.boardSoundOn()) {
            // With m_praiseAfter at 2 the third right card is praised. Streaks move only while the
            // board sound is on.
            if (++m_rightStreak > m_praiseAfter) {
                m_sound.play(Sound::Praise);
                m_pause.pauseFor(timings::kPraisePauseMs);
                m_rightStreak = 0;
                // Later praise is rarer: 4 to 10, so the fifth to eleventh right card if none is
                // wrong in between.
                m_praiseAfter = static_cast<std::uint8_t>(4 + m_platform.random.r(7));
            }
        }
        return;
    }
    card.correct = false;
    card.blinkCard = static_cast<std::uint8_t>(n);
    if (m_sound.boardSoundOn()) {
        // Counts the wrong cards since the last warning; a right card in between does not set it
        // back. The warning replaces the usual wrong sound.
        if (++m_wrongStreak > m_warnAfter) {
            m_sound.play(Sound::Warning);
            m_pause.pauseFor(timings::kWarningPauseMs);
            m_wrongStreak = 0;
            // From 1 to 3, so the next warning comes with the second to fourth wrong card from
            // here.
            m_warnAfter = static_cast<std::uint8_t>(1 + m_platform.random.r(3));
        } else {
            m_sound.play(Sound::Wrong);
            m_pause.pauseFor(timings::kWarningPauseMs);
        }
    }
    // Other presses may have run during the pause; the check still ends as it began.
    setCheckColour(kCheckWrong);
    // Lifts the streak over its threshold, so the next right card after a mistake is praised at
    // once: with 4 the streak becomes 6, and 7 is more than 4.
    m_rightStreak = static_cast<std::uint8_t>(m_praiseAfter + 2);
    // Counts wrong layings, not wrong cards: a card laid wrongly twice adds two, and correcting it
    // later takes nothing off.
    ++state(s).errors;
    m_platform.screen.say(std::string(kVerdictWrong) +
                          ", Fehler: " + std::to_string(state(s).errors));
}

void BoardGame::stopBlink() {
    m_blink->setEnabled(false);
}

void BoardGame::blinkTick() {
    const SectionInfo& s = active();
    for (int i = s.first; i <= s.last; ++i) {
        CardState& c = m_cards[static_cast<std::size_t>(i)];
        if (c.correct) {
            showCard(i, CardKind::Book, true);
            c.blinkCount = 0;
            continue;
        }
        // A number outside the books falls back to the card itself, so the index passed to
        // showCard stays valid.
        const int blinking = c.blinkCard >= 1 && c.blinkCard <= kBookCount ? c.blinkCard : i;
        // A wrong card is shown for nine ticks and hidden on the tenth. While hidden it cannot be
        // taken up either, as canPickUp reads the same flag.
        if (++c.blinkCount <= 9) {
            showCard(blinking, CardKind::Book, true);
        } else {
            // The held card stays in the hand: it misses this one hidden tick, and
            // the count starts again as for every other, so the rhythm holds.
            if (!m_held || blinking != m_held->book || m_held->kind != CardKind::Book)
                showCard(blinking, CardKind::Book, false);
            c.blinkCount = 0;
        }
    }
}

// --- The end of a game -----------------------------------------------------------------

void BoardGame::finishGame(const SectionInfo& s) {
    SectionState& board = state(s);
    // Cleared before the fanfare's pauses, so that no card can be taken up and no further drop can
    // finish the game again.
    board.running = false;
    // A card taken up during the pauses of the last laying goes back: the game it
    // belongs to is over.
    putBackQuietly();
    // Pressed now, the cards only show the press colour: the keyboard passes them by.
    for (CardKind kind : {CardKind::Book, CardKind::Writer})
        m_cardScreen.setCardsInPlay(s.first, s.last, kind, false);
    clock(s).setEnabled(false);
    m_sound.play(Sound::Fanfare);
    m_pause.pauseFor(timings::kFanfareFirstPauseMs);
    m_sound.play(Sound::Fanfare);
    m_pause.pauseFor(timings::kFanfareSecondPauseMs);
    // Has to come before the rating, which reads the error count set here.
    if (m_options.shown().checkMode == CheckMode::AtEnd)
        checkAtEnd(s);
    rateGame(s);
    restoreStartButtons();
    m_platform.screen.setVisible(control::kHebrewHelpNoteFirstLine, false);
    showPlaces(s, false);
}

void BoardGame::checkAtEnd(const SectionInfo& s) {
    stopBlink();
    SectionState& board = state(s);
    board.running = false;
    const int errors = board::errorsAtEnd(s, m_cards, gameCards());
    // Replaces the count instead of adding to it, since no laying is judged in this mode.
    board.errors = errors;
    setCheckColour(errors == 0 ? kCheckRight : kCheckWrong);
    restoreStartButtons();
}

void BoardGame::rateGame(const SectionInfo& s) {
    Screen& screen = m_platform.screen;
    SectionState& board = state(s);
    m_options.setEnabled(true);
    // Time is passed in seconds: 12 minutes and 5 seconds make 725. Building this argument also
    // takes the credit out of the board's bonus points, so a second call for the same game would
    // take another share.
    const board::Score score =
        board::rate(s, {.seconds = board.seconds + 60 * std::int64_t{board.minutes},
                        .credit = takeBonusCredit(board),
                        .errors = board.errors,
                        .helpCount = board.helpCount,
                        .laid = board.laid,
                        .stopTime = board.stopTime,
                        .mixing = m_options.shown().mixing,
                        .cards = gameCards()});
    screen.setCaption(control::kErrorCount, std::to_string(board.errors));
    // The score is worked out even when it is not shown, so the bonus credit is spent either way.
    if (board.rating) {
        screen.setCaption(s.ratingPanel, score.text);
        screen.setVisible(s.ratingPanel, true);
        screen.raise(s.ratingPanel); // above any card left lying in the deal area
    }
    // What the board shows now, read out at once: the counters, the clock where it
    // is shown, and the rating.
    std::string end = "Spiel beendet: " + std::to_string(board.laid) +
                      " Karten gelegt, Fehler: " + std::to_string(board.errors);
    if (board.stopTime)
        end += ", Zeit: " + clockText(board.minutes, board.seconds);
    if (board.rating)
        end += ", Bewertung: " + std::string(trimmed(score.text));
    screen.say(end);
}

std::uint8_t BoardGame::takeBonusCredit(SectionState& board) {
    // A quarter, rounded down: of 10 points 2 are credited and 8 stay. Below 4 the credit is 0 and
    // the points remain as they are.
    const auto credit = static_cast<std::uint8_t>(board.bonusPoints / 4);
    board.bonusPoints = static_cast<std::uint8_t>(board.bonusPoints - credit);
    m_platform.screen.setCaption(control::kBonusPoints, std::to_string(board.bonusPoints));
    return credit;
}

void BoardGame::restoreStartButtons() {
    Screen& screen = m_platform.screen;
    for (bool books : {true, false}) {
        screen.setEnabled(startButton(books), true);
        screen.setCaption(startButton(books), startCaption(books));
    }
}

// --- Options and displays --------------------------------------------------------------

void BoardGame::setMixing(Mixing mixing) {
    m_options.chooseMixing(state(active()), mixing);
}

void BoardGame::setStopTime(bool checked) {
    m_options.chooseStopTime(state(active()), checked);
}

void BoardGame::setRating(bool checked) {
    m_options.chooseRating(state(active()), active(), checked);
}

void BoardGame::setCheckMode(CheckMode mode) {
    m_options.chooseCheckMode(state(active()), mode);
    showCheckMode(mode);
}

void BoardGame::showCheckMode(CheckMode mode) {
    // Checked at the end, no laying shows a verdict before it.
    if (mode == CheckMode::AtEnd)
        setCheckColour(kCheckNotJudged);
}

void BoardGame::showActiveBoard() {
    Screen& screen = m_platform.screen;
    m_options.unlockMixingAndClock();
    if (!boardInView())
        return;
    const SectionInfo& s = active();
    SectionState& board = state(s);
    showCounters(board);
    screen.setCaption(control::kHelpCount, std::to_string(board.helpCount));
    screen.setCaption(control::kBonusPoints, std::to_string(board.bonusPoints));
    // Remembered before the board's own choices are shown. The lamp is reset only when the mode
    // really changes, so turning the page between boards with the same mode leaves its colour
    // alone.
    const CheckMode checkModeBefore = m_options.shown().checkMode;
    m_options.showChoicesOf(board, s);
    if (m_options.shown().checkMode != checkModeBefore)
        showCheckMode(m_options.shown().checkMode);
    // The book list opens at a book of the board in view.
    if (s.page == board::kHebrew.page && m_currentBook > board::kHebrew.last)
        m_currentBook = board::kHebrew.first;
    if (s.page == board::kGreek.page && m_currentBook < board::kGreek.first)
        m_currentBook = board::kGreek.first;
}

void BoardGame::showCounters(const SectionState& board) {
    m_platform.screen.setCaption(control::kLaidCount, std::to_string(board.laid));
    m_platform.screen.setCaption(control::kErrorCount, std::to_string(board.errors));
}

void BoardGame::setCheckColour(Rgb colour) {
    Screen& screen = m_platform.screen;
    screen.setColour(control::kCheckLamp, colour);
    // Tick, cross and spoken verdict all follow from the colour, so callers set one value and the
    // three cannot disagree.
    const bool verdict = colour == kCheckRight || colour == kCheckWrong;
    screen.setMark(control::kCheckLamp, !verdict                ? Mark::None
                                        : colour == kCheckRight ? Mark::Tick
                                                                : Mark::Cross);
    screen.setAccessibleValue(control::kCheckLamp, !verdict                ? kVerdictNone
                                                   : colour == kCheckRight ? kVerdictRight
                                                                           : kVerdictWrong);
}

void BoardGame::showPlaces(const SectionInfo& s, bool inGame) {
    for (int p = s.first; p <= s.last; ++p)
        showPlace(p, inGame);
}

void BoardGame::showPlace(int place, bool inGame) {
    m_platform.screen.setAccessibleValue(control::placeLabel(place), placeText(place, inGame));
}

std::string BoardGame::placeText(int place, bool inGame) const {
    std::string text;
    if (!inGame) {
        text = spokenCardName(place, CardKind::Book);
    } else {
        // A writer game is laid on the book cards, which lie fixed on their places.
        if (m_writerMode)
            text = spokenCardName(place, CardKind::Book);
        // Places and books share their numbers, so the place itself leads to its section, and the
        // search covers that board's cards alone.
        if (m_placeTaken[static_cast<std::size_t>(place)]) {
            const SectionInfo& s = board::sectionOfBook(place);
            for (int n = s.first; n <= s.last; ++n) {
                if (m_cards[static_cast<std::size_t>(n)].place != place)
                    continue;
                // In a writer game this gives the book's name, a comma and then the writer card;
                // in a book game the text is still empty and the card stands alone.
                text += (text.empty() ? "" : ", ") + spokenCardName(n, gameCards());
                break;
            }
        }
        // Reached in a book game with nothing on the place. In a writer game the book's name is
        // already there, so a free place is read by its book.
        if (text.empty())
            text = kPlaceFree;
    }
    return text;
}

void BoardGame::showCard(int book, CardKind kind, bool shown) {
    // Keeps a copy of the visibility for canPickUp. A card shown or hidden directly on the card
    // screen would leave this copy wrong.
    m_shown[static_cast<std::size_t>(kind)][static_cast<std::size_t>(book)] = shown;
    m_cardScreen.setCardVisible(book, kind, shown);
}

void BoardGame::setMovable(int book, CardKind kind, bool movable) {
    m_movable[static_cast<std::size_t>(kind)][static_cast<std::size_t>(book)] = movable;
    m_cardScreen.setCardMovable(book, kind, movable);
}

// Indexes without a range check, so the book must lie between 1 and kBookCount; cardPressed tests
// that before it asks.
bool BoardGame::canPickUp(int book, CardKind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    const auto b = static_cast<std::size_t>(book);
    return m_shown[k][b] && m_movable[k][b];
}

} // namespace mavu
