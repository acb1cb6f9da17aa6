#include "board/model/boardgame.h"

#include "board/model/boardcontrols.h"
#include "board/model/boardtimers.h"
#include "catalogue/model/catalogue.h"
#include "platform/model/colours.h"
#include "platform/model/digits.h"
#include "platform/model/timings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace mavu {
namespace {

namespace control = board::control;

using board::SectionInfo;

// Colours of the check indicator.
using colour::kCheckIdle;
constexpr Rgb kCheckGreekBooks{255, 255, 0}; // a Greek book game starts
constexpr Rgb kCheckStopped{128, 128, 128};
constexpr Rgb kCheckPressed{208, 219, 104};
constexpr Rgb kCheckNotJudged{216, 219, 104};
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

// The score needed for each rating text, best first.
struct Band {
    std::int64_t from;
    std::string_view text;
};
constexpr Band kBands[] = {
    {220, " absolute Spitze"}, {190, "  ausgezeichnet!"}, {160, "     sehr gut!"},
    {140, "   wirklich gut!"}, {120, "   ziemlich gut"},  {100, "  schon ganz gut"},
    {80, "   befriedigend"},   {40, "   lerne..lerne"},
};
constexpr std::string_view kSlowestText = " dauert zu lange!";

// Halves go to the even neighbour.
std::int64_t roundHalfEven(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}

std::string_view startCaption(bool books) {
    return books ? kStartBooks : kStartWriters;
}
ControlId startButton(bool books) {
    return books ? control::kStartBooks : control::kStartWriters;
}

// A text as it is read out: without the blanks that place it on its panel.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A time of the game clock as it is read: "1:23".
std::string clockText(int minutes, int seconds) {
    return std::to_string(minutes % 100) + ":" + lastTwoDigits(seconds);
}

} // namespace

std::string spokenCardName(int book, CardKind kind) {
    // As the card shows it, marks and blanks included.
    if (kind == CardKind::Book)
        return std::string(bookCardText(book));
    return "Schreiber: " + std::string(writerCardText(book));
}

BoardGame::BoardGame(Platform platform, PacedPause& pause, SoundEffects& sound, const int& page,
                     std::function<void()> showBackground)
    : m_platform(platform), m_pause(pause), m_sound(sound), m_page(page),
      m_showBackground(std::move(showBackground)),
      m_hebrewClock(
          platform.loop.makeTimer(board::timer::kHebrewClock, [this] { hebrewClockTick(); })),
      m_greekClock(
          platform.loop.makeTimer(board::timer::kGreekClock, [this] { greekClockTick(); })),
      m_blink(platform.loop.makeTimer(board::timer::kBlink, [this] { blinkTick(); })) {
    // As the window was laid out: running until the start-up stops them.
    m_hebrewClock->setInterval(timings::kGameClockMs);
    m_greekClock->setInterval(timings::kGameClockMs);
    m_blink->setInterval(timings::kBlinkMs);
    for (Timer* timer : {m_hebrewClock.get(), m_greekClock.get(), m_blink.get()})
        timer->setEnabled(true);
    m_heb.bonusPoints = kHebrewStartBonus;
    m_gri.bonusPoints = kGreekStartBonus;
}

void BoardGame::bindCards() {
    for (int n = 1; n <= kBookCount; ++n) {
        showCard(n, CardKind::Book, false);
        showCard(n, CardKind::Writer, false);
    }
}

void BoardGame::resetStreaks() {
    m_rightStreak = 0;
    m_praiseAfter = static_cast<std::uint8_t>(2 + m_platform.random.r(3));
    m_wrongStreak = 0;
    m_warnAfter = 2;
}

void BoardGame::resetOptions() {
    Screen& screen = m_platform.screen;
    m_options = OptionControls{};
    screen.setChecked(control::kMixStacked, false);
    screen.setChecked(control::kMixSideBySide, true);
    screen.setChecked(control::kCheckImmediately, true);
    for (SectionState* s : {&m_heb, &m_gri}) {
        s->mixing = m_options.mixing;
        s->checkMode = m_options.checkMode;
        s->stopTime = false;
        s->rating = true;
    }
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
    Screen& screen = m_platform.screen;
    const int rows = first == 1 ? board::kHebrew.rows : board::kGreek.rows;
    int column = 1, row = 1;
    for (int n = first; n <= last; ++n) {
        showCard(n, CardKind::Book, true);
        screen.moveCard(n, CardKind::Book, kGrid.ColumnX[column], kGrid.RowY[row]);
        screen.raiseCard(n, CardKind::Book);
        setMovable(n, CardKind::Book, false);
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
    stopBlink();
    screen.setVisible(control::kStopFirstNotice, false);
    screen.setVisible(control::kHebrewHelpNote, false);
    screen.setVisible(control::kGreekHelpNote, false);
    if (screen.mainWindowState() == WindowState::Normal && m_showBackground)
        m_showBackground();
    if (m_dealLock || m_page > 1)
        return;
    m_writerMode = !books;
    const SectionInfo& s = active();
    SectionState& board = state(s);
    if (books) {
        screen.setCaption(control::kBonusPoints, std::to_string(board.bonusPoints));
        if (m_hintReset)
            m_hintReset();
    }
    if (board.running)
        stopGame(s, books);
    else
        startGame(s, books);
}

void BoardGame::startGame(const SectionInfo& s, bool books) {
    Screen& screen = m_platform.screen;
    SectionState& board = state(s);
    screen.setCaption(startButton(books), kStop);
    screen.setEnabled(startButton(!books), false);
    for (int p = s.first; p <= s.last; ++p)
        m_placeTaken[static_cast<std::size_t>(p)] = false;
    showPlaces(s, true);
    screen.setVisible(s.ratingPanel, false);
    board.laid = board.errors = board.helpCount = 0;
    board.seconds = board.minutes = 0;
    setCheckColour(books && s.page == board::kGreek.page ? kCheckGreekBooks : kCheckIdle);
    setOptionsEnabled(false);
    screen.setCaption(control::kLaidCount, "0");
    screen.setCaption(control::kErrorCount, "0");
    // The last game's help uses are no longer this game's.
    screen.setCaption(control::kHelpCount, "0");
    m_dealLock = true;
    ++m_gamesStarted;
    if (books) {
        hideWriterCards(s.first, s.last);
    } else {
        layBooksOnPlaces(s.first, s.last);
    }
    dealCards(s, books);
    m_dealLock = false;
    m_platform.screen.say(std::to_string(s.size()) + " Karten ausgeteilt");
    clock(s).setEnabled(true);
    board.running = true;
    screen.setCardsInPlay(s.first, s.last, books ? CardKind::Book : CardKind::Writer, true);
    if (books)
        m_blink->setEnabled(true);
}

void BoardGame::stopGame(const SectionInfo& s, bool books) {
    Screen& screen = m_platform.screen;
    SectionState& board = state(s);
    putBackQuietly(); // the cards are taken off the board
    screen.setCaption(startButton(books), startCaption(books));
    screen.setEnabled(startButton(!books), true);
    for (CardKind kind : {CardKind::Book, CardKind::Writer}) {
        screen.setCardsInPlay(s.first, s.last, kind, false);
        hideSectionCards(s, kind);
    }
    board.running = false;
    clock(s).setEnabled(false);
    board.seconds = board.minutes = 0;
    showClock(0, 0);
    setCheckColour(kCheckStopped);
    showPlaces(s, false);
    setOptionsEnabled(true);
    if (s.page == board::kHebrew.page) {
        for (ControlId panel : {control::kHebrewHelpNote, control::kGreekHelpNote}) {
            screen.setVisible(panel, true);
            screen.raise(panel);
        }
    }
}

void BoardGame::dealCards(const SectionInfo& s, bool books) {
    Screen& screen = m_platform.screen;
    Random& random = m_platform.random;
    const CardKind kind = books ? CardKind::Book : CardKind::Writer;
    random.reseed();
    auto deal = [&](int n, int left, int top) {
        CardState& c = m_cards[static_cast<std::size_t>(n)];
        c.homeLeft = c.left = left;
        c.homeTop = c.top = top;
        c.place = 0;
        c.blinkCount = 0;
        c.correct = true;
    };
    if (m_options.mixing == Mixing::Stacked) {
        for (int n = s.first; n <= s.last; ++n) {
            setMovable(n, kind, true);
            showCard(n, kind, true);
            const int x = board::kStackedLeft + random.r(board::kStackedLeftRange);
            const int y = board::kStackedTop + random.r(board::kStackedTopRange);
            screen.moveCard(n, kind, x, y);
            m_pause.pauseFor(timings::kStackedDealPauseMs);
            deal(n, x, y);
        }
    }
    if (m_options.mixing == Mixing::SideBySide) {
        std::array<bool, 67> used{};
        int column = 1, row = 1;
        for (int i = 0; i < s.size(); ++i) {
            int k;
            do
                k = s.first + random.r(s.size());
            while (used[static_cast<std::size_t>(k)]);
            used[static_cast<std::size_t>(k)] = true;
            setMovable(k, kind, true);
            showCard(k, kind, true);
            const int left = kGrid.ColumnX[column] + board::kSideBySideShift;
            const int top = kGrid.RowY[row] - row + (row == 1 ? 6 : 8);
            screen.moveCard(k, kind, left, top);
            deal(k, left, top);
            m_pause.pauseFor(timings::kSideBySideDealPauseMs);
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
    if (++board.seconds == 60) {
        board.seconds = 0;
        ++board.minutes;
    }
    if (board.stopTime) {
        m_sound.play(Sound::Tick);
        m_pause.pauseFor(timings::kClockTickPauseMs);
        showClock(board.seconds, board.minutes);
    }
}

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
        board::sectionOfBook(book).page != active().page || m_page > board::kGreek.page)
        return;
    // One card in the hand at a time: the window lets go of it before another is taken.
    if (m_held)
        return;
    setCheckColour(kCheckPressed);
    m_platform.screen.raiseCard(book, kind);
    // Only the cards of a running game move, and none while a deal is under way: a
    // game on the other board (started while this page was shown during its deal)
    // must not let a card be laid here behind a deal's back.
    if (state(active()).running && !m_dealLock)
        pickUp(book, kind);
    showCounters(state(active()));
}

void BoardGame::pickUp(int n, CardKind kind) {
    const CardState& card = m_cards[static_cast<std::size_t>(n)];
    m_held = HeldCard{n, kind, card.left, card.top, card.place, m_currentBook};
    // The book list opens at the card in the hand.
    m_currentBook = n;
    m_platform.screen.holdCard(n, kind, holdTargets(n, kind));
}

Screen::HoldTargets BoardGame::holdTargets(int n, CardKind kind) const {
    const SectionInfo& s = active();
    const CardState& card = m_cards[static_cast<std::size_t>(n)];
    Screen::HoldTargets targets;
    targets.pickedUp = spokenCardName(n, kind) + " aufgenommen";
    targets.dealAreaName = kDealArea;
    targets.start = -1;
    for (int row = 1; row <= s.rows; ++row) {
        for (int column = 1; column <= board::kColumns; ++column) {
            const int q = board::placeOf(s, column, row);
            // The cursor starts on the card's own place, else on the first free one.
            if (q == card.place ||
                (targets.start < 0 && !m_placeTaken[static_cast<std::size_t>(q)]))
                targets.start = static_cast<int>(targets.places.size());
            targets.places.push_back({kGrid.ColumnX[column], kGrid.RowY[row]});
            targets.placeNames.push_back("Platz " + std::to_string(q) + ", " + placeText(q, true));
        }
    }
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
    const HeldCard held = *std::exchange(m_held, std::nullopt);
    // Put back, a card is not the last one laid: the book list stays where it was.
    m_currentBook = held.bookBefore;
    m_platform.screen.letGoCard(held.book, held.kind);
    const CardState& card = m_cards[static_cast<std::size_t>(held.book)];
    m_platform.screen.moveCard(held.book, held.kind, card.left, card.top);
}

void BoardGame::drop(int book, CardKind kind, Screen::Point at) {
    if (!m_held || m_held->book != book || m_held->kind != kind)
        return;
    // Out of the hand before anything is laid: the pauses of the check below let
    // the player take up the next card.
    m_held.reset();
    m_platform.screen.letGoCard(book, kind);
    layCard(book, kind, at);
    const SectionInfo& s = active();
    SectionState& board = state(s);
    showCounters(board);
    if (board.running && board.laid == s.size())
        finishGame(s);
}

void BoardGame::layCard(int n, CardKind kind, Screen::Point at) {
    const auto [x, y] = at;
    m_currentBook = n;
    CardState& card = m_cards[static_cast<std::size_t>(n)];
    const int x0 = card.left, y0 = card.top, p0 = card.place;
    const SectionInfo& s = active();
    SectionState& board = state(s);
    const board::Cell cell = board::findPlace(x, y);

    enum class Outcome { Refused, Laid, Loose, DealArea } outcome;
    int q = 0;
    if (cell.column != 0 && cell.row != 0 && cell.row <= s.rows) {
        q = board::placeOf(s, cell.column, cell.row);
        outcome = m_placeTaken[static_cast<std::size_t>(q)] ? Outcome::Refused : Outcome::Laid;
    } else if (cell.column != 0 && cell.row > s.rows + 1) {
        // Rows 11 to 13 of the Greek board lie below its drop limit.
        outcome = Outcome::Refused;
    } else if (x >= board::kDealAreaLeft) {
        // (The Greek board's row 10, which has no places, comes here and below too:
        // a drop there counts as one where no place was found.)
        outcome = Outcome::DealArea;
    } else {
        outcome = y <= s.dropLimit ? Outcome::Loose : Outcome::Refused;
    }

    const bool cameFromDealArea = x0 >= board::kDealAreaLeft;
    auto freeOldPlace = [&] {
        if (p0 > 0)
            m_placeTaken[static_cast<std::size_t>(p0)] = false;
    };
    int left = x0, top = y0;
    switch (outcome) {
    case Outcome::Refused:
        if (q > 0)
            m_platform.screen.say(kPlaceTaken);
        break;
    case Outcome::Laid:
        left = kGrid.ColumnX[cell.column];
        top = kGrid.RowY[cell.row];
        if (cameFromDealArea)
            ++board.laid;
        freeOldPlace();
        m_placeTaken[static_cast<std::size_t>(q)] = true;
        card.place = q;
        break;
    case Outcome::Loose:
        left = x;
        top = y;
        if (cameFromDealArea)
            ++board.laid;
        freeOldPlace();
        card.place = 0;
        break;
    case Outcome::DealArea:
        if (m_options.mixing == Mixing::Stacked) {
            left = x;
            top = y;
        } else {
            left = card.homeLeft;
            top = card.homeTop;
        }
        if (!cameFromDealArea)
            --board.laid;
        freeOldPlace();
        card.place = 0;
        card.correct = true;
        break;
    }
    m_platform.screen.moveCard(n, kind, left, top);
    card.left = left;
    card.top = top;
    if (p0 > 0 && p0 != card.place)
        showPlace(p0, true);
    if (card.place > 0 && card.place != p0)
        showPlace(card.place, true);

    if (m_options.checkMode != CheckMode::Immediately)
        return;
    if (left < board::kJudgedLeftLimit && top < s.dropLimit)
        judge(s, n);
    else
        setCheckColour(kCheckNotJudged);
}

void BoardGame::judge(const SectionInfo& s, int n) {
    CardState& card = m_cards[static_cast<std::size_t>(n)];
    const int p = card.place;
    const bool right = n == p || (m_writerMode && board::sameWriter(p, n));
    if (right) {
        card.correct = true;
        setCheckColour(kCheckRight);
        m_platform.screen.say(kVerdictRight);
        if (m_sound.boardSoundOn()) {
            if (++m_rightStreak > m_praiseAfter) {
                m_sound.play(Sound::Praise);
                m_pause.pauseFor(timings::kPraisePauseMs);
                m_rightStreak = 0;
                m_praiseAfter = static_cast<std::uint8_t>(4 + m_platform.random.r(7));
            }
        }
        return;
    }
    card.correct = false;
    card.blinkCard = static_cast<std::uint8_t>(n);
    if (m_sound.boardSoundOn()) {
        if (++m_wrongStreak > m_warnAfter) {
            m_sound.play(Sound::Warning);
            m_pause.pauseFor(timings::kWarningPauseMs);
            m_wrongStreak = 0;
            m_warnAfter = static_cast<std::uint8_t>(1 + m_platform.random.r(3));
        } else {
            m_sound.play(Sound::Wrong);
            m_pause.pauseFor(timings::kWarningPauseMs);
        }
    }
    // Other presses may have run during the pause; the check still ends as it began.
    setCheckColour(kCheckWrong);
    m_rightStreak = static_cast<std::uint8_t>(m_praiseAfter + 2);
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
        const int blinking = c.blinkCard >= 1 && c.blinkCard <= kBookCount ? c.blinkCard : i;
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
    board.running = false;
    // A card taken up during the pauses of the last laying goes back: the game it
    // belongs to is over.
    putBackQuietly();
    // Pressed now, the cards only show the press colour: the keyboard passes them by.
    for (CardKind kind : {CardKind::Book, CardKind::Writer})
        m_platform.screen.setCardsInPlay(s.first, s.last, kind, false);
    clock(s).setEnabled(false);
    m_sound.play(Sound::Fanfare);
    m_pause.pauseFor(timings::kFanfareFirstPauseMs);
    m_sound.play(Sound::Fanfare);
    m_pause.pauseFor(timings::kFanfareSecondPauseMs);
    if (m_options.checkMode == CheckMode::AtEnd)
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
    int errors = 0;
    if (m_writerMode) {
        // A writer game is judged by its writer cards: each on its own place or on a
        // place of its writer group. (Its book cards lie fixed on their places.)
        for (int n = s.first; n <= s.last; ++n) {
            const int p = m_cards[static_cast<std::size_t>(n)].place;
            if (p != n && !board::sameWriter(p, n))
                ++errors;
        }
    } else {
        for (int n = s.first; n <= s.last; ++n) {
            const board::Cell home = board::cellOfPlace(n);
            const CardState& c = m_cards[static_cast<std::size_t>(n)];
            if (c.left != kGrid.ColumnX[home.column] || c.top != kGrid.RowY[home.row])
                ++errors;
        }
    }
    board.errors = errors;
    setCheckColour(errors == 0 ? kCheckRight : kCheckWrong);
    restoreStartButtons();
}

Score BoardGame::rate(const SectionInfo& s, std::int64_t seconds, std::int64_t credit, int errors,
                      int helpCount, int laid, bool stopTime, bool stacked, bool writerGame) {
    // A game faster than its credit counts as taking no time at all, so a faster
    // game never scores lower; nothing here wraps, however long the game.
    std::int64_t t = std::max<std::int64_t>(0, seconds - credit);
    if (stopTime)
        t -= t / 27;
    if (stacked)
        t -= t / 10;
    if (writerGame)
        t += t / 8;
    Score score;
    score.adjustedTime = t;
    score.penalty = roundHalfEven(s.weight * (3.0 * errors + 2.0 * helpCount));
    const std::int64_t withPenalty = t + score.penalty + 1;
    score.score = roundHalfEven(195.0 * laid * s.weight / static_cast<double>(withPenalty));
    score.text = ratingText(score.score);
    return score;
}

std::string_view BoardGame::ratingText(std::int64_t score) {
    for (const Band& b : kBands)
        if (score >= b.from)
            return b.text;
    return kSlowestText;
}

void BoardGame::rateGame(const SectionInfo& s) {
    Screen& screen = m_platform.screen;
    SectionState& board = state(s);
    setOptionsEnabled(true);
    const std::int64_t seconds = board.seconds + 60 * std::int64_t{board.minutes};
    const std::uint8_t credit = takeBonusCredit(board);
    const Score score = rate(s, seconds, credit, board.errors, board.helpCount, board.laid,
                             board.stopTime, m_options.mixing == Mixing::Stacked, m_writerMode);
    screen.setCaption(control::kErrorCount, std::to_string(board.errors));
    ++m_ratings;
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
    m_options.mixing = mixing;
    SectionState& board = state(active());
    if (!board.running) {
        board.mixing = mixing;
    }
}

void BoardGame::setStopTime(bool checked) {
    m_options.stopTime = checked;
    SectionState& board = state(active());
    if (!board.running)
        board.stopTime = checked;
    m_platform.screen.setVisible(control::kClock, board.stopTime);
}

void BoardGame::setRating(bool checked) {
    m_options.rating = checked;
    const SectionInfo& s = active();
    SectionState& board = state(s);
    if (!board.running)
        board.rating = checked;
    Screen& screen = m_platform.screen;
    if (board.rating) {
        screen.setCaption(s.ratingPanel, "");
        if (!board.stopTime) {
            screen.setChecked(control::kStopTime, true);
            setStopTime(true);
        }
    } else {
        screen.setVisible(s.ratingPanel, false);
    }
}

// The check mode is kept per board like the other options, and, as it acts on the
// running game's next drop, also while a game runs.
void BoardGame::setCheckMode(CheckMode mode) {
    m_options.checkMode = mode;
    state(active()).checkMode = mode;
    if (mode == CheckMode::AtEnd)
        setCheckColour(kCheckNotJudged);
}

void BoardGame::showActiveBoard() {
    Screen& screen = m_platform.screen;
    for (ControlId option : {control::kMixStacked, control::kMixSideBySide, control::kStopTime})
        screen.setEnabled(option, true);
    if (m_page > board::kGreek.page)
        return;
    const SectionInfo& s = active();
    const SectionState& board = state(s);
    showCounters(board);
    screen.setCaption(control::kHelpCount, std::to_string(board.helpCount));
    screen.setCaption(control::kBonusPoints, std::to_string(board.bonusPoints));
    // Each choice as a click on its control, in this order; the handlers store
    // nothing new, as they store into this same board.
    if (m_options.mixing != board.mixing) {
        const Mixing mixing = board.mixing;
        screen.setChecked(
            mixing == Mixing::Stacked ? control::kMixStacked : control::kMixSideBySide, true);
        setMixing(mixing);
    }
    if (m_options.checkMode != board.checkMode) {
        const CheckMode mode = board.checkMode;
        screen.setChecked(mode == CheckMode::Immediately ? control::kCheckImmediately
                                                         : control::kCheckAtEnd,
                          true);
        setCheckMode(mode);
    }
    if (m_options.stopTime != board.stopTime) {
        const bool stopTime = board.stopTime;
        screen.setChecked(control::kStopTime, stopTime);
        setStopTime(stopTime);
    }
    if (m_options.rating != board.rating) {
        const bool rating = board.rating;
        screen.setChecked(control::kRating, rating);
        setRating(rating);
    }
    if (board.running) {
        for (ControlId option : {control::kMixStacked, control::kMixSideBySide, control::kStopTime})
            screen.setEnabled(option, false);
    }
    // The book list opens at a book of the board in view.
    if (s.page == board::kHebrew.page && m_currentBook > board::kHebrew.last)
        m_currentBook = board::kHebrew.first;
    if (s.page == board::kGreek.page && m_currentBook < board::kGreek.first)
        m_currentBook = board::kGreek.first;
}

void BoardGame::setOptionsEnabled(bool enabled) {
    for (ControlId option :
         {control::kMixStacked, control::kMixSideBySide, control::kStopTime, control::kRating})
        m_platform.screen.setEnabled(option, enabled);
}

void BoardGame::showCounters(const SectionState& board) {
    m_platform.screen.setCaption(control::kLaidCount, std::to_string(board.laid));
    m_platform.screen.setCaption(control::kErrorCount, std::to_string(board.errors));
}

void BoardGame::setCheckColour(Rgb colour) {
    Screen& screen = m_platform.screen;
    screen.setColour(control::kCheckLamp, colour);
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
        if (m_placeTaken[static_cast<std::size_t>(place)]) {
            const SectionInfo& s = board::sectionOfBook(place);
            for (int n = s.first; n <= s.last; ++n) {
                if (m_cards[static_cast<std::size_t>(n)].place != place)
                    continue;
                text += (text.empty() ? "" : ", ") +
                        spokenCardName(n, m_writerMode ? CardKind::Writer : CardKind::Book);
                break;
            }
        }
        if (text.empty())
            text = kPlaceFree;
    }
    return text;
}

void BoardGame::showCard(int book, CardKind kind, bool shown) {
    m_shown[static_cast<std::size_t>(kind)][static_cast<std::size_t>(book)] = shown;
    m_platform.screen.setCardVisible(book, kind, shown);
}

void BoardGame::setMovable(int book, CardKind kind, bool movable) {
    m_movable[static_cast<std::size_t>(kind)][static_cast<std::size_t>(book)] = movable;
    m_platform.screen.setCardMovable(book, kind, movable);
}

bool BoardGame::canPickUp(int book, CardKind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    const auto b = static_cast<std::size_t>(book);
    return m_shown[k][b] && m_movable[k][b];
}

} // namespace mavu
