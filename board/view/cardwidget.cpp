#include "board/view/cardwidget.h"

#include "board/view/cardpainter.h"
#include "catalogue/model/catalogue.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace mavu::ui {
namespace {

// How often a drag makes sure it still holds the pointer. Losing it sends no
// event, and without the grab the release would never reach the card.
constexpr int kGrabCheckMs = 100;

} // namespace

CardWidget::CardWidget(int book, CardKind kind, QWidget* boardFrame)
    : QWidget(boardFrame), m_book(book), m_kind(kind) {
    setObjectName(nameOf(book, kind));
    resize(cardSize(book, kind));
    // The picture covers the whole card, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_movable);
    if (kind == CardKind::Writer && book == kWriterCardWithHint)
        setToolTip(QString::fromUtf8(kWriterCardHint.data(), qsizetype(kWriterCardHint.size())));
    hide();
}

CardWidget::~CardWidget() {
    endDrag();
}

QString CardWidget::nameOf(int book, CardKind kind) {
    return QStringLiteral("%1%2")
        .arg(kind == CardKind::Book ? QStringLiteral("Image_") : QStringLiteral("I_Schreiber_"))
        .arg(book, 2, 10, QLatin1Char('0'));
}

void CardWidget::setMovable(bool movable) {
    m_movable = movable;
    setAttribute(Qt::WA_TransparentForMouseEvents, !movable);
}

void CardWidget::paintEvent(QPaintEvent*) {
    // Painted when first shown, not when built: most cards of a run are never seen.
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || ratio != m_pictureRatio) {
        m_picture = paintCard(m_book, m_kind, ratio);
        m_pictureRatio = ratio;
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void CardWidget::mousePressEvent(QMouseEvent* e) {
    // Presses of further buttons while one is held belong to the card already taken.
    if (m_grabButton != Qt::NoButton && (e->buttons() & m_grabButton))
        return;
    m_grabOffset = e->position().toPoint();
    m_grabButton = e->button();
    emit pressed(m_book, m_kind);
}

void CardWidget::mouseMoveEvent(QMouseEvent* e) {
    if (m_drag)
        move(parentWidget()->mapFromGlobal(e->globalPosition().toPoint()) - m_grabOffset);
}

void CardWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != m_grabButton)
        return;
    m_grabButton = Qt::NoButton;
    endDrag();
}

void CardWidget::hideEvent(QHideEvent*) {
    // A hidden card gets no release; it lets go at once.
    m_grabButton = Qt::NoButton;
    endDrag();
}

void CardWidget::endDrag() {
    if (m_drag)
        m_drag->quit();
}

QPoint CardWidget::dragToDrop() {
    // Only a card that is held can be dragged: the release may have come already.
    if (m_drag || m_grabButton == Qt::NoButton || !isVisible())
        return pos();

    QEventLoop loop;
    m_drag = &loop;
    raise();
    // The pointer may leave the card, the board and the window; the card follows.
    grabMouse();
    QTimer grabCheck;
    connect(&grabCheck, &QTimer::timeout, this, [this] {
        if (mouseGrabber() != this)
            endDrag();
    });
    grabCheck.start(kGrabCheckMs);

    const QPointer<CardWidget> alive(this);
    loop.exec();
    if (!alive)
        return {};
    m_drag = nullptr;
    // Ended by a lost grab or by hiding, the release will not come here any more.
    m_grabButton = Qt::NoButton;
    if (mouseGrabber() == this)
        releaseMouse();
    return pos();
}

} // namespace mavu::ui
