// The random source and the calendar of the running program.
#pragma once

#include "platform/model/platform.h"

#include <optional>
#include <random>

namespace mavu::ui {

class ClockSeededRandom : public Random {
public:
    ClockSeededRandom();
    int r(int n) override;
    void reseed() override;
    // From now on every reseed starts one and the same sequence, so that two runs
    // deal alike: for pictures of the window that are compared or shown.
    void fixSeed(unsigned seed);

private:
    std::minstd_rand m_engine; // a plain linear congruential generator is all a deal needs
    std::optional<unsigned> m_fixedSeed;
};

class SystemCalendar : public Calendar {
public:
    int dayOfMonth() const override;
};

} // namespace mavu::ui
