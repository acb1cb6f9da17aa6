// A card on a board: the picture of a book's name or of its writer. The model
// decides where a card lies and whether it may be picked up; the widget shows it
// and, while the model holds it, lets the user move it and tells where it was let go.
#pragma once

#include "board/model/cardscreen.h"
#include "platform/view/aside.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QFrame;

namespace mavu::ui {

class CardWidget : public QWidget {
    Q_OBJECT
public:
    // A child of its section's board frame, hidden until the model shows it.
    CardWidget(int book, CardKind kind, QWidget* boardFrame);
    ~CardWidget() override;

    // The name the model finds the card by: Image_NN or I_Schreiber_NN.
    static QString nameOf(int book, CardKind kind);

    int book() const { return m_book; }
    CardKind kind() const { return m_kind; }

    // Starts painting the card's picture on another thread, so that its first
    // paint finds it ready; for a card the next frame shows.
    void prepare();

    // A card that is not movable takes no presses: they reach whatever lies behind it.
    void setMovable(bool movable);
    bool isMovable() const { return m_movable; }
    // A card in play takes the keyboard focus.
    void setInPlay(bool inPlay);

    // Held by the model. While the button that pressed the card is down, the card
    // follows the pointer once it has moved the drag distance, grabbed where it was
    // pressed, and the release drops it. Else (picked up by a key, or by a click
    // that did not move it) a place cursor shows where it would go: the keys move
    // the cursor and drop it, and a click drops it on the place or into the deal
    // area clicked. Nothing waits: the card reports the drop or the put back.
    void hold(const CardScreen::HoldTargets& targets);
    void letGo();
    // Held and in the pointer's hand, the button that pressed it still down.
    bool isDragging() const { return m_hold == Hold::Pressed || m_hold == Hold::Dragging; }
    // Held with the place cursor, which the keys and clicks move.
    bool isHeldByKeyboard() const { return m_hold == Hold::Cursor; }

signals:
    void pressed(int book, mavu::CardKind kind);
    // The user let go of the held card with its top-left at `at`, in board pixels.
    void dropped(int book, mavu::CardKind kind, QPoint at);
    // The user put the held card back where it was.
    void putBack();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // While the card is held with the place cursor: the clicks of the whole program.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Hold { None, Pressed, Dragging, Cursor };
    // Held with the place cursor on its start place: the card with it (picked up by
    // a key), or still where it lies until a key moves the cursor (by a click, so
    // that a click on the card is a click on the card again).
    void takeCursor(bool cardOnCursor);
    void heldKey(QKeyEvent* event);
    // Moves the card and the frame to the cursor and says where it is, after `before`.
    void showCursor(const QString& before = {});
    // A press while the card is held with the place cursor; true where it is used up.
    bool pressWhileHeld(QWidget* target, const QMouseEvent* event);
    // The place (an index into the targets) whose square on the board holds `at`; -1 for none.
    int placeAt(QPoint at) const;
    void watchClicks(bool watch);

    const int m_book;
    const CardKind m_kind;
    bool m_movable = false;
    QPixmap m_picture; // painted on first show, at m_pictureRatio
    qreal m_pictureRatio = 0;
    Aside<QImage> m_prepared; // being painted at m_preparedRatio
    qreal m_preparedRatio = 0;
    Hold m_hold = Hold::None;
    QPoint m_grabOffset; // where in the card the pointer took hold of it
    QPoint m_pressedAt;  // where the pointer was pressed, on the screen
    Qt::MouseButton m_grabButton = Qt::NoButton;
    // Held with the place cursor: the targets, the cursor (an index into the places;
    // one past them is the deal area), the place it came to the deal area from, and
    // the frame that shows it.
    CardScreen::HoldTargets m_targets;
    int m_cursor = 0;
    int m_cursorBefore = 0;
    QFrame* m_cursorFrame = nullptr;
    bool m_cardOnCursor = false;
    bool m_watchingClicks = false;
    bool m_swallowClick = false;         // the rest of a click that let go of the card
    bool m_keepFocusWhileHidden = false; // hidden with the focus, until Qt passes it on
};

} // namespace mavu::ui
