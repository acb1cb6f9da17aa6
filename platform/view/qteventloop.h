// The program's timers and the nested waiting of the paced pause on Qt's event loop.
#pragma once

#include "platform/model/platform.h"

#include <QCoreApplication>
#include <QObject>

#include <vector>

namespace mavu::ui {

class QtEventLoop : public QObject, public EventLoop {
    Q_OBJECT
public:
    std::unique_ptr<Timer> makeTimer(TimerName name, std::function<void()> tick) override;
    void processEventsUntil(const std::function<bool()>& done) override;
    void requestEnd() override;

    // Whether the timer of that name runs, for the window tests, which cannot reach
    // the model's own timers; no timer of that name throws.
    bool isEnabled(TimerName name) const;

    int depth() const { return m_depth; }
    // What ending does once no handler runs any more: leaving the application's loop.
    void setEndAction(std::function<void()> action) { m_endAction = std::move(action); }

private:
    class QtTimer;
    void endWhenIdle();

    std::vector<QtTimer*> m_timers; // every timer alive that this loop made
    // exit(), not quit(): quit() first asks every window to close, and the main
    // window refuses a close that has not gone through the model.
    std::function<void()> m_endAction = [] { QCoreApplication::exit(0); };
    int m_depth = 0;
    bool m_endRequested = false;
};

} // namespace mavu::ui
