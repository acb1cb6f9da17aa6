// The program's timers and the nested waiting of the paced pause on Qt's event loop.
#pragma once

#include "platform/model/platform.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <array>

namespace mavu::ui {

class QtEventLoop : public QObject, public EventLoop {
    Q_OBJECT
public:
    QtEventLoop();

    void setTickHandler(std::function<void(TimerId)> handler) override;
    void setInterval(TimerId id, int ms) override;
    int interval(TimerId id) const override;
    void setEnabled(TimerId id, bool enabled) override;
    bool isEnabled(TimerId id) const override;
    void processEventsUntil(const std::function<bool()>& done) override;
    void requestEnd() override;

    int depth() const { return m_depth; }
    // What ending does once no handler runs any more: leaving the application's loop.
    void setEndAction(std::function<void()> action) { m_endAction = std::move(action); }

private:
    struct Timer {
        QTimer timer;
        int interval = 0;
        bool enabled = false;
    };
    Timer& timer(TimerId id) { return m_timers[static_cast<std::size_t>(id)]; }
    const Timer& timer(TimerId id) const { return m_timers[static_cast<std::size_t>(id)]; }
    void endWhenIdle();

    std::array<Timer, kTimerCount> m_timers;
    std::function<void(TimerId)> m_onTick;
    // exit(), not quit(): quit() first asks every window to close, and the main
    // window refuses a close that has not gone through the model.
    std::function<void()> m_endAction = [] { QCoreApplication::exit(0); };
    int m_depth = 0;
    bool m_endRequested = false;
};

} // namespace mavu::ui
