#include "exercise/model/exerciserun.h"

#include "catalogue/model/catalogue.h"
#include "exercise/model/exercisecontrols.h"
#include "platform/model/timings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mavu {
namespace {

namespace control = exercise::control;

constexpr std::string_view kReset = "00,0 sec";
constexpr std::string_view kStartCaption = "Start Übung";
constexpr int kBlockShort = 10;
constexpr int kBlockLong = 20;

} // namespace

ExerciseRun::ExerciseRun(Platform platform, PacedPause& pause, SoundEffects& sound, const int& page,
                         std::function<void()> showBackground)
    : m_platform(platform), m_pause(pause), m_sound(sound), m_page(page),
      m_showBackground(std::move(showBackground)), m_generator(platform) {
    m_generator.setTaskShown([this] {
        m_stopWatch = 0;
        m_taskOpen = true;
        for (int slot = 1; slot <= TaskGenerator::kOffers; ++slot)
            m_offers[static_cast<std::size_t>(slot)] =
                std::string(bookName(m_generator.lastOffers[static_cast<std::size_t>(slot)]));
        m_platform.loop.setEnabled(TimerId::StopWatch, true);
    });
}

std::string ExerciseRun::formatTenths(int tenths) {
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " sec";
}

std::string ExerciseRun::averageText(double tenths) {
    // Three significant digits, trailing zeros dropped, a decimal comma.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3g", tenths / 10.0);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text + " sec";
}

void ExerciseRun::start() {
    Screen& screen = m_platform.screen;
    for (int slot = 1; slot <= TaskGenerator::kOffers; ++slot)
        screen.setCaption(control::offerPanel(slot), "");
    m_platform.loop.setEnabled(TimerId::StopWatch, false);
    screen.setCaption(control::kStopWatch, kReset);
    screen.setEnabled(control::kOffers, false);
    screen.setChecked(control::kStopWatchShown, false);
    m_showStopWatch = false;
    screen.setVisible(control::kWrongNotice, false);
    m_generator.DrawCount = 255;
    m_generator.TaskCount = 0;
}

void ExerciseRun::startPressed() {
    Screen& screen = m_platform.screen;
    if (screen.mainWindowState() == WindowState::Normal && m_showBackground)
        m_showBackground();
    screen.setVisible(control::kWrongNotice, false);
    if (m_blockRunning) {
        stopBlock();
        return;
    }
    ++m_block;
    m_blockLength = m_tenTasks ? kBlockShort : kBlockLong;
    m_generator.HardMode = m_normal ? 0 : 1;
    m_blockRunning = true;
    screen.setCaption(control::kStartButton, "Stop");
    m_generator.startBlock();
    m_errorCount = 0;
    screen.setCaption(control::kErrorCount, "00");
    m_stopWatch = 0;
    m_averageTime = 0;
    m_totalTime = 0;
    m_wrongClicks = 0;
    m_completed = 0;
    m_wrongInBlock = m_timeoutsInBlock = 0;
    m_generator.nextTask();
    if (m_sound.exerciseSoundOn())
        m_sound.play(Sound::NewTask);
    screen.setEnabled(control::kOffers, true);
    m_averageShown = std::string(kReset);
    screen.setCaption(control::kAverageTime, kReset);
}

void ExerciseRun::stopBlock() {
    Screen& screen = m_platform.screen;
    m_generator.clearRunPanels();
    m_blockRunning = false;
    m_taskOpen = false;
    screen.setCaption(control::kStartButton, kStartCaption);
    screen.setEnabled(control::kOffers, false);
    m_platform.loop.setEnabled(TimerId::StopWatch, false);
    if (m_averageShown.substr(0, 2) != "00")
        screen.setCaption(control::kLastResult, m_averageShown);
}

void ExerciseRun::offerChosen(int slot) {
    if (slot < 1 || slot > TaskGenerator::kOffers)
        return;
    Screen& screen = m_platform.screen;
    screen.setVisible(control::kWrongNotice, false);
    // A click between tasks belongs to no task.
    if (!m_taskOpen)
        return;
    std::string& caption = m_offers[static_cast<std::size_t>(slot)];
    const std::string gap(bookName(m_generator.CurrentRun[3]));
    if (caption == gap) {
        screen.say("richtig: " + gap);
        caption.clear();
        screen.setCaption(control::offerPanel(slot), "");
        finishTask(gap);
        return;
    }
    // A wrong click is booked against its own task at once, so that a timeout in
    // the pause after its sound cannot carry it over to the next task.
    ++m_errorCount;
    ++m_wrongInBlock;
    showErrors();
    screen.say("falsch, Fehler: " + std::to_string(m_errorCount));
    if (m_wrongClicks > 1) {
        m_stopWatch += 10 * m_wrongClicks;
        screen.setCaption(control::kStopWatch, formatTenths(m_stopWatch));
        screen.setVisible(control::kWrongNotice, true);
        screen.announce(control::kWrongNotice);
    }
    ++m_wrongClicks;
    m_generator.RepeatRun = m_generator.CurrentRun;
    m_generator.RepeatAtTask =
        static_cast<std::uint8_t>(m_generator.TaskCount + 2 + m_platform.random.r(3));
    if (m_sound.exerciseSoundOn()) {
        m_sound.play(Sound::Wrong);
        m_pause.PauseMs(timings::kWrongOfferPauseMs);
    }
}

void ExerciseRun::stopWatchTick() {
    // The stop-watch stands still while another tab is shown.
    if (m_page != kExercisePageIndex || !m_taskOpen)
        return;
    ++m_stopWatch;
    if (m_showStopWatch)
        m_platform.screen.setCaption(control::kStopWatch, formatTenths(m_stopWatch));
    if (const int limit = limitTenths(m_timeLimit); limit > 0 && m_stopWatch >= limit) {
        ++m_errorCount;
        ++m_timeoutsInBlock;
        // Comes back one to three tasks later, counted from this task as a wrong
        // click's repetition is.
        m_generator.RepeatRun = m_generator.CurrentRun;
        m_generator.RepeatAtTask =
            static_cast<std::uint8_t>(m_generator.TaskCount + 1 + m_platform.random.r(3));
        showErrors();
        const std::string gap(bookName(m_generator.CurrentRun[3]));
        m_platform.screen.say("Zeit abgelaufen: " + gap +
                              ", Fehler: " + std::to_string(m_errorCount));
        finishTask(gap);
    }
}

void ExerciseRun::finishTask(const std::string& name) {
    Screen& screen = m_platform.screen;
    m_taskOpen = false;
    ++m_completed;
    m_platform.loop.setEnabled(TimerId::StopWatch, false);
    m_totalTime += m_stopWatch;
    m_averageTime = m_generator.TaskCount > 0 ? double(m_totalTime) / m_generator.TaskCount : 0;
    m_averageShown = averageText(m_averageTime);
    screen.setCaption(control::kAverageTime, m_averageShown);
    screen.setCaption(control::runPanel(2), bookName(m_generator.CurrentRun[2]));
    screen.setCaption(control::runPanel(4), bookName(m_generator.CurrentRun[4]));
    screen.setCaption(control::runPanel(3), name);

    const int block = m_block;
    bool finished = m_generator.TaskCount >= m_blockLength;
    if (!finished) {
        m_sound.play(Sound::Done);
        m_pause.PauseMs(timings::kTaskSolvedPauseMs);
        m_pause.PauseMs(timings::kPausePerAverageTenthMs * pauseTenths());
        if (block != m_block)
            return; // stopped and a new block started meanwhile: that one goes on alone
        if (m_blockRunning) {
            m_generator.nextTask();
            if (m_sound.exerciseSoundOn())
                m_sound.play(Sound::NewTask);
        }
        m_wrongClicks = 0;
        if (m_generator.TaskCount == 4 && m_instructionsShown) {
            m_instructionsShown = false;
            screen.setVisible(control::kInstructions, false);
            screen.setVisible(control::kInstructionsShadow, false);
            screen.setCaption(control::kInstructionsButton, "Anleitung off");
        }
    }
    screen.setCaption(control::kStopWatch, kReset);
    if (finished || !m_blockRunning)
        endBlock(finished);
}

int ExerciseRun::pauseTenths() const {
    const int average = static_cast<int>(std::nearbyint(m_averageTime));
    // A longer limit, or none, lets the average grow far beyond what 20 seconds
    // allow: the pause grows with it only as far as it can at 20 seconds, so that
    // one long task does not hold the next one up for minutes.
    if (m_timeLimit == kDefaultTimeLimit)
        return average;
    return std::min(average, limitTenths(kDefaultTimeLimit));
}

void ExerciseRun::endBlock(bool finished) {
    Screen& screen = m_platform.screen;
    const int block = m_block;
    const std::string result = m_averageShown;
    screen.setEnabled(control::kOffers, false);
    m_sound.play(finished ? Sound::Fanfare : Sound::Wrong);
    m_pause.PauseMs(timings::kBlockEndPauseMs);
    screen.setCaption(control::kLastResult, result);
    screen.say(std::string(finished ? "Übung beendet" : "Übung abgebrochen") +
               ": Fehler: " + std::to_string(m_errorCount) + ", Durchschnittszeit: " + result);
    // A block started during this pause is not ended by the old one's ending.
    if (block != m_block)
        return;
    m_blockRunning = false;
    m_taskOpen = false;
    screen.setCaption(control::kStartButton, kStartCaption);
    m_platform.loop.setEnabled(TimerId::StopWatch, false);
    m_averageShown = std::string(kReset);
    screen.setCaption(control::kAverageTime, kReset);
}

void ExerciseRun::showErrors() {
    m_platform.screen.setCaption(control::kErrorCount, std::to_string(m_errorCount));
}

void ExerciseRun::tenTasksChosen() {
    m_tenTasks = true;
    m_platform.screen.setCaption(control::kBlockTitle, "10 Übungsaufgaben");
}

void ExerciseRun::twentyTasksChosen() {
    m_tenTasks = false;
    m_platform.screen.setCaption(control::kBlockTitle, "20 Übungsaufgaben");
}

void ExerciseRun::normalChosen() {
    m_normal = true;
    m_generator.HardMode = 0;
}

void ExerciseRun::harderChosen() {
    m_normal = false;
    m_generator.HardMode = 1;
}

void ExerciseRun::setStopWatchShown(bool checked) {
    m_showStopWatch = checked;
    if (!checked)
        m_platform.screen.setCaption(control::kStopWatch, kReset);
}

void ExerciseRun::setAverageShown(bool checked) {
    m_platform.screen.setVisible(control::kAverageTime, checked);
}

void ExerciseRun::instructionsPressed() {
    m_instructionsShown = !m_instructionsShown;
    Screen& screen = m_platform.screen;
    screen.setVisible(control::kInstructions, m_instructionsShown);
    screen.setVisible(control::kInstructionsShadow, m_instructionsShown);
    screen.setCaption(control::kInstructionsButton,
                      m_instructionsShown ? "Anleitung on" : "Anleitung off");
}

void ExerciseRun::pageShown() {
    if (!m_blockRunning)
        m_generator.clearRunPanels();
}

} // namespace mavu
