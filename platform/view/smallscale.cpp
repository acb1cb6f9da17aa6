#include "platform/view/smallscale.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace mavu::ui {
namespace {

// Set on a widget whose background Qt would fill (a window, or a control that
// fills its own background): Qt's fill runs with the unscaled painter too, so the
// widget is marked opaque to Qt and its background is filled here instead.
constexpr char kFillsBackground[] = "mavuFillsBackgroundScaled";

class SmallScalePainting : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Polish:
            takeOverBackground(widget);
            return false;
        case QEvent::Paint:
            return paintScaled(widget, static_cast<QPaintEvent*>(event));
        default:
            return false;
        }
    }

private:
    static void takeOverBackground(QWidget* widget) {
        if (widget->property(kFillsBackground).isValid() ||
            widget->testAttribute(Qt::WA_OpaquePaintEvent) ||
            widget->testAttribute(Qt::WA_NoSystemBackground))
            return;
        const bool filled = widget->isWindow() || widget->autoFillBackground();
        widget->setProperty(kFillsBackground, filled);
        if (!filled)
            return;
        widget->setAutoFillBackground(false);
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    bool paintScaled(QWidget* widget, QPaintEvent* event) {
        if (widget == m_painting || widget->devicePixelRatioF() >= 1)
            return false;
        QPainter painter(widget);
        // Where the paint goes: the window's backing store, or a picture a caller
        // renders the widget into (at ratio 1 that one is painted as Qt does).
        const QPaintDevice* target =
            painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
        const qreal ratio = target ? target->devicePixelRatioF() : 1.0;
        if (ratio < 1) {
            // The painter puts the widget at its offset in the window unscaled; the
            // backing store has it at the offset times the ratio.
            const QTransform unscaled = painter.deviceTransform();
            painter.setWorldTransform(QTransform(ratio, 0, 0, ratio, unscaled.dx() * (ratio - 1),
                                                 unscaled.dy() * (ratio - 1)));
        }
        if (widget->property(kFillsBackground).toBool()) {
            for (const QRect& r : event->region())
                painter.fillRect(r, widget->palette().brush(widget->backgroundRole()));
        }
        if (ratio >= 1) {
            painter.end(); // the widget's own painter comes next
            return false;
        }
        QWidget* outer = m_painting;
        m_painting = widget;
        // The widget paints itself, without its children, through this painter: Qt
        // passes a painter's transform on to what render() paints. The widget is in
        // its paint event already, which render() would take for a recursion.
        widget->setAttribute(Qt::WA_WState_InPaintEvent, false);
        widget->render(&painter, QPoint(), event->region(), {});
        widget->setAttribute(Qt::WA_WState_InPaintEvent, true);
        m_painting = outer;
        return true;
    }

    QWidget* m_painting = nullptr; // the widget being painted through a scaled painter
};

} // namespace

void scalePainterBelowOne(QPainter& painter) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (ratio < 1)
        painter.scale(ratio, ratio);
}

void installSmallScalePainting() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool small = std::any_of(screens.begin(), screens.end(),
                                   [](const QScreen* s) { return s->devicePixelRatio() < 1; });
    if (small)
        qApp->installEventFilter(new SmallScalePainting(qApp));
}

} // namespace mavu::ui
