// The exercise's tasks: a run of five consecutive books with the middle one left
// out, some neighbours masked by difficulty, and seven books offered for the gap.
// The generator chooses them; showing a task is the exercise's.
#pragma once

#include "catalogue/model/catalogue.h"
#include "exercise/model/exercisecontrols.h"
#include "platform/model/platform.h"

#include <array>
#include <cstdint>

namespace mavu {

// One task as it is chosen.
struct Task {
    static constexpr int kRunLength = exercise::control::kRunLength;
    static constexpr int kOffers = exercise::control::kOfferCount;
    static constexpr int kGapPosition = 3;
    using Run = std::array<int, kRunLength + 1>; // books of run positions 1..5; entry 0 unused

    int number = 0;                        // within its block, from 1; 0 before the first
    Run run{};                             // the gap's book at position 3
    int hidePattern = 0;                   // what the difficulty drew, 1..14
    unsigned masked = 0;                   // the masked run positions, as bits 1..5
    std::array<int, kOffers + 1> offers{}; // books of offer slots 1..7; entry 0 unused
    int answerSlot = 0;                    // the slot that offers the gap's book

    int start() const { return run[1]; }
    int gap() const { return run[kGapPosition]; }
    bool isMasked(int position) const { return (masked >> position) & 1u; }
};

class TaskGenerator {
public:
    explicit TaskGenerator(Random& random) : m_random(random) {}

    // A block starts: every start may be drawn afresh, and the count begins at 0.
    void startBlock();
    // Chooses the block's next task, from a fresh seed: a start not drawn yet in
    // this set of starts, or the run due to come back at this task number.
    Task next(bool hard);
    // The task with this run comes back as task `atTask` of this block, or of the
    // next block that reaches that number.
    void repeatAt(const Task::Run& run, int atTask);
    // The run that is due to come back, and at which task number (0: none).
    const Task::Run& pendingRun() const { return m_repeatRun; }
    int pendingAt() const { return m_repeatAtTask; }

    // A task with the run from `start`: its masks and its offers drawn.
    Task taskFrom(int start, bool hard);

    // The masked run positions of a hide pattern, as bits 1..5.
    static unsigned maskOf(int hidePattern);

    static constexpr int kLastStart = 60;

private:
    Random& m_random;
    PerBook<bool> m_usedStarts{};
    std::uint8_t m_drawCount = 255; // a fresh set of starts is due
    std::uint16_t m_taskCount = 0;
    Task::Run m_repeatRun{};
    std::uint8_t m_repeatAtTask = 0;
};

} // namespace mavu
