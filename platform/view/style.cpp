#include "platform/view/style.h"

#include "platform/view/painting.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <functional>

namespace mavu::ui {

namespace {

// An icon that is made when it is first used. Every menu bar asks for the arrow of
// its extension button while it is being made; Fusion then reads the arrow's
// picture files, and recognising their format loads every image plugin there is.
// The button shows only when the menu does not fit its bar.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon() {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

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
    switch (element) {
    case PE_FrameGroupBox:
        drawGroupBoxFrame(option, painter, widget);
        break;
    case PE_FrameTabWidget:
        drawRectByRect(painter, [&] { drawTabPane(option, painter, widget); });
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawTabPane(const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    QProxyStyle::drawPrimitive(PE_FrameTabWidget, option, painter, widget);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (ratio <= 1.0)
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
        QProxyStyle::drawPrimitive(PE_FrameTabWidget, option, painter, widget);
        painter->restore();
    }
}

void Style::drawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // Fusion's own frame, from its own picture. Fusion reads the picture without
    // saying what it is, and to recognise it the reader first loads every image
    // plugin there is, during the first frame; told, it takes the built-in reader.
    if (m_groupBoxFrame.isNull()) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        m_groupBoxFrame = QPixmap::fromImage(reader.read());
    }
    if (m_groupBoxFrame.isNull()) {
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
        return;
    }
    // Fusion's place for it: three pixels from the top, and below the title line
    // where there is one or a check box, that line at least as high as Fusion's own
    // indicator.
    constexpr int kTopMargin = 3;
    int top = kTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight, nullptr, widget),
                        option->fontMetrics.height());
    drawRectByRect(painter, [&] {
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          m_groupBoxFrame);
    });
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option,
                          const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The arrow points the way the text runs, known now; the option and the widget
    // may be gone by the time it is drawn.
    QStyleOption direction;
    direction.direction =
        option ? option->direction
               : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
    return QIcon(new DeferredIcon(
        [this, icon, direction] { return QProxyStyle::standardIcon(icon, &direction, nullptr); }));
}

} // namespace mavu::ui
