#include "platform/view/qteventloop.h"

#include <QApplication>

namespace mavu::ui {

QtEventLoop::QtEventLoop() {
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        // Coarse timers fire up to 5 % early; the pause and the clocks must not.
        m_timers[i].timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timers[i].timer, &QTimer::timeout, this, [this, i] {
            if (m_onTick)
                m_onTick(static_cast<TimerId>(i));
        });
    }
}

void QtEventLoop::setTickHandler(std::function<void(TimerId)> handler) {
    m_onTick = std::move(handler);
}

void QtEventLoop::setInterval(TimerId id, int ms) {
    Timer& t = timer(id);
    if (t.interval == ms)
        return; // the countdown under way goes on
    t.interval = ms;
    if (!t.enabled)
        return;
    // A timer of interval 0 never ticks; Qt's would tick at every turn of the loop.
    if (ms > 0)
        t.timer.start(ms);
    else
        t.timer.stop();
}

int QtEventLoop::interval(TimerId id) const {
    return timer(id).interval;
}

void QtEventLoop::setEnabled(TimerId id, bool enabled) {
    Timer& t = timer(id);
    if (t.enabled == enabled)
        return;
    t.enabled = enabled;
    if (enabled && t.interval > 0)
        t.timer.start(t.interval);
    else
        t.timer.stop();
}

bool QtEventLoop::isEnabled(TimerId id) const {
    return timer(id).enabled;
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
