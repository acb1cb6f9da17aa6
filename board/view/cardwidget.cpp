#include "board/view/cardwidget.h"

#include "board/model/geometry.h"
#include "board/view/cardpainter.h"
#include "catalogue/model/catalogue.h"
#include "platform/view/accessibility.h"
#include "platform/view/focusframe.h"
#include "platform/view/widgets.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace mavu::ui {
namespace {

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
    watchClicks(false);
}

QString CardWidget::nameOf(int book, CardKind kind) {
    return controlName(board::control::card(book, kind));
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
    // Held with the place cursor, the card takes its clicks through eventFilter.
    if (m_hold == Hold::Cursor)
        return;
    // Presses of further buttons while one is held belong to the card already taken.
    if (m_grabButton != Qt::NoButton && e->button() != m_grabButton &&
        (e->buttons() & m_grabButton))
        return;
    // The same button pressed again: its release went elsewhere (a window that took
    // the pointer meanwhile), and the card in the pointer's hand lets go where it is.
    if (m_grabButton != Qt::NoButton && isDragging()) {
        m_grabButton = Qt::NoButton;
        emit dropped(m_book, m_kind, pos());
        return;
    }
    m_grabOffset = e->position().toPoint();
    m_pressedAt = e->globalPosition().toPoint();
    m_grabButton = e->button();
    emit pressed(m_book, m_kind);
}

void CardWidget::mouseMoveEvent(QMouseEvent* e) {
    // Until the pointer has moved the drag distance the press may still be a click.
    if (m_hold == Hold::Pressed &&
        (e->globalPosition().toPoint() - m_pressedAt).manhattanLength() >=
            QApplication::startDragDistance()) {
        m_hold = Hold::Dragging;
        raise();
    }
    if (m_hold == Hold::Dragging)
        move(parentWidget()->mapFromGlobal(e->globalPosition().toPoint()) - m_grabOffset);
}

void CardWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != m_grabButton)
        return;
    m_grabButton = Qt::NoButton;
    if (m_hold == Hold::Dragging)
        emit dropped(m_book, m_kind, pos());
    else if (m_hold == Hold::Pressed)
        takeCursor(false); // a click: the card stays in the hand, with the place cursor
}

void CardWidget::hideEvent(QHideEvent*) {
    // A hidden card gets no release: it lets go where it is, or back where it was
    // from the place cursor.
    m_grabButton = Qt::NoButton;
    // Qt passes the focus on next, unless the card keeps it (focusNextPrevChild).
    m_keepFocusWhileHidden = hasFocus();
    if (isDragging())
        emit dropped(m_book, m_kind, pos());
    else if (m_hold == Hold::Cursor)
        emit putBack();
}

void CardWidget::showEvent(QShowEvent*) {
    m_keepFocusWhileHidden = false;
}

bool CardWidget::focusNextPrevChild(bool next) {
    // While the card is held, it keeps the keys: Tab moves neither the focus nor the card.
    if (m_hold == Hold::Cursor)
        return true;
    // Hidden for a tick of the blink, the card keeps the focus it comes back to,
    // rather than Qt handing it to another card.
    if (std::exchange(m_keepFocusWhileHidden, false) && !isVisible())
        return true;
    return QWidget::focusNextPrevChild(next);
}

void CardWidget::keyPressEvent(QKeyEvent* e) {
    if (m_hold == Hold::Cursor) {
        heldKey(e);
        return;
    }
    if (!isPickKey(e) || e->isAutoRepeat() || !m_movable || m_hold != Hold::None) {
        QWidget::keyPressEvent(e);
        return;
    }
    emit pressed(m_book, m_kind);
}

void CardWidget::hold(const CardScreen::HoldTargets& targets) {
    m_targets = targets;
    raise();
    // Pressed by the pointer, it stays in the pointer's hand until the release;
    // picked up by a key, the place cursor shows it.
    if (m_grabButton != Qt::NoButton)
        m_hold = Hold::Pressed;
    else
        takeCursor(true);
}

void CardWidget::takeCursor(bool cardOnCursor) {
    if (m_targets.places.empty() || !isVisible()) {
        emit putBack();
        return;
    }
    m_hold = Hold::Cursor;
    m_cardOnCursor = cardOnCursor;
    m_cursor = m_cursorBefore =
        std::clamp(m_targets.start, 0, static_cast<int>(m_targets.places.size()) - 1);
    m_cursorFrame = new QFrame(parentWidget());
    m_cursorFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_cursorFrame->setLineWidth(kCursorWidth);
    QPalette pal = m_cursorFrame->palette();
    pal.setColor(QPalette::WindowText, kCursorColour);
    m_cursorFrame->setPalette(pal);
    m_cursorFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The keys belong to the held card until it is let go, and every click of the
    // program is looked at first; the place cursor shows where the card would go.
    // Apart from the cursor, the card shows by its focus ring that it is the one held.
    setFocus(Qt::OtherFocusReason);
    showOwnFocus(this, m_cardOnCursor);
    grabKeyboard();
    watchClicks(true);
    showCursor(QString::fromStdString(m_targets.pickedUp));
    m_cursorFrame->show();
}

void CardWidget::letGo() {
    const Hold was = std::exchange(m_hold, Hold::None);
    if (was == Hold::Cursor) {
        showOwnFocus(this, false);
        delete m_cursorFrame;
        m_cursorFrame = nullptr;
        if (keyboardGrabber() == this)
            releaseKeyboard();
    }
    // Only the rest of a click that let go of the card is still to be kept from below.
    watchClicks(m_swallowClick);
    update();
}

void CardWidget::watchClicks(bool watch) {
    if (watch == m_watchingClicks)
        return;
    m_watchingClicks = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool CardWidget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    // A widget may get the second press of a double click (a double tap above all)
    // as the double click alone, or after the press.
    const bool press = type == QEvent::MouseButtonPress ||
                       (type == QEvent::MouseButtonDblClick && !m_swallowClick);
    if (press && m_hold == Hold::Cursor)
        return pressWhileHeld(static_cast<QWidget*>(watched), e);
    if (!m_swallowClick)
        return false;
    // A new press: the release of the last one went astray, and this one is the user's.
    if (type == QEvent::MouseButtonPress) {
        m_swallowClick = false;
        watchClicks(false);
        return false;
    }
    // What follows a press that the held card took is no click on what lies below.
    if (type == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton) {
        m_swallowClick = false;
        watchClicks(m_hold == Hold::Cursor);
    }
    return true;
}

bool CardWidget::pressWhileHeld(QWidget* target, const QMouseEvent* e) {
    QWidget* board = parentWidget();
    if (target != board && !board->isAncestorOf(target)) {
        // A click off the board (a button, a tab, another window) puts the card back
        // and goes on to what it was meant for.
        emit putBack();
        return false;
    }
    m_swallowClick = true;
    const QPoint at = board->mapFromGlobal(e->globalPosition().toPoint());
    if (e->button() != Qt::LeftButton || geometry().contains(at)) {
        emit putBack();
    } else if (const int place = placeAt(at); place >= 0) {
        const board::Point p = m_targets.places[static_cast<std::size_t>(place)];
        emit dropped(m_book, m_kind, {p.x, p.y});
    } else if (at.x() >= board::kDealAreaLeft) {
        emit dropped(m_book, m_kind, at);
    }
    // Elsewhere on the board (below the places) the card stays in the hand.
    return true;
}

int CardWidget::placeAt(QPoint at) const {
    // A place's square reaches from its card's top-left to the next place's, to the
    // right and below; the last column and row are as large as the first.
    const auto& places = m_targets.places;
    const int count = static_cast<int>(places.size());
    const int width = count > 1 ? places[1].x - places[0].x : this->width();
    const int height = count > 3 ? places[3].y - places[0].y : this->height();
    for (int i = 0; i < count; ++i) {
        const board::Point p = places[static_cast<std::size_t>(i)];
        const int right =
            i % 3 < 2 && i + 1 < count ? places[static_cast<std::size_t>(i + 1)].x : p.x + width;
        const int bottom = i + 3 < count ? places[static_cast<std::size_t>(i + 3)].y : p.y + height;
        if (at.x() >= p.x && at.x() < right && at.y() >= p.y && at.y() < bottom)
            return i;
    }
    return -1;
}

void CardWidget::heldKey(QKeyEvent* e) {
    const int places = static_cast<int>(m_targets.places.size());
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
        const board::Point at =
            inDealArea ? m_targets.dealArea : m_targets.places[static_cast<std::size_t>(m_cursor)];
        emit dropped(m_book, m_kind, {at.x, at.y});
        return;
    }
    case Qt::Key_Escape:
        emit putBack();
        return;
    default:
        // Nothing else while a card is held (Tab does not come here: see focusNextPrevChild).
        e->accept();
        return;
    }
    // Moved by the keys, the card goes with the cursor.
    if (!m_cardOnCursor) {
        m_cardOnCursor = true;
        showOwnFocus(this, true);
    }
    showCursor();
}

void CardWidget::showCursor(const QString& before) {
    const int places = static_cast<int>(m_targets.places.size());
    const board::Point at = m_cursor == places
                                ? m_targets.dealArea
                                : m_targets.places[static_cast<std::size_t>(m_cursor)];
    if (m_cardOnCursor) {
        move(at.x, at.y);
        raise();
    }
    m_cursorFrame->setGeometry(
        QRect(QPoint(at.x, at.y), size())
            .adjusted(-kCursorWidth, -kCursorWidth, kCursorWidth, kCursorWidth));
    m_cursorFrame->raise();
    // The place the card would go to, with what lies on it, or the deal area: said
    // as the cursor comes to it, for the eye follows the frame.
    const auto index = static_cast<std::size_t>(m_cursor);
    const std::string& name = m_cursor < places && index < m_targets.placeNames.size()
                                  ? m_targets.placeNames[index]
                                  : m_targets.dealAreaName;
    const QString spoken = QString::fromStdString(name);
    m_cursorFrame->setAccessibleName(spoken);
    speak(window(), before.isEmpty() ? spoken : before + QStringLiteral(", ") + spoken);
}

} // namespace mavu::ui
