/*
 * Runs blocks of timed tasks in which the missing book of a run is picked from seven offers.
 * Starting a block shows the first task; a right click or a timeout closes it through finishTask,
 * which leads to the next task or to the end of the block. Other input can arrive during the
 * pauses, so a method that has paused must check again whether its block still runs. m_taskOpen
 * makes clicks and ticks between tasks harmless, m_blockRunning tells of a stop, and m_block tells
 * an old block from a new one.
 */
#include "exercise/model/exerciserun.h"

#include "catalogue/model/catalogue.h"
#include "exercise/model/exercisecontrols.h"
#include "exercise/model/exercisetimers.h"
#include "platform/model/timings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mavu {
namespace {

namespace control = exercise::control;

// The leading "00" also serves as a mark for "no average yet": averageText gives "0 sec" for zero
// and so never begins with it. stopBlock relies on this.
constexpr std::string_view kReset = "00,0 sec";
constexpr std::string_view kStartCaption = "Start Übung";
constexpr std::string_view kMasked = "***";
constexpr std::string_view kMaskedSpoken = "verdeckt"; // what a screen reader reads for it
constexpr std::string_view kGapSpoken = "Lücke";
// Block lengths are stored in an 8-bit field, so they must not exceed 255.
constexpr int kBlockShort = 10;
constexpr int kBlockLong = 20;

} // namespace

ExerciseRun::ExerciseRun(Platform platform, PacedPause& pause, SoundEffects& sound,
                         std::function<void()> showBackground)
    : m_platform(platform), m_pause(pause), m_sound(sound),
      m_showBackground(std::move(showBackground)),
      m_stopWatchTimer(
          platform.loop.makeTimer(exercise::timer::kStopWatch, [this] { stopWatchTick(); })),
      m_generator(platform.random) {
    // As the window was laid out: running until the start-up stops it.
    m_stopWatchTimer->setInterval(timings::kStopWatchMs);
    // Ticks that arrive before start() do nothing, because no task is open yet.
    m_stopWatchTimer->setEnabled(true);
}

// Expects a value of zero or more, since a negative one would put its sign into both parts. 120
// gives "12,0 sec".
std::string ExerciseRun::formatTenths(int tenths) {
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " sec";
}

std::string ExerciseRun::averageText(double tenths) {
    // Three significant digits, trailing zeros dropped, a decimal comma.
    char buffer[32];
    // An average of 45.67 tenths becomes 4.567 and prints as "4.57"; 40 tenths print as plain "4".
    std::snprintf(buffer, sizeof buffer, "%.3g", tenths / 10.0);
    std::string text = buffer;
    // printf takes the decimal mark from the C locale; where that is already a comma, the loop
    // finds nothing to replace.
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text + " sec";
}

// Belongs before the first block: it replaces m_task but leaves m_blockRunning, m_taskOpen and the
// counts as they are.
void ExerciseRun::start() {
    Screen& screen = m_platform.screen;
    for (int slot = 1; slot <= Task::kOffers; ++slot)
        screen.setCaption(control::offerPanel(slot), "");
    m_stopWatchTimer->setEnabled(false);
    screen.setCaption(control::kStopWatch, kReset);
    screen.setEnabled(control::kOffers, false);
    screen.setChecked(control::kStopWatchShown, false);
    m_showStopWatch = false;
    screen.setVisible(control::kWrongNotice, false);
    m_generator.startBlock();
    m_task = Task{};
}

void ExerciseRun::startPressed() {
    Screen& screen = m_platform.screen;
    if (screen.mainWindowState() == WindowState::Normal && m_showBackground)
        m_showBackground();
    screen.setVisible(control::kWrongNotice, false);
    // The same button stops a running block. If finishTask is in a pause at that moment, it sees
    // the cleared flag afterwards and calls endBlock; otherwise stopBlock is the whole ending.
    if (m_blockRunning) {
        stopBlock();
        return;
    }
    // Changes the number that finishTask and endBlock noted before their pauses, so that either
    // can tell its block has been replaced.
    ++m_block;
    // Read once per block: choosing another length meanwhile changes the title at once but the
    // length only from the next start.
    m_blockLength = m_tenTasks ? kBlockShort : kBlockLong;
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
    nextTask();
    if (m_sound.exerciseSoundOn())
        m_sound.play(Sound::NewTask);
    screen.setEnabled(control::kOffers, true);
    m_averageShown = std::string(kReset);
    screen.setCaption(control::kAverageTime, kReset);
}

void ExerciseRun::stopBlock() {
    Screen& screen = m_platform.screen;
    clearRunPanels();
    m_blockRunning = false;
    m_taskOpen = false;
    screen.setCaption(control::kStartButton, kStartCaption);
    screen.setEnabled(control::kOffers, false);
    m_stopWatchTimer->setEnabled(false);
    // Keeps the previous result when no task of this block was completed. m_averageShown is not
    // reset here, because a finishTask still in its pause passes it on to endBlock.
    if (m_averageShown.substr(0, 2) != "00")
        screen.setCaption(control::kLastResult, m_averageShown);
}

void ExerciseRun::offerChosen(int slot) {
    if (slot < 1 || slot > Task::kOffers)
        return;
    Screen& screen = m_platform.screen;
    screen.setVisible(control::kWrongNotice, false);
    // A click between tasks belongs to no task.
    if (!m_taskOpen)
        return;
    std::string& caption = m_offers[static_cast<std::size_t>(slot)];
    // A copy of its own, because finishTask uses the name while m_offers and m_task are refilled
    // for the next task.
    const std::string gap(bookName(m_task.gap()));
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
    showErrors();
    screen.say("falsch, Fehler: " + std::to_string(m_errorCount));
    // m_wrongClicks still counts the clicks before this one, so the first two wrong clicks cost no
    // time. The third adds 20 tenths and the fourth 30: a stop-watch at 45 goes to 65, then to 95,
    // ticks aside. The new time is shown even if the stop-watch display is off.
    if (m_wrongClicks > 1) {
        m_stopWatch += 10 * m_wrongClicks;
        screen.setCaption(control::kStopWatch, formatTenths(m_stopWatch));
        screen.setVisible(control::kWrongNotice, true);
        screen.announce(control::kWrongNotice);
    }
    ++m_wrongClicks;
    // The offset is one more than after a timeout, so the run comes back a task later than it
    // would there.
    m_generator.repeatAt(m_task.run, m_task.number + 2 + m_platform.random.r(3));
    if (m_sound.exerciseSoundOn()) {
        m_sound.play(Sound::Wrong);
        // Has to stay the last step: the task remains open during the pause, so a tick may finish
        // it and show the next one before this returns.
        m_pause.pauseFor(timings::kWrongOfferPauseMs);
    }
}

void ExerciseRun::stopWatchTick() {
    // The stop-watch stands still while another tab is shown.
    if (!m_pageShown || !m_taskOpen)
        return;
    ++m_stopWatch;
    if (m_showStopWatch)
        m_platform.screen.setCaption(control::kStopWatch, formatTenths(m_stopWatch));
    // A limit of zero or less means none. The comparison is >= because a penalty can jump past the
    // limit: at 195 of 200 tenths, a penalty of 20 gives 215, and the next tick closes the task.
    if (const int limit = limitTenths(m_timeLimit); limit > 0 && m_stopWatch >= limit) {
        ++m_errorCount;
        // Comes back one to three tasks later, counted from this task as a wrong
        // click's repetition is.
        m_generator.repeatAt(m_task.run, m_task.number + 1 + m_platform.random.r(3));
        showErrors();
        const std::string gap(bookName(m_task.gap()));
        m_platform.screen.say("Zeit abgelaufen: " + gap +
                              ", Fehler: " + std::to_string(m_errorCount));
        // Passing the right name fills the gap with the solution, just as after a right click.
        finishTask(gap);
    }
}

void ExerciseRun::finishTask(const std::string& name) {
    Screen& screen = m_platform.screen;
    // Closed first, so that clicks and ticks during the pauses below cannot finish the task a
    // second time.
    m_taskOpen = false;
    ++m_completed;
    m_stopWatchTimer->setEnabled(false);
    m_totalTime += m_stopWatch;
    // Penalties are part of the total. Tasks of 45 and 60 tenths give 105 / 2 = 52.5, shown as
    // "5,25 sec".
    m_averageTime = m_task.number > 0 ? double(m_totalTime) / m_task.number : 0;
    m_averageShown = averageText(m_averageTime);
    screen.setCaption(control::kAverageTime, m_averageShown);
    // Writing both neighbours of the gap uncovers them if they were masked.
    screen.setCaption(control::runPanel(2), bookName(m_task.run[2]));
    screen.setCaption(control::runPanel(4), bookName(m_task.run[4]));
    screen.setCaption(control::runPanel(3), name);

    const int block = m_block;
    bool finished = m_task.number >= m_blockLength;
    if (!finished) {
        m_sound.play(Sound::Done);
        m_pause.pauseFor(timings::kTaskSolvedPauseMs);
        m_pause.pauseFor(timings::kPausePerAverageTenthMs * pauseTenths());
        if (block != m_block)
            return; // stopped and a new block started meanwhile: that one goes on alone
        // After a stop during the pauses no task follows, and the code runs on to endBlock(false)
        // below.
        if (m_blockRunning) {
            nextTask();
            if (m_sound.exerciseSoundOn())
                m_sound.play(Sound::NewTask);
        }
        m_wrongClicks = 0;
        // nextTask has already replaced m_task, so open instructions close as the fourth task
        // appears.
        if (m_task.number == 4 && m_instructionsShown) {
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
    // In the default rounding mode halves go to the even number: 52.5 becomes 52.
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
    // Copied before the pause, because a block started meanwhile resets m_averageShown.
    const std::string result = m_averageShown;
    screen.setEnabled(control::kOffers, false);
    m_sound.play(finished ? Sound::Fanfare : Sound::Wrong);
    // After a finished block m_blockRunning is still true here, so a press on the button during
    // this pause stops the old block, and only a further press starts a new one.
    m_pause.pauseFor(timings::kBlockEndPauseMs);
    screen.setCaption(control::kLastResult, result);
    screen.say(std::string(finished ? "Übung beendet" : "Übung abgebrochen") +
               ": Fehler: " + std::to_string(m_errorCount) + ", Durchschnittszeit: " + result);
    // A block started during this pause is not ended by the old one's ending.
    if (block != m_block)
        return;
    m_blockRunning = false;
    m_taskOpen = false;
    screen.setCaption(control::kStartButton, kStartCaption);
    m_stopWatchTimer->setEnabled(false);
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

// The difficulty holds from the next task on, also in a running block.
void ExerciseRun::normalChosen() {
    m_normal = true;
}

void ExerciseRun::harderChosen() {
    m_normal = false;
}

void ExerciseRun::setStopWatchShown(bool checked) {
    // Only the display changes: m_stopWatch counts on, and after switching it on again the next
    // tick shows the current time.
    m_showStopWatch = checked;
    if (!checked)
        m_platform.screen.setCaption(control::kStopWatch, kReset);
}

void ExerciseRun::setAverageShown(bool checked) {
    // finishTask writes the caption even while it is hidden, so it is up to date when shown again.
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

void ExerciseRun::nextTask() {
    m_task = m_generator.next(!m_normal);
    Screen& screen = m_platform.screen;
    screen.setCaption(control::kTaskCount, std::to_string(m_task.number));
    // Needed because the loop below skips the gap, which still holds the last solution.
    clearRunPanels();
    for (int k = 1; k <= Task::kRunLength; ++k) {
        if (k == Task::kGapPosition)
            continue; // the gap stays empty
        if (m_task.isMasked(k)) {
            screen.setCaption(control::runPanel(k), kMasked);
            screen.setAccessibleValue(control::runPanel(k), kMaskedSpoken);
        } else {
            screen.setCaption(control::runPanel(k),
                              bookName(m_task.run[static_cast<std::size_t>(k)]));
        }
    }
    // The left end is hidden when the run begins with book 1, as nothing comes before it.
    screen.setVisible(control::kRunLeftEnd, m_task.start() != 1);
    screen.setVisible(control::kRunRightEnd, true);
    // Said before the offers are written, so that an offer with the focus is read
    // after the task it belongs to.
    screen.say("Aufgabe " + std::to_string(m_task.number) + ": " + spokenRun());
    for (int slot = 1; slot <= Task::kOffers; ++slot) {
        const std::string_view book = bookName(m_task.offers[static_cast<std::size_t>(slot)]);
        screen.setCaption(control::offerPanel(slot), book);
        m_offers[static_cast<std::size_t>(slot)] = std::string(book);
    }
    m_stopWatch = 0;
    // Opened only after the offers and the zeroed stop-watch are in place, so that a click or tick
    // meets a complete task. finishTask stops the timer, hence the restart for each task.
    m_taskOpen = true;
    m_stopWatchTimer->setEnabled(true);
}

// Tests the gap before the mask, as nextTask does. Books 6 to 10 with nothing masked read "Josua,
// Richter, Lücke, 1.Samuel, 2.Samuel".
std::string ExerciseRun::spokenRun() const {
    std::string text;
    for (int k = 1; k <= Task::kRunLength; ++k) {
        text += k == 1 ? "" : ", ";
        text += k == Task::kGapPosition ? std::string(kGapSpoken)
                : m_task.isMasked(k)
                    ? std::string(kMaskedSpoken)
                    : std::string(bookName(m_task.run[static_cast<std::size_t>(k)]));
    }
    return text;
}

void ExerciseRun::clearRunPanels() {
    for (int k = 1; k <= Task::kRunLength; ++k)
        m_platform.screen.setCaption(control::runPanel(k), "");
}

void ExerciseRun::pageShown() {
    m_pageShown = true;
    // A finished block leaves its last run on the screen; it is cleared when the page is selected
    // again, while a running block keeps its task.
    if (!m_blockRunning)
        clearRunPanels();
}

} // namespace mavu
