#include "board/view/cardwidget.h"

#include "board/view/cardpainter.h"
#include "catalogue/model/catalogue.h"
#include "platform/view/accessibility.h"
#include "platform/view/focusframe.h"

#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace mavu::ui {
namespace {

// How often a drag makes sure it still holds the pointer. Losing it sends no
// event, and without the grab the release would never reach the card.
constexpr int kGrabCheckMs = 100;

// The place cursor of a card held from the keyboard: a bright frame around it.
constexpr int kCursorWidth = 3;
const QColor kCursorColour(255, 215, 0);

bool isPickKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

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

void CardWidget::setInPlay(bool inPlay) {
    // A card in play takes the focus from the keyboard (not from a click, which
    // would only draw the focus frame on a card being dragged).
    setFocusPolicy(inPlay ? Qt::TabFocus : Qt::NoFocus);
}

void CardWidget::prepare() {
    if (!m_picture.isNull() || m_prepared.pending())
        return;
    m_preparedRatio = devicePixelRatioF();
    m_prepared = Aside<QImage>([book = m_book, kind = m_kind, ratio = m_preparedRatio] {
        return paintCard(book, kind, ratio);
    });
}

void CardWidget::paintEvent(QPaintEvent*) {
    // Painted when first shown, not when built: most cards of a run are never seen.
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || ratio != m_pictureRatio) {
        QImage picture = m_prepared.takeOr(m_preparedRatio == ratio,
                                           [&] { return paintCard(m_book, m_kind, ratio); });
        m_picture = QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
        m_pictureRatio = ratio;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void CardWidget::mousePressEvent(QMouseEvent* e) {
    // Held from the keyboard, the card has the pointer too, and ignores it.
    if (m_keys)
        return;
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
    // Qt passes the focus on next, unless the card keeps it (focusNextPrevChild).
    m_keepFocusWhileHidden = hasFocus();
}

void CardWidget::showEvent(QShowEvent*) {
    m_keepFocusWhileHidden = false;
}

bool CardWidget::focusNextPrevChild(bool next) {
    // While the card is held, it keeps the keys: Tab moves neither the focus nor the card.
    if (m_keys)
        return true;
    // Hidden for a tick of the blink, the card keeps the focus it comes back to,
    // rather than Qt handing it to another card.
    if (std::exchange(m_keepFocusWhileHidden, false) && !isVisible())
        return true;
    return QWidget::focusNextPrevChild(next);
}

void CardWidget::endDrag() {
    if (m_drag)
        m_drag->quit();
}

void CardWidget::keyPressEvent(QKeyEvent* e) {
    if (m_keys) {
        heldKey(e);
        return;
    }
    if (!isPickKey(e) || e->isAutoRepeat() || !m_movable || m_drag) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Picked up from the keyboard: the model answers the press as a click's, and
    // asks for the drop from here.
    m_keyPicked = true;
    const QPointer<CardWidget> alive(this);
    emit pressed(m_book, m_kind);
    if (alive)
        m_keyPicked = false;
}

Screen::Drop CardWidget::dragToDrop(const Screen::KeyboardTargets& keys) {
    if (m_keyPicked)
        return keyboardDrop(keys);
    const QPoint at = dragToDrop();
    return {{at.x(), at.y()}, false};
}

Screen::Drop CardWidget::keyboardDrop(const Screen::KeyboardTargets& keys) {
    const QPoint start = pos();
    if (m_drag || keys.places.empty() || !isVisible())
        return {{start.x(), start.y()}, true};

    QEventLoop loop;
    m_drag = &loop;
    m_keys = &keys;
    m_cursor = m_cursorBefore = std::clamp(keys.start, 0, static_cast<int>(keys.places.size()) - 1);
    m_keyDrop = {{start.x(), start.y()}, true};
    m_cursorFrame = new QFrame(parentWidget());
    m_cursorFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_cursorFrame->setLineWidth(kCursorWidth);
    QPalette pal = m_cursorFrame->palette();
    pal.setColor(QPalette::WindowText, kCursorColour);
    m_cursorFrame->setPalette(pal);
    m_cursorFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The keys and the pointer belong to the held card until it is let go; the
    // place cursor shows where it is.
    setFocus(Qt::OtherFocusReason);
    showOwnFocus(this, true);
    grabKeyboard();
    grabMouse();
    showCursor(QString::fromStdString(keys.pickedUp));
    m_cursorFrame->show();

    const QPointer<CardWidget> alive(this);
    loop.exec();
    if (!alive)
        return {{}, true};
    m_drag = nullptr;
    m_keys = nullptr;
    showOwnFocus(this, false);
    delete m_cursorFrame;
    m_cursorFrame = nullptr;
    if (keyboardGrabber() == this)
        releaseKeyboard();
    if (mouseGrabber() == this)
        releaseMouse();
    // Put back, it lies where it was; dropped, the model moves it.
    if (m_keyDrop.putBack)
        move(start);
    update();
    return m_keyDrop;
}

void CardWidget::heldKey(QKeyEvent* e) {
    const int places = static_cast<int>(m_keys->places.size());
    const bool inDealArea = m_cursor == places;
    switch (e->key()) {
    case Qt::Key_Up:
        if (!inDealArea && m_cursor >= 3)
            m_cursor -= 3;
        break;
    case Qt::Key_Down:
        if (!inDealArea && m_cursor + 3 < places)
            m_cursor += 3;
        break;
    case Qt::Key_Left:
        if (inDealArea)
            m_cursor = m_cursorBefore;
        else if (m_cursor % 3 > 0)
            --m_cursor;
        break;
    case Qt::Key_Right:
        if (!inDealArea && m_cursor % 3 < 2) {
            ++m_cursor;
        } else if (!inDealArea) {
            // From the right column on to the deal area, and back again by Left.
            m_cursorBefore = m_cursor;
            m_cursor = places;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const Screen::Point at =
            inDealArea ? m_keys->dealArea : m_keys->places[static_cast<std::size_t>(m_cursor)];
        m_keyDrop = {at, false};
        endDrag();
        return;
    }
    case Qt::Key_Escape:
        m_keyDrop.putBack = true;
        endDrag();
        return;
    default:
        // Nothing else while a card is held (Tab does not come here: see focusNextPrevChild).
        e->accept();
        return;
    }
    showCursor();
}

void CardWidget::showCursor(const QString& before) {
    const int places = static_cast<int>(m_keys->places.size());
    const Screen::Point at =
        m_cursor == places ? m_keys->dealArea : m_keys->places[static_cast<std::size_t>(m_cursor)];
    move(at.x, at.y);
    raise();
    m_cursorFrame->setGeometry(
        geometry().adjusted(-kCursorWidth, -kCursorWidth, kCursorWidth, kCursorWidth));
    m_cursorFrame->raise();
    // The place the card would go to, with what lies on it, or the deal area: said
    // as the cursor comes to it, for the eye follows the frame.
    const auto index = static_cast<std::size_t>(m_cursor);
    const std::string& name = m_cursor < places && index < m_keys->placeNames.size()
                                  ? m_keys->placeNames[index]
                                  : m_keys->dealAreaName;
    const QString spoken = QString::fromStdString(name);
    m_cursorFrame->setAccessibleName(spoken);
    speak(window(), before.isEmpty() ? spoken : before + QStringLiteral(", ") + spoken);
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
