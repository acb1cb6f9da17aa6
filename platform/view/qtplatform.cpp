/*
 * Supplies random numbers from a clock-seeded or fixed-seed engine, and the local day of the
 * month.
 */
#include "platform/view/qtplatform.h"

#include <QDate>
#include <QDateTime>

namespace mavu::ui {

ClockSeededRandom::ClockSeededRandom() {
    reseed();
}

int ClockSeededRandom::r(int n) {
    // Both bounds count: n = 6 gives 0 to 5. For n <= 1 the engine does not advance.
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

void ClockSeededRandom::fixSeed(unsigned seed) {
    m_fixedSeed = seed;
    reseed();
}

void ClockSeededRandom::reseed() {
    if (m_fixedSeed) {
        m_engine.seed(*m_fixedSeed);
        return;
    }
    // Reduced by minstd_rand's own modulus, so the cast loses nothing.
    m_engine.seed(static_cast<std::minstd_rand::result_type>(QDateTime::currentMSecsSinceEpoch() %
                                                             2147483647));
}

int SystemCalendar::dayOfMonth() const {
    return QDate::currentDate().day();
}

} // namespace mavu::ui
