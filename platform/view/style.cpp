#include "platform/view/style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace mavu::ui {

Style::Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option,
                       const QWidget* widget) const {
    switch (metric) {
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return 4;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return 13;
    case PM_TabBarTabHSpace:
        // The tab captions carry their own blanks for room.
        return 8;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (element != PE_FrameTabWidget || ratio <= 1.0)
        return;
    // Fusion draws the pane's outline along its right and bottom edges with a pen
    // that covers just the inner half of the last control pixel above ratio 1: the
    // outer half stayed unpainted, and the picture behind the window showed in a thin
    // strip beside the pages. The frame is drawn once more, half a pixel further
    // out, into just those outer halves.
    const QRect r = option->rect;
    const qreal right = r.right() + 0.5, bottom = r.bottom() + 0.5;
    const struct {
        QRectF half;
        QPointF shift;
    } outerHalves[] = {
        {QRectF(right, r.top(), 0.5, bottom - r.top()), {0.5, 0.0}},
        {QRectF(r.left(), bottom, right - r.left(), 0.5), {0.0, 0.5}},
        {QRectF(right, bottom, 0.5, 0.5), {0.5, 0.5}},
    };
    for (const auto& outer : outerHalves) {
        painter->save();
        painter->setClipRect(outer.half, Qt::IntersectClip);
        painter->translate(outer.shift);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
}

} // namespace mavu::ui
