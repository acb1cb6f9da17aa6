#include "exercise/model/taskgenerator.h"

#include "catalogue/model/catalogue.h"

namespace mavu {
namespace {

constexpr int kExcluded[] = {9, 10, 11, 12, 13, 14, 46, 47, 52, 53, 54, 55};
// A fresh set of starts after this many tasks (always at a block's first task).
constexpr int kDrawsBeforeClearing = 33;

} // namespace

unsigned TaskGenerator::maskOf(int hidePattern) {
    auto bits = [](std::initializer_list<int> positions) {
        unsigned m = 0;
        for (int p : positions)
            m |= 1u << p;
        return m;
    };
    switch (hidePattern) {
    case 2:
        return bits({1, 4});
    case 3:
        return bits({1, 2, 5});
    case 4:
        return bits({2});
    case 5:
        return bits({2, 4});
    case 6:
        return bits({4, 5});
    case 7:
        return bits({1, 5});
    default:
        return 0;
    }
}

void TaskGenerator::startBlock() {
    m_drawCount = 255;
    m_taskCount = 0;
}

void TaskGenerator::repeatAt(const Task::Run& run, int atTask) {
    m_repeatRun = run;
    m_repeatAtTask = static_cast<std::uint8_t>(atTask);
}

Task TaskGenerator::next(bool hard) {
    if (m_drawCount > kDrawsBeforeClearing) {
        m_drawCount = 0;
        m_usedStarts.fill(false);
        // Starts whose gap is an excluded book are barred for good.
        for (int book : kExcluded)
            m_usedStarts[static_cast<std::size_t>(book - 2)] = true;
    }
    m_random.reseed();
    ++m_drawCount;
    ++m_taskCount;
    int start;
    if (m_repeatAtTask == m_taskCount && m_repeatRun[1] >= 1 && m_repeatRun[1] <= kLastStart) {
        start = m_repeatRun[1];
        // A repetition comes back once: a later block that reaches the same task
        // number draws its own start there.
        m_repeatAtTask = 0;
    } else {
        do
            start = 1 + m_random.r(kLastStart);
        while (m_usedStarts[static_cast<std::size_t>(start)]);
        m_usedStarts[static_cast<std::size_t>(start)] = true;
    }
    Task task = taskFrom(start, hard);
    task.number = m_taskCount;
    return task;
}

Task TaskGenerator::taskFrom(int start, bool hard) {
    Task task;
    int pattern;
    if (hard) {
        pattern = 1 + m_random.r(7);
    } else {
        pattern = 1 + m_random.r(14);
        if (pattern < 3)
            pattern += 6;
        if (pattern == 5 || pattern == 6)
            pattern += 2;
    }
    task.hidePattern = pattern;
    task.masked = maskOf(pattern);
    for (int k = 1; k <= Task::kRunLength; ++k)
        task.run[static_cast<std::size_t>(k)] = start + k - 1;
    // Numbered gaps give themselves away by their neighbours' digits.
    const char digit = bookName(task.gap()).front();
    if (hard && (digit == '1' || digit == '2'))
        task.masked |= 1u << 4;
    if (digit == '2')
        task.masked |= 1u << 2;

    // The offers: the gap's book in a drawn slot, the others near the run.
    task.answerSlot = 1 + m_random.r(Task::kOffers);
    PerBook<bool> barred{};
    for (int book : kExcluded)
        barred[static_cast<std::size_t>(book)] = true;
    for (int k = 1; k <= Task::kRunLength; ++k)
        barred[static_cast<std::size_t>(task.run[static_cast<std::size_t>(k)])] = true;
    int low = task.run[1] - 12, high = task.run[5] + 12;
    if (low < 1) {
        low = 1;
        high = task.run[5] + 14;
    }
    if (high > kBookCount)
        high = kBookCount;
    if (task.gap() >= 36 && task.gap() <= 39) {
        low = 28;
        high = 43;
    }
    for (int slot = 1; slot <= Task::kOffers; ++slot) {
        int pos;
        do
            pos = low + 1 + m_random.r(high - low);
        while (barred[static_cast<std::size_t>(pos)]);
        barred[static_cast<std::size_t>(pos)] = true;
        // The answer slot draws too; its book is used up without being shown.
        task.offers[static_cast<std::size_t>(slot)] = slot == task.answerSlot ? task.gap() : pos;
    }
    return task;
}

} // namespace mavu
