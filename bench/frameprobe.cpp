// A probe preloaded into a Qt Widgets program (LD_PRELOAD), so that the start-up
// benchmark measures the very binary a user starts, which has no exit logic of its
// own. Once QCoreApplication exists it watches the first window that paints. When
// that window's first complete frame is on the X server, it takes the time since the
// exec, the processor time of all its threads and the peak resident memory (VmHWM).
// A second later it takes the resident memory (VmRSS), so that work moved behind the
// frame is not hidden; then it writes one report line and ends the process at once.
//
// What a complete frame is: a frame is one sync of the window's backing store, the
// handling of an Expose of its native window or of an UpdateRequest to the window,
// in which widgets are painted and the result is flushed to the X server. The first
// frame is complete when a whole turn of the event loop follows in which no widget
// of the window is painted: the posted events (a widget marked dirty while painting
// asks for its repaint with a low-priority posted event; the probe's own marker is
// posted at that priority after the sync, so it comes behind them), then the timers,
// then the posted events once more. If a widget paints during that turn, its sync is
// a further frame and the wait starts again from its end. The time is taken at the
// end of the last sync, after a round trip to the X server, so that the server holds
// the whole picture.
//
// Environment:
//   FRAMEPROBE_EXEC_NS  CLOCK_MONOTONIC at the exec in ns, set by the parent just
//                       before it; without it the time counts from the start of the
//                       process as the kernel records it (in steps of 10 ms)
//   FRAMEPROBE_FD       the file descriptor the report goes to (else stderr)
// Report, one line: "frame_ms=201.30 cpu_ms=150.20 hwm_kb=46900 rss_kb=47800 frames=2
// paints=180 later=0"; frames counts the syncs up to the complete frame, paints the
// paint events of the window's widgets in them and later those in the second after.
//
// By hand: LD_PRELOAD=$PWD/build-release/bin/libframeprobe.so build-release/bin/mavu
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kRssDelayMs = 1000;

qint64 clockNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 monotonicNs() {
    return clockNs(CLOCK_MONOTONIC);
}

// The start of the process on the monotonic clock, from its start time since boot
// (in clock ticks) and the time between boot and now on both clocks.
qint64 processStartNs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: count the fields after it.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return monotonicNs();
    const char* p = text.c_str() + close + 2; // field 3, the state
    for (int field = 3; field < 22 && *p; ++field)
        p = std::strchr(p, ' ') ? std::strchr(p, ' ') + 1 : "";
    const double ticks = std::strtod(p, nullptr); // field 22, starttime
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const qint64 bootNs = qint64(boot.tv_sec) * 1000000000 + boot.tv_nsec;
    const qint64 startNs = qint64(ticks / double(sysconf(_SC_CLK_TCK)) * 1e9);
    return monotonicNs() - (bootNs - startNs);
}

long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

// Read once the library is loaded, and taken out of the environment, so that no
// process the program starts carries the probe along.
struct Settings {
    qint64 execNs = 0;
    int fd = STDERR_FILENO;

    Settings() {
        if (const char* ns = std::getenv("FRAMEPROBE_EXEC_NS"))
            execNs = std::atoll(ns);
        else
            execNs = processStartNs();
        if (const char* fd = std::getenv("FRAMEPROBE_FD"))
            this->fd = std::atoi(fd);
        unsetenv("FRAMEPROBE_EXEC_NS");
        unsetenv("FRAMEPROBE_FD");
        unsetenv("LD_PRELOAD");
    }
};
const Settings settings;

class Marker : public QEvent {
public:
    static QEvent::Type type() {
        static const auto t = QEvent::Type(QEvent::registerEventType());
        return t;
    }
    Marker(quint64 generation, int stage) : QEvent(type()), generation(generation), stage(stage) {}
    const quint64 generation;
    const int stage;
};

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(receiver)->window();
            if (!m_window)
                m_window = window;
            if (window == m_window)
                ++m_paints;
            return false;
        }
        QWidget* window = m_complete ? nullptr : syncedWindow(receiver, event);
        if (!window || std::find(m_inFlight.begin(), m_inFlight.end(), event) != m_inFlight.end())
            return false;
        // The sync is handed on from here, so that the probe sees its end.
        m_inFlight.push_back(event);
        const quint64 paints = m_paints;
        QCoreApplication::sendEvent(receiver, event);
        m_inFlight.pop_back();
        if (window == m_window && m_paints != paints) {
            ++m_frames;
            m_framePaints += m_paints - paints;
            frameFlushed();
        }
        return true;
    }

protected:
    void customEvent(QEvent* event) override {
        if (event->type() != Marker::type())
            return;
        const auto* marker = static_cast<Marker*>(event);
        if (marker->generation != m_generation || m_complete)
            return; // a later frame waits with its own marker
        if (m_paints != m_paintsAtFrame) {
            // Painted outside a sync the probe saw: count it as a frame ending now.
            m_framePaints += m_paints - m_paintsAtFrame;
            ++m_frames;
            frameFlushed();
            return;
        }
        if (marker->stage == 0) {
            const quint64 generation = m_generation;
            QTimer::singleShot(0, this, [this, generation] {
                QCoreApplication::postEvent(this, new Marker(generation, 1), Qt::LowEventPriority);
            });
        } else {
            complete();
        }
    }

private:
    // The top-level widget whose backing store the event syncs, if any.
    static QWidget* syncedWindow(QObject* receiver, QEvent* event) {
        const QEvent::Type type = event->type();
        if (type == QEvent::UpdateRequest && receiver->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(receiver);
            return widget->isWindow() ? widget : nullptr;
        }
        // A repeated expose comes to an exposed window as a paint event first.
        if ((type == QEvent::Expose || type == QEvent::Paint || type == QEvent::UpdateRequest) &&
            receiver->isWindowType()) {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == receiver)
                    return widget;
        }
        return nullptr;
    }

    void frameFlushed() {
        roundTrip();
        m_frameNs = monotonicNs();
        m_cpuNs = clockNs(CLOCK_PROCESS_CPUTIME_ID);
        m_hwmKb = statusKb("VmHWM");
        m_paintsAtFrame = m_paints;
        QCoreApplication::postEvent(this, new Marker(++m_generation, 0), Qt::LowEventPriority);
    }

    // Waits until the X server has handled every request sent so far, the picture of
    // the frame included.
    static void roundTrip() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return;
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    void complete() {
        m_complete = true;
        QTimer::singleShot(kRssDelayMs, Qt::PreciseTimer, this, [this] {
            const double ms = double(m_frameNs - settings.execNs) / 1e6;
            dprintf(settings.fd,
                    "frame_ms=%.2f cpu_ms=%.2f hwm_kb=%ld rss_kb=%ld frames=%d paints=%llu "
                    "later=%llu\n",
                    ms, double(m_cpuNs) / 1e6, m_hwmKb, statusKb("VmRSS"), m_frames,
                    static_cast<unsigned long long>(m_framePaints),
                    static_cast<unsigned long long>(m_paints - m_paintsAtFrame));
            _exit(0);
        });
    }

    QPointer<QWidget> m_window;      // the first window that paints
    std::vector<QEvent*> m_inFlight; // syncs being handed on by the probe
    quint64 m_paints = 0;            // paint events of the window's widgets
    quint64 m_paintsAtFrame = 0;
    quint64 m_framePaints = 0;
    quint64 m_generation = 0; // of the frame last flushed
    int m_frames = 0;
    qint64 m_frameNs = 0;
    qint64 m_cpuNs = 0;
    long m_hwmKb = 0;
    bool m_complete = false;
};

void installProbe() {
    QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
