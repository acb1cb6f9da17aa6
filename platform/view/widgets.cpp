#include "platform/view/widgets.h"

#include "platform/view/accessibility.h"
#include "platform/view/painting.h"
#include "platform/view/pictures.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QSizeF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>

namespace mavu::ui {
namespace {

void drawBevel(QPainter& p, QRect r, Bevel bevel, int width, const QPalette& pal) {
    if (bevel == Bevel::None)
        return;
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
    // Filled one-pixel strips rather than lines: at a fractional scale a line on
    // the control's top or left edge falls partly outside it and is cut away.
    for (int i = 0; i < width; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

// The layout's faces are asked for by the installed faces that stand in for them
// first (the same pairs as the application's font substitutions): a name that no
// installed font carries costs a lookup of its aliases and fallbacks for every new
// face and size, most of the first frame's font work.
QFont times(int pixels, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

QLabel* fittedLabel(QWidget* parent, const QString& name, QPoint at, const QString& text,
                    const QFont& font, const QColor& colour) {
    auto* label = add<QLabel>(parent, name, QRect(at, QSize()), text);
    label->setFont(font);
    setTextColour(label, colour);
    label->adjustSize();
    return label;
}

QFont systemFont(int pixels) {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("System")});
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

namespace {
// The font a button's captions were given, before any fitting.
constexpr char kCaptionFont[] = "mavuCaptionFont";
// No caption is set smaller than this; one that does not fit even so is a fault
// of the layout, which the window tests find.
constexpr int kSmallestCaptionPixels = 8;
} // namespace

bool captionFits(const QAbstractButton* button, const QString& caption, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    const QStyle* style = button->style();
    // Where the style draws the caption: inside the frame.
    const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // In fractions of a pixel: the caption is centred, wherever that puts it.
    const QSizeF text = QFontMetricsF(font)
                            .boundingRect(QRectF(0, 0, 10000, 10000),
                                          Qt::AlignCenter | Qt::TextShowMnemonic, caption)
                            .size();
    // The margin the style keeps between a caption and the frame when it sizes a button.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return text.width() + margin <= room.width() && text.height() <= room.height();
}

void setCaptionFont(QAbstractButton* button, const QFont& font) {
    button->setProperty(kCaptionFont, font);
    fitCaption(button);
}

void fitCaption(QAbstractButton* button) {
    const QVariant given = button->property(kCaptionFont);
    if (!given.isValid())
        return;
    QFont font = given.value<QFont>();
    while (font.pixelSize() > kSmallestCaptionPixels && !captionFits(button, button->text(), font))
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

Clicks::Clicks(QWidget* control) : QObject(control), m_control(control) {
    control->installEventFilter(this);
}

bool Clicks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* e = static_cast<QMouseEvent*>(event);
        m_pressed = e->button() == Qt::LeftButton && !m_control->childAt(e->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const bool click = m_pressed && e->button() == Qt::LeftButton &&
                           m_control->rect().contains(e->position().toPoint());
        m_pressed = false;
        if (click)
            emit clicked();
        break;
    }
    default:
        return false;
    }
    // The control takes the press and the release: they go no further up.
    event->accept();
    return true;
}

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    connect(new Clicks(this), &Clicks::clicked, this, &Panel::clicked);
}

void Panel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    accessibleCaptionChanged(this);
}

void Panel::setColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void Panel::setTextColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void Panel::setBevels(Bevel outer, Bevel inner, int width) {
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = width;
    update();
}

void Panel::setMark(Mark mark) {
    if (mark == m_mark)
        return;
    m_mark = mark;
    update();
}

namespace {

// A tick or a cross in the middle of `area`, in thick dark strokes that stand out
// from a green or a red alike, at any scale.
void drawMark(QPainter& p, const QRectF& area, Mark mark) {
    const qreal side = std::min(area.width(), area.height()) * 0.6;
    const QRectF box(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    QPen pen(QColor(20, 20, 20), std::max<qreal>(2.0, side / 7), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    if (mark == Mark::Tick) {
        const QPointF points[] = {box.topLeft() + QPointF(0.05, 0.55) * side,
                                  box.topLeft() + QPointF(0.38, 0.88) * side,
                                  box.topLeft() + QPointF(0.95, 0.12) * side};
        p.drawPolyline(points, 3);
    } else if (mark == Mark::Cross) {
        const qreal in = side * 0.12;
        const QRectF x = box.adjusted(in, in, -in, -in);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    }
    p.restore();
}

} // namespace

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    drawBevel(p, r, m_outer, 1, palette());
    if (m_outer != Bevel::None)
        r.adjust(1, 1, -1, -1);
    drawBevel(p, r, m_inner, m_bevelWidth, palette());
    if (m_mark != Mark::None)
        drawMark(p, QRectF(rect()), m_mark);
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

Picture::Picture(QWidget* parent) : QWidget(parent) {
    connect(new Clicks(this), &Clicks::clicked, this, &Picture::clicked);
}

void Picture::setPicture(const QString& file, bool stretched, qreal detail) {
    m_file = file;
    m_stretched = stretched;
    m_detail = detail;
    m_pixmap = QPixmap();
    m_source.clear();
    m_prepared = {};
    update();
}

namespace {

DecodedPicture decodePicture(const QString& file, bool stretched, QSize size, qreal detail,
                             qreal ratio) {
    return stretched ? stretchedPicture(file, (QSizeF(size) * (ratio * detail)).toSize())
                     : cutPicture(file, ratio);
}

} // namespace

void Picture::prepare() {
    if (m_file.isEmpty() || size().isEmpty() || !m_pixmap.isNull() || m_prepared.pending())
        return;
    m_preparedSize = size();
    m_preparedRatio = devicePixelRatioF();
    m_prepared = Aside<DecodedPicture>(
        [file = m_file, stretched = m_stretched, size = m_preparedSize, detail = m_detail,
         ratio = m_preparedRatio] { return decodePicture(file, stretched, size, detail, ratio); });
}

void Picture::paintEvent(QPaintEvent* event) {
    if (m_file.isEmpty() || size().isEmpty())
        return;
    // Qt leaves out only the sibling controls that are opaque themselves, not the
    // opaque controls inside them; the visible region leaves out both.
    const QRegion shown = m_mostlyCovered ? event->region() & visibleRegion() : event->region();
    if (shown.isEmpty())
        return;
    // Decoded anew for another ratio too: the window may have moved to another screen.
    const qreal ratio = devicePixelRatioF();
    const QSize covered = (QSizeF(size()) * ratio).toSize();
    if (m_pixmap.isNull() || ratio != m_ratio) {
        const bool preparedFits =
            m_preparedRatio == ratio && (!m_stretched || m_preparedSize == size());
        DecodedPicture decoded = m_prepared.takeOr(preparedFits, [&] {
            return decodePicture(m_file, m_stretched, size(), m_detail, ratio);
        });
        // Moved, so that the picture is not held twice while it becomes a pixmap.
        m_pixmap = QPixmap::fromImage(std::move(decoded.image), Qt::NoFormatConversion);
        m_source = decoded.source;
        m_ratio = ratio;
    }
    QPainter p(this);
    // Smoothed only where the painter must scale it: a picture decoded at the pixels
    // it covers is laid down as it is, also at a fractional position.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_stretched
                                                         ? m_pixmap.size() != covered
                                                         : m_pixmap.devicePixelRatio() != ratio);
    const auto draw = [&] {
        if (m_stretched)
            p.drawPixmap(rect(), m_pixmap);
        else
            p.drawPixmap(0, 0, m_pixmap);
    };
    drawRectByRect(&p, draw, m_mostlyCovered ? shown : QRegion());
}

void Picture::resizeEvent(QResizeEvent*) {
    if (m_stretched)
        m_pixmap = QPixmap(); // decoded anew at the new size when next painted
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    connect(new Clicks(this), &Clicks::clicked, this, &ClickLabel::clicked);
}

} // namespace mavu::ui
