// The exercise's blocks: 10 or 20 timed tasks, answered by clicking one of seven
// offered books, with errors, time penalties, repetitions and the average time.
#pragma once

#include "exercise/model/taskgenerator.h"
#include "exercise/model/timelimit.h"
#include "platform/model/pacedpause.h"
#include "platform/model/platform.h"
#include "sound/model/soundeffects.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mavu {

class ExerciseRun {
public:
    ExerciseRun(Platform platform, PacedPause& pause, SoundEffects& sound,
                std::function<void()> showBackground);
    // Its timer calls back into it: it stays where it was made.
    ExerciseRun(const ExerciseRun&) = delete;
    ExerciseRun& operator=(const ExerciseRun&) = delete;

    // Start-up: the stop-watch stopped, the offers disabled, the warning hidden.
    void start();

    // "Start Übung", which reads "Stop" while a block runs.
    void startPressed();
    // A click on offer slot 1..7, or its key.
    void offerChosen(int slot);
    void stopWatchTick();

    // The options of the tab: the block length ("10 Übungen", "20 Übungen"), the
    // difficulty ("normal", "schwieriger"), the displays of the stop-watch and of
    // the average time, and "Anleitung", which shows or hides the instructions.
    void tenTasksChosen();
    void twentyTasksChosen();
    void normalChosen();
    void harderChosen();
    void setStopWatchShown(bool checked);
    void setAverageShown(bool checked);
    void instructionsPressed();
    // The exercise page has been selected, or another one: the stop-watch stands
    // still while the page is not shown.
    void pageShown();
    void pageLeft() { m_pageShown = false; }
    // The time a task may take, chosen on the tab (ComboBox_Zeitlimit) or by the
    // start option; it holds from the next tick of the stop-watch on.
    void setTimeLimit(TimeLimit limit) { m_timeLimit = limit; }
    TimeLimit timeLimit() const { return m_timeLimit; }

    // "4,5 sec" from 45 tenths.
    static std::string formatTenths(int tenths);
    // The average: at most three significant digits, no trailing zeros, " sec".
    static std::string averageText(double tenths);

    // The task shown, or the last one of the block.
    const Task& task() const { return m_task; }
    const TaskGenerator& generator() const { return m_generator; }
    // The run of the task shown, as a screen reader reads it: its books in order,
    // "Lücke" for the gap and "verdeckt" for a masked book.
    std::string spokenRun() const;
    bool blockRunning() const { return m_blockRunning; }
    int errorCount() const { return m_errorCount; }
    int stopWatch() const { return m_stopWatch; }
    int completedTasks() const { return m_completed; }
    int wrongClicks() const { return m_wrongClicks; }
    int blockLength() const { return m_blockLength; }

private:
    void finishTask(const std::string& name);
    void stopBlock();
    void endBlock(bool finished);
    // The average in tenths that the pause between tasks takes its length from.
    int pauseTenths() const;
    void showErrors();
    // Chooses the next task of the block and shows it, its stop-watch started.
    void nextTask();
    void clearRunPanels();

    Platform m_platform;
    PacedPause& m_pause;
    SoundEffects& m_sound;
    std::function<void()> m_showBackground;
    std::unique_ptr<Timer> m_stopWatchTimer;
    TaskGenerator m_generator;
    Task m_task;
    bool m_pageShown = false;

    bool m_blockRunning = false;     // BlockRunning
    std::uint8_t m_blockLength = 20; // BlockLength
    int m_errorCount = 0;            // ErrorCount
    int m_stopWatch = 0;             // StopWatch, tenths
    std::int32_t m_totalTime = 0;    // TotalTime, tenths
    double m_averageTime = 0;        // AverageTime, tenths
    int m_wrongClicks = 0;           // WrongClicks
    bool m_taskOpen = false;         // a task is shown and not yet completed
    int m_completed = 0;             // tasks completed in this block
    int m_block = 0; // blocks started so far: an old block's ending leaves a new one alone
    std::string m_averageShown = "0,0 sec";
    std::array<std::string, 8> m_offers{}; // the offers' captions, by slot

    // The options' controls as the user left them.
    bool m_tenTasks = false;      // RadioButton1 "10 Übungen"
    bool m_normal = true;         // RadioButton3 "normal"
    bool m_showStopWatch = false; // CheckBox1
    TimeLimit m_timeLimit = kDefaultTimeLimit;
    bool m_instructionsShown = false;
};

} // namespace mavu
