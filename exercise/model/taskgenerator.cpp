#include "exercise/model/taskgenerator.h"

#include "catalogue/model/catalogue.h"
#include "exercise/model/exercisecontrols.h"

#include <string>

namespace mavu {
namespace {

namespace control = exercise::control;

constexpr int kExcluded[] = {9, 10, 11, 12, 13, 14, 46, 47, 52, 53, 54, 55};
constexpr std::string_view kMasked = "***";
constexpr std::string_view kMaskedSpoken = "verdeckt"; // what a screen reader reads for it
constexpr std::string_view kGapSpoken = "Lücke";
// A fresh set of starts after this many tasks (always at a block's first task).
constexpr int kDrawsBeforeClearing = 33;

} // namespace

void TaskGenerator::maskRunPanel(int position) {
    m_platform.screen.setCaption(control::runPanel(position), kMasked);
    m_platform.screen.setAccessibleValue(control::runPanel(position), kMaskedSpoken);
    m_masked[static_cast<std::size_t>(position)] = true;
}

std::string TaskGenerator::spokenRun() const {
    std::string text;
    for (int k = 1; k <= kRunLength; ++k) {
        const auto at = static_cast<std::size_t>(k);
        text += k == 1 ? "" : ", ";
        text += k == 3         ? std::string(kGapSpoken)
                : m_masked[at] ? std::string(kMaskedSpoken)
                               : std::string(bookName(CurrentRun[at]));
    }
    return text;
}

TaskGenerator::TaskGenerator(Platform platform) : m_platform(platform) {}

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

void TaskGenerator::nextTask() {
    Random& random = m_platform.random;
    if (DrawCount > kDrawsBeforeClearing) {
        DrawCount = 0;
        UsedStarts.fill(false);
        // Starts whose gap is an excluded book are barred for good.
        for (int book : kExcluded)
            UsedStarts[static_cast<std::size_t>(book - 2)] = true;
    }
    random.reseed();
    ++DrawCount;
    ++TaskCount;
    m_platform.screen.setCaption(control::kTaskCount, std::to_string(TaskCount));
    clearRunPanels();
    int start;
    if (RepeatAtTask == TaskCount && RepeatRun[1] >= 1 && RepeatRun[1] <= kLastStart) {
        start = RepeatRun[1];
        // A repetition comes back once: a later block that reaches the same task
        // number draws its own start there.
        RepeatAtTask = 0;
    } else {
        do
            start = 1 + random.r(kLastStart);
        while (UsedStarts[static_cast<std::size_t>(start)]);
        UsedStarts[static_cast<std::size_t>(start)] = true;
    }
    CurrentRun = showRun(start);
    // Said before the offers are written, so that an offer with the focus is read
    // after the task it belongs to.
    m_platform.screen.say("Aufgabe " + std::to_string(TaskCount) + ": " + spokenRun());
    showOffers(CurrentRun);
    if (m_taskShown)
        m_taskShown();
}

TaskGenerator::Run TaskGenerator::showRun(int start) {
    Random& random = m_platform.random;
    Screen& screen = m_platform.screen;
    m_masked.fill(false);
    int pattern;
    if (HardMode) {
        pattern = 1 + random.r(7);
    } else {
        pattern = 1 + random.r(14);
        if (pattern < 3)
            pattern += 6;
        if (pattern == 5 || pattern == 6)
            pattern += 2;
    }
    lastHidePattern = pattern;
    const unsigned mask = maskOf(pattern);
    Run run{};
    for (int k = 1; k <= kRunLength; ++k) {
        run[static_cast<std::size_t>(k)] = start + k - 1;
        if (k == 3)
            continue; // the gap, emptied with the run panels
        if ((mask >> k) & 1u)
            maskRunPanel(k);
        else
            screen.setCaption(control::runPanel(k), bookName(start + k - 1));
    }
    // Numbered gaps give themselves away by their neighbours' digits.
    const char digit = bookName(start + 2).front();
    if (HardMode && (digit == '1' || digit == '2'))
        maskRunPanel(4);
    if (digit == '2')
        maskRunPanel(2);
    screen.setVisible(control::kRunLeftEnd, start != 1);
    screen.setVisible(control::kRunRightEnd, true);
    return run;
}

void TaskGenerator::showOffers(const Run& run) {
    Random& random = m_platform.random;
    lastAnswerSlot = 1 + random.r(kOffers);
    PerBook<bool> barred{};
    for (int book : kExcluded)
        barred[static_cast<std::size_t>(book)] = true;
    for (int k = 1; k <= kRunLength; ++k)
        barred[static_cast<std::size_t>(run[static_cast<std::size_t>(k)])] = true;
    int low = run[1] - 12, high = run[5] + 12;
    if (low < 1) {
        low = 1;
        high = run[5] + 14;
    }
    if (high > kBookCount)
        high = kBookCount;
    if (run[3] >= 36 && run[3] <= 39) {
        low = 28;
        high = 43;
    }
    for (int slot = 1; slot <= kOffers; ++slot) {
        int pos;
        do
            pos = low + 1 + random.r(high - low);
        while (barred[static_cast<std::size_t>(pos)]);
        barred[static_cast<std::size_t>(pos)] = true;
        // The answer slot draws too; its book is used up without being shown.
        const int shown = slot == lastAnswerSlot ? run[3] : pos;
        lastOffers[static_cast<std::size_t>(slot)] = shown;
        m_platform.screen.setCaption(control::offerPanel(slot), bookName(shown));
    }
}

void TaskGenerator::clearRunPanels() {
    for (int k = 1; k <= kRunLength; ++k)
        m_platform.screen.setCaption(control::runPanel(k), "");
}

} // namespace mavu
