#include "platform/view/qteventloop.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mavu::ui {

// A timer on a QTimer of its own. It leaves the loop's list as it goes; the QTimer
// goes with it, and no tick of it comes any more.
class QtEventLoop::QtTimer final : public Timer {
public:
    QtTimer(QtEventLoop& loop, TimerName name, std::function<void()> tick)
        : m_loop(loop), m_name(name) {
        m_timer.setObjectName(
            QString::fromUtf8(name.text().data(), static_cast<qsizetype>(name.text().size())));
        // Coarse timers fire up to 5 % early; the pause and the clocks must not.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(tick));
        m_loop.m_timers.push_back(this);
    }
    ~QtTimer() override { std::erase(m_loop.m_timers, this); }

    void setInterval(int ms) override {
        if (m_interval == ms)
            return; // the countdown under way goes on
        m_interval = ms;
        if (!m_enabled)
            return;
        // A timer of interval 0 never ticks; Qt's would tick at every turn of the loop.
        if (ms > 0)
            m_timer.start(ms);
        else
            m_timer.stop();
    }
    int interval() const override { return m_interval; }

    void setEnabled(bool enabled) override {
        if (m_enabled == enabled)
            return;
        m_enabled = enabled;
        if (enabled && m_interval > 0)
            m_timer.start(m_interval);
        else
            m_timer.stop();
    }
    bool isEnabled() const override { return m_enabled; }

    TimerName name() const { return m_name; }

private:
    QtEventLoop& m_loop;
    TimerName m_name;
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

std::unique_ptr<Timer> QtEventLoop::makeTimer(TimerName name, std::function<void()> tick) {
    // The window tests find a timer by its name, and must find the one they mean.
    if (std::any_of(m_timers.begin(), m_timers.end(),
                    [name](const QtTimer* t) { return t->name() == name; }))
        throw std::logic_error("a second timer named " + std::string(name.text()));
    return std::make_unique<QtTimer>(*this, name, std::move(tick));
}

bool QtEventLoop::isEnabled(TimerName name) const {
    for (const QtTimer* t : m_timers)
        if (t->name() == name)
            return t->isEnabled();
    throw std::out_of_range("no timer named " + std::string(name.text()));
}

void QtEventLoop::processEventsUntil(const std::function<bool()>& done) {
    ++m_depth;
    // Sleeps until the next event instead of spinning: a pause costs no processor time.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    --m_depth;
    if (m_depth == 0 && m_endRequested)
        QMetaObject::invokeMethod(this, &QtEventLoop::endWhenIdle, Qt::QueuedConnection);
}

void QtEventLoop::requestEnd() {
    m_endRequested = true;
    QMetaObject::invokeMethod(this, &QtEventLoop::endWhenIdle, Qt::QueuedConnection);
}

void QtEventLoop::endWhenIdle() {
    // Quitting ends every nested event loop at once, so a pause would be cut short:
    // wait until none runs. The end of the outermost pause asks again.
    if (m_depth > 0)
        return;
    // A modal window's loop would be ended too; look again once it has closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(100, this, &QtEventLoop::endWhenIdle);
        return;
    }
    m_endRequested = false;
    m_endAction();
}

} // namespace mavu::ui
