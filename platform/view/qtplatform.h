// The random source and the calendar of the running program.
#pragma once

#include "platform/model/platform.h"

#include <random>

namespace mavu::ui {

class ClockSeededRandom : public Random {
public:
    ClockSeededRandom();
    int r(int n) override;
    void reseed() override;

private:
    std::minstd_rand m_engine; // a plain linear congruential generator is all a deal needs
};

class SystemCalendar : public Calendar {
public:
    int dayOfMonth() const override;
};

} // namespace mavu::ui
