#include "app/model/program.h"

#include "app/model/programcontrols.h"
#include "board/model/boardcontrols.h"
#include "catalogue/model/catalogue.h"
#include "catalogue/model/notestext.h"
#include "exercise/model/exercisecontrols.h"
#include "platform/model/timings.h"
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

Program::Program(Platform platform)
    : m_platform(platform), m_pause(platform.loop), m_sound(platform.sound, platform.screen),
      m_board(platform, m_pause, m_sound, m_page, [this] { showBackground(); }),
      m_aids(platform, m_board), m_bookList(platform, m_board.currentBookRef(), m_listOpen),
      m_exercise(platform, m_pause, m_sound, m_page, [this] { showBackground(); }),
      m_reading(platform.screen) {
    m_board.setHintReset([this] { m_aids.ResetHints(); });
    EventLoop& loop = m_platform.loop;
    loop.setTickHandler([this](TimerId id) { onTick(id); });
    // The timers as the window was laid out: all enabled until creation stops them.
    loop.setInterval(TimerId::Timer_heb, timings::kGameClockMs);
    loop.setInterval(TimerId::Timer_gri, timings::kGameClockMs);
    loop.setInterval(TimerId::Timer1, timings::kBlinkMs);
    loop.setInterval(TimerId::Timer_HintControl, timings::kHintRestMs);
    loop.setInterval(TimerId::Timer_Uebungen, timings::kStopWatchMs);
    loop.setInterval(TimerId::ListTimer, timings::kListTickerMs);
    for (TimerId id : {TimerId::Timer_heb, TimerId::Timer_gri, TimerId::Timer1,
                       TimerId::Timer_HintControl, TimerId::Timer_Uebungen})
        loop.setEnabled(id, true);
    m_pause.start();
}

void Program::FormCreate() {
    Screen& screen = m_platform.screen;

    // 1.
    m_firstPaintPending = false;
    // 2.
    screen.setClientSize(kClientWidth, kClientHeight);
    // 3, 4.
    screen.setCaption(control::kAuthorCredit, kAuthorCredit);
    screen.setCaption(control::kStatusVersion, kVersionText);
    screen.setCaption(control::kStatusPlace, kPlaceAndYears);
    screen.setCaption(control::kStatusContact, kContactLine);
    // 5.
    stopTimer(TimerId::Timer1);
    stopTimer(TimerId::Timer_HintControl);
    // 6. The day rule, applied once: a run past midnight keeps its pictures.
    const bool bare = dealPicturesHiddenOn(m_platform.calendar.dayOfMonth());
    screen.setVisible(board::control::kHebrewDealPicture, !bare);
    screen.setVisible(board::control::kGreekDealPicture, !bare);
    // 7. Game flags and counters of the other subsystems.
    SectionState& heb = m_board.state(kHebrewPage);
    SectionState& gri = m_board.state(kGreekPage);
    heb.Running = gri.Running = false;
    m_listOpen = false;
    heb.HelpCount = gri.HelpCount = 0;
    // 8. The place grid is fixed by the board layout (BoardGame::kGrid). 9.
    m_board.bindCards();
    m_aids.start(!bare);
    // 10.
    m_sound.start();
    // 11.
    m_platform.random.reseed();
    m_board.resetStreaks();
    // 12.
    screen.setCaption(control::kHelpButton, kHelpButtonCaption);
    // 13, 14. Option controls, the same choices stored for both boards, the bonus pools.
    m_board.resetOptions();
    // 15.
    screen.setVisible(board::control::kClock, false);
    stopTimer(TimerId::Timer_heb);
    stopTimer(TimerId::Timer_gri);
    heb.Seconds = heb.Minutes = gri.Seconds = gri.Minutes = 0;
    // 16.
    m_reading.placeTexts();
    // 17.
    m_page = kGreekPage;
    screen.setCurrentPage(control::kMainTabs, m_page);
    // 18.
    m_board.setCurrentBook(kFirstGreekBook);
    // 19.
    screen.lower(control::kInformationStrip);
    screen.setVisible(control::kInformationStrip, false);
    screen.lower(control::kExerciseStrip);
    screen.setVisible(control::kExerciseStrip, false);
    screen.move(control::kExerciseStrip, 0, 578);
    // 20.
    m_reading.selectFirstPage();
    // 21.
    screen.setCaption(board::control::kBonusPoints, std::to_string(gri.BonusPoints));
    // 22.
    m_reading.placePanels();
    // 23.
    m_board.layAllBooks();
    // 24.
    m_exercise.start();
    // 25. LastHintPlace: cleared with the tooltips at step 9.
    // 26.
    m_firstPaintPending = true;
}

void Program::FormPaint() {
    Screen& screen = m_platform.screen;
    screen.fillClientArea(control::kBackground);
    if (m_listOpen) {
        screen.setMainWindowEnabled(false);
        return;
    }
    screen.setMainWindowEnabled(true);
    if (m_firstPaintPending) {
        stopTimer(TimerId::Timer_heb);
        m_firstPaintPending = false;
        m_sound.play(Sound::StartUp);
    }
}

void Program::toggleBackground() {
    m_image8Visible = !m_image8Visible;
    m_platform.screen.setVisible(control::kBackground, m_image8Visible);
}

void Program::showBackground() {
    m_image8Visible = true;
    m_platform.screen.setVisible(control::kBackground, true);
}

void Program::FormClick() {
    toggleBackground();
}
void Program::Image8Click() {
    toggleBackground();
}
void Program::Label3Click() {
    toggleBackground();
}

void Program::Panel24Click() {
    m_platform.screen.setVisible(board::control::kStopFirstNotice, false);
}

void Program::Image1Click() {
    m_platform.screen.setVisible(exercise::control::kCoverPicture, false);
}
void Program::Panel23Click() {
    m_platform.screen.setVisible(exercise::control::kCoverPicture, true);
}

void Program::PageControl1Change(int selected) {
    Screen& screen = m_platform.screen;
    // A running game pins its board.
    for (int board : {kHebrewPage, kGreekPage}) {
        if (m_board.state(board).Running) {
            if (selected != board) {
                screen.setVisible(board::control::kStopFirstNotice, true);
                screen.announce(board::control::kStopFirstNotice);
            }
            m_page = board;
            screen.setCurrentPage(control::kMainTabs, board);
            return;
        }
    }
    m_page = selected;
    switch (selected) {
    case kHebrewPage:
    case kGreekPage:
        stopTimer(TimerId::Timer1);
        m_board.UpdateBoardDisplay();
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

void Program::PageControl2Change(int selected) {
    // The reading pages lie on the information tab; from a board they do nothing.
    if (m_page == kHebrewPage || m_page == kGreekPage)
        return;
    m_reading.PageControl2Change(selected);
}

void Program::Hilfe1Click() {
    m_platform.screen.setVisible(board::control::kStopFirstNotice, false);
    m_bookList.ShowBookList();
    // One press counts once, however long the list stayed open.
    SectionState& heb = m_board.state(kHebrewPage);
    SectionState& gri = m_board.state(kGreekPage);
    if (m_page == kHebrewPage && heb.Running)
        ++heb.HelpCount;
    else if (m_page != kHebrewPage && gri.Running)
        ++gri.HelpCount;
    m_board.UpdateBoardDisplay();
}

void Program::Hinweise1Click() {
    // The notes window leaves the main window usable, so the menu can be chosen again
    // while the first call still waits: the open window comes to the front instead
    // of a second wait inside the first.
    if (m_notesOpen) {
        m_platform.screen.raise(reference::control::kNotesWindow);
        return;
    }
    m_notesOpen = true;
    m_platform.screen.showModal(reference::control::kNotesWindow);
    m_notesOpen = false;
}

void Program::Beenden1Click() {
    // An open notes window closes first, so that the call waiting for it finishes
    // before the program ends.
    if (m_notesOpen)
        m_platform.screen.closeWindow(reference::control::kNotesWindow);
    m_platform.loop.requestEnd();
}

void Program::onTick(TimerId id) {
    switch (id) {
    case TimerId::PauseTimer:
        m_pause.PauseTimerTimer();
        break;
    case TimerId::Timer_heb:
        m_board.Timer_hebTimer();
        break;
    case TimerId::Timer_gri:
        m_board.Timer_griTimer();
        break;
    case TimerId::Timer1:
        m_board.Timer1Timer();
        break;
    case TimerId::Timer_HintControl:
        m_aids.Timer_HintControlTimer();
        break;
    case TimerId::ListTimer:
        m_bookList.Timer1Timer();
        break;
    case TimerId::Timer_Uebungen:
        m_exercise.Timer_UebungenTimer();
        break;
    }
}

} // namespace mavu
