#include "app/model/program.h"

#include "app/model/timings.h"

#include <string>

namespace mavu {
namespace {

// Days 1, 4, 7, …, 31 show the deal areas bare.
bool dealPicturesHiddenOn(int dayOfMonth) {
    return dayOfMonth % 3 == 1;
}

} // namespace

Program::Program(Platform platform)
    : m_platform(platform), m_pause(platform.loop), m_sound(platform.sound, platform.screen) {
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
    screen.setCaption("Label_Autor", kAuthorCredit);
    screen.setCaption("StatusBar1.0", kVersionText);
    screen.setCaption("StatusBar1.1", kPlaceAndYears);
    screen.setCaption("StatusBar1.2", kContactLine);
    // 5.
    stopTimer(TimerId::Timer1);
    stopTimer(TimerId::Timer_HintControl);
    // 6. The day rule, applied once: a run past midnight keeps its pictures.
    const bool bare = dealPicturesHiddenOn(m_platform.calendar.dayOfMonth());
    screen.setVisible("Image_BG91", !bare);
    screen.setVisible("Image_BG92", !bare);
    // 7. Game flags and counters of the other subsystems.
    m_heb.Running = m_gri.Running = false;
    m_listOpen = false;
    m_heb.HelpCount = m_gri.HelpCount = 0;
    // 8, 9. Place grid and the binding of cards and labels: with the boards.
    // 10.
    m_sound.start();
    // 11. The streak counters of the immediate check join here with the boards.
    m_platform.random.reseed();
    // 12.
    screen.setCaption("Button_Helfen", kHelpButtonCaption);
    // 13. Option controls, and the same choices stored for both boards.
    screen.setChecked("RadioButton_Mi1", false);
    screen.setChecked("RadioButton_Mi2", true);
    screen.setChecked("RadioButton_SofortCheck", true);
    for (SectionState* s : {&m_heb, &m_gri}) {
        s->Stacked = false;
        s->SideBySide = true;
        s->ImmediateCheck = true;
        s->StopTime = false;
        s->Rating = true;
    }
    // 14.
    m_heb.BonusPoints = kHebrewStartBonus;
    m_gri.BonusPoints = kGreekStartBonus;
    // 15.
    screen.setVisible("Panel_Uhr", false);
    stopTimer(TimerId::Timer_heb);
    stopTimer(TimerId::Timer_gri);
    m_heb.Seconds = m_heb.Minutes = m_gri.Seconds = m_gri.Minutes = 0;
    // 16. Reading text fields of the information tab: with the information pages.
    // 17.
    m_page = kGreekPage;
    screen.setCurrentPage("PageControl1", m_page);
    // 18. CurrentBook: with the boards.
    // 19.
    screen.lower("Panel18");
    screen.setVisible("Panel18", false);
    screen.lower("Panel21");
    screen.setVisible("Panel21", false);
    screen.move("Panel21", 0, 578);
    // 20. Reading pages of the information tab: with the information pages.
    // 21.
    screen.setCaption("Panel_BonusPunkte", std::to_string(m_gri.BonusPoints));
    // 22, 23. Information panels and the book cards on their places: with their tabs.
    // 24. Exercise view: with the exercise tab; its stop-watch stops here already.
    stopTimer(TimerId::Timer_Uebungen);
    // 25. LastHintPlace: with the place tooltips.
    // 26.
    m_firstPaintPending = true;
}

void Program::FormPaint() {
    Screen& screen = m_platform.screen;
    screen.fillClientArea("Image8");
    if (m_listOpen) {
        screen.setMainWindowEnabled(false);
        return;
    }
    screen.setMainWindowEnabled(true);
    if (m_firstPaintPending) {
        stopTimer(TimerId::Timer_heb);
        m_firstPaintPending = false;
        m_sound.PlayWave("Sound8");
    }
}

void Program::toggleBackground() {
    m_image8Visible = !m_image8Visible;
    m_platform.screen.setVisible("Image8", m_image8Visible);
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
    m_platform.screen.setVisible("Panel24", false);
}

void Program::Image1Click() {
    m_platform.screen.setVisible("Image1", false);
}
void Program::Panel23Click() {
    m_platform.screen.setVisible("Image1", true);
}

void Program::Beenden1Click() {
    m_platform.loop.requestEnd();
}

void Program::onTick(TimerId id) {
    switch (id) {
    case TimerId::PauseTimer:
        m_pause.PauseTimerTimer();
        break;
    case TimerId::Timer_heb:
    case TimerId::Timer_gri:
    case TimerId::Timer1:
    case TimerId::Timer_HintControl:
    case TimerId::Timer_Uebungen:
    case TimerId::ListTimer:
        // Their handlers come with the boards, the exercise and the book list.
        break;
    }
}

} // namespace mavu
