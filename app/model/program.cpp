#include "app/model/program.h"

#include "app/model/programcontrols.h"
#include "board/model/boardcontrols.h"
#include "catalogue/model/catalogue.h"
#include "catalogue/model/notestext.h"
#include "exercise/model/exercisecontrols.h"
#include "reference/model/referencecontrols.h"

#include <string>

namespace mavu {
namespace {

namespace control = program::control;

// Days 1, 4, 7, …, 31 show the deal areas bare.
bool dealPicturesHiddenOn(int dayOfMonth) {
    return dayOfMonth % 3 == 1;
}

} // namespace

Program::Program(Platform platform, ProgramScreens screens)
    : m_platform(platform), m_pause(platform.loop), m_sound(platform.sound, platform.screen),
      m_board(platform, screens.cards, m_pause, m_sound, [this] { showBackground(); }),
      m_aids(platform, m_board), m_bookList(platform, screens.bookList),
      m_exercise(platform, m_pause, m_sound, [this] { showBackground(); }),
      m_reading(platform.screen) {
    m_board.setHintReset([this] { m_aids.resetHints(); });
    m_pause.start();
}

void Program::startUp() {
    Screen& screen = m_platform.screen;
    // The start-up sound waits for the first paint after all this, not for one that
    // comes while the subsystems are still being set.
    m_firstPaintPending = false;
    screen.setClientSize(kClientWidth, kClientHeight);
    showFixedTexts();
    m_board.stopBlink();
    // The day rule is applied once, here: a run past midnight keeps its pictures.
    const bool bare = dealPicturesHiddenOn(m_platform.calendar.dayOfMonth());
    screen.setVisible(board::control::kHebrewDealPicture, !bare);
    screen.setVisible(board::control::kGreekDealPicture, !bare);
    resetGames();
    m_board.bindCards();
    m_aids.start(!bare);
    m_sound.start();
    // The streaks draw from the generator, so it is seeded first.
    m_platform.random.reseed();
    m_board.resetStreaks();
    screen.setCaption(control::kHelpButton, kHelpButtonCaption);
    // The option controls, the same choices stored for both boards, the bonus pools.
    m_board.resetOptions();
    resetClocks();
    m_reading.placeTexts();
    showGreekBoardFirst();
    hideStrips();
    m_reading.selectFirstPage();
    screen.setCaption(board::control::kBonusPoints,
                      std::to_string(m_board.state(kGreekPage).bonusPoints));
    m_reading.placePanels();
    m_board.layAllBooks();
    m_exercise.start();
    m_firstPaintPending = true;
}

void Program::showPage(int page) {
    m_page = page;
    m_board.pageShown(page);
    if (page != kExercisePage)
        m_exercise.pageLeft();
}

void Program::showFixedTexts() {
    Screen& screen = m_platform.screen;
    screen.setCaption(control::kAuthorCredit, kAuthorCredit);
    screen.setCaption(control::kStatusVersion, kVersionText);
    screen.setCaption(control::kStatusPlace, kPlaceAndYears);
    screen.setCaption(control::kStatusContact, kContactLine);
}

void Program::resetGames() {
    // No game runs, no help was used.
    SectionState& heb = m_board.state(kHebrewPage);
    SectionState& gri = m_board.state(kGreekPage);
    heb.running = gri.running = false;
    heb.helpCount = gri.helpCount = 0;
}

void Program::resetClocks() {
    // Both clocks stopped at nought, and not shown until "Zeit stoppen" is ticked.
    m_platform.screen.setVisible(board::control::kClock, false);
    m_board.stopClocks();
    SectionState& heb = m_board.state(kHebrewPage);
    SectionState& gri = m_board.state(kGreekPage);
    heb.seconds = heb.minutes = gri.seconds = gri.minutes = 0;
}

void Program::showGreekBoardFirst() {
    // The program opens on the Greek board, the shorter game, and the book list at
    // its first book.
    showPage(kGreekPage);
    m_platform.screen.setCurrentPage(control::kMainTabs, m_page);
    m_board.setCurrentBook(kFirstGreekBook);
}

void Program::hideStrips() {
    // The information and exercise strips lie behind the boards' bottom strip until
    // their tabs are chosen; the exercise strip takes the information strip's place.
    Screen& screen = m_platform.screen;
    screen.lower(control::kInformationStrip);
    screen.setVisible(control::kInformationStrip, false);
    screen.lower(control::kExerciseStrip);
    screen.setVisible(control::kExerciseStrip, false);
    screen.move(control::kExerciseStrip, 0, 578);
}

void Program::windowPainted() {
    Screen& screen = m_platform.screen;
    screen.fillClientArea(control::kBackground);
    // The start-up sound waits for a paint of the main window in the open: a first
    // paint under the book list does not count.
    if (m_firstPaintPending && !m_bookList.isOpen()) {
        m_board.stopHebrewClock();
        m_firstPaintPending = false;
        m_sound.play(Sound::StartUp);
    }
}

void Program::toggleBackground() {
    m_backgroundShown = !m_backgroundShown;
    m_platform.screen.setVisible(control::kBackground, m_backgroundShown);
}

void Program::showBackground() {
    m_backgroundShown = true;
    m_platform.screen.setVisible(control::kBackground, true);
}

void Program::clientAreaClicked() {
    toggleBackground();
}
void Program::backgroundClicked() {
    toggleBackground();
}
void Program::clickLabelClicked() {
    toggleBackground();
}

void Program::stopNoticeClicked() {
    m_platform.screen.setVisible(board::control::kStopFirstNotice, false);
}

void Program::coverPictureClicked() {
    m_platform.screen.setVisible(exercise::control::kCoverPicture, false);
}
void Program::coverPanelClicked() {
    m_platform.screen.setVisible(exercise::control::kCoverPicture, true);
}

void Program::pageChosen(int selected) {
    Screen& screen = m_platform.screen;
    // A running game pins its board.
    for (int board : {kHebrewPage, kGreekPage}) {
        if (m_board.state(board).running) {
            if (selected != board) {
                screen.setVisible(board::control::kStopFirstNotice, true);
                screen.announce(board::control::kStopFirstNotice);
            }
            showPage(board);
            screen.setCurrentPage(control::kMainTabs, board);
            return;
        }
    }
    showPage(selected);
    switch (selected) {
    case kHebrewPage:
    case kGreekPage:
        m_board.stopBlink();
        m_board.showActiveBoard();
        for (ControlId footer : {control::kInformationStrip, control::kExerciseStrip}) {
            screen.setVisible(footer, false);
            screen.lower(footer);
        }
        break;
    case kInformationPage:
        screen.setVisible(control::kInformationStrip, true);
        screen.raise(control::kInformationStrip);
        break;
    case kExercisePage:
        screen.setVisible(control::kExerciseStrip, true);
        screen.raise(control::kExerciseStrip);
        m_exercise.pageShown();
        break;
    default:
        break;
    }
}

void Program::readingPageChosen(int selected) {
    // The reading pages lie on the information tab; from a board they do nothing.
    if (m_page == kHebrewPage || m_page == kGreekPage)
        return;
    m_reading.readingPageChosen(selected);
}

void Program::helpPressed() {
    // The list takes the pointer and the keys: a card in the hand goes back first.
    m_board.putBack();
    Screen& screen = m_platform.screen;
    screen.setVisible(board::control::kStopFirstNotice, false);
    // The book list keeps the main window from input while it is open.
    screen.setMainWindowEnabled(false);
    m_bookList.show(m_board.currentBook());
    screen.setMainWindowEnabled(true);
    // One press counts once, however long the list stayed open.
    SectionState& heb = m_board.state(kHebrewPage);
    SectionState& gri = m_board.state(kGreekPage);
    if (m_page == kHebrewPage && heb.running)
        ++heb.helpCount;
    else if (m_page != kHebrewPage && gri.running)
        ++gri.helpCount;
    m_board.showActiveBoard();
}

void Program::notesChosen() {
    // The notes window leaves the main window usable, so the menu can be chosen again
    // while the first call still waits: the open window comes to the front instead
    // of a second wait inside the first.
    if (m_notesOpen) {
        m_platform.screen.raise(reference::control::kNotesWindow);
        return;
    }
    // The window takes the keys: a card in the hand goes back first.
    m_board.putBack();
    m_notesOpen = true;
    m_platform.screen.showModal(reference::control::kNotesWindow);
    m_notesOpen = false;
}

void Program::endChosen() {
    // A card in the hand is not laid: nothing counts, and nothing is kept anyway.
    m_board.putBack();
    // An open notes window closes first, so that the call waiting for it finishes
    // before the program ends.
    if (m_notesOpen)
        m_platform.screen.closeWindow(reference::control::kNotesWindow);
    m_platform.loop.requestEnd();
}

} // namespace mavu
