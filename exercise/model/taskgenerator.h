// The exercise's tasks: a run of five consecutive books with the middle one left
// out, some neighbours masked by difficulty, and seven books offered for the gap.
#pragma once

#include "catalogue/model/catalogue.h"
#include "exercise/model/exercisecontrols.h"
#include "platform/model/platform.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace mavu {

class TaskGenerator {
public:
    using Run = std::array<int, 6>; // books of run positions 1..5; entry 0 unused

    TaskGenerator(Platform platform);

    // Counts, chooses and shows the next task, then starts its stop-watch.
    void nextTask();
    // Writes run positions 1, 2, 4 and 5 and the stubs; returns the run.
    Run showRun(int start);
    // Writes the seven offers for a run.
    void showOffers(const Run& run);
    void clearRunPanels();

    // A block starts: every start may be drawn afresh, and the count begins at 0.
    void startBlock() {
        DrawCount = 255;
        TaskCount = 0;
    }
    // What starts the stop-watch of a task that has just been shown.
    void setTaskShown(std::function<void()> started) { m_taskShown = std::move(started); }

    // The run of the task shown, as a screen reader reads it: its books in order,
    // "Lücke" for the gap and "verdeckt" for a masked book.
    std::string spokenRun() const;

    // The masked run positions of a hide pattern, as bits 1..5.
    static unsigned maskOf(int hidePattern);

    // State, as the exercise run reads and writes it.
    std::uint8_t HardMode = 0;
    PerBook<bool> UsedStarts{};
    std::uint8_t DrawCount = 255;
    std::uint16_t TaskCount = 0;
    Run CurrentRun{};
    Run RepeatRun{};
    std::uint8_t RepeatAtTask = 0;

    // What the last task showed, for the tests.
    int lastHidePattern = 0;
    int lastAnswerSlot = 0;
    std::array<int, 8> lastOffers{}; // books of offer slots 1..7

    static constexpr int kRunLength = exercise::control::kRunLength;
    static constexpr int kOffers = 7;
    static constexpr int kLastStart = 60;

private:
    void maskRunPanel(int position);

    Platform m_platform;
    std::array<bool, 6> m_masked{}; // run positions 1..5 of the task shown
    std::function<void()> m_taskShown;
};

} // namespace mavu
