// A card on a board: the picture of a book's name or of its writer. The model
// decides where a card lies and whether it may be picked up; the widget shows it
// and, once picked up, follows the pointer until the button is let go.
#pragma once

#include "platform/model/platform.h"
#include "platform/view/aside.h"
#include "platform/view/widgetscreen.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QEventLoop;
class QFrame;

namespace mavu::ui {

class CardWidget : public QWidget, public CardControl {
    Q_OBJECT
public:
    // A child of its section's board frame, hidden until the model shows it.
    CardWidget(int book, CardKind kind, QWidget* boardFrame);
    ~CardWidget() override;

    // The name the model finds the card by: Image_NN or I_Schreiber_NN.
    static QString nameOf(int book, CardKind kind);

    QWidget& cardWidget() override { return *this; }
    int book() const { return m_book; }
    CardKind kind() const { return m_kind; }

    // Starts painting the card's picture on another thread, so that its first
    // paint finds it ready; for a card the next frame shows.
    void prepare();

    // A card that is not movable takes no presses: they reach whatever lies behind it.
    void setMovable(bool movable) override;
    bool isMovable() const { return m_movable; }
    void setInPlay(bool inPlay) override;

    // Called while the button that picked the card up is still held: the card lies
    // on top and follows the pointer, grabbed where it was pressed, until the
    // button is released. Returns the card's top-left in board coordinates then,
    // which may lie off the board. All other events go on meanwhile.
    QPoint dragToDrop();
    // The same for the press the model answers: picked up from the keyboard, the
    // card follows a place cursor over `keys` instead.
    Screen::Drop dragToDrop(const Screen::KeyboardTargets& keys) override;
    bool isDragging() const { return m_drag != nullptr; }
    bool isHeldByKeyboard() const { return m_keys != nullptr; }

signals:
    void pressed(int book, mavu::CardKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void endDrag();
    Screen::Drop keyboardDrop(const Screen::KeyboardTargets& keys);
    void heldKey(QKeyEvent* event);
    // Moves the card and the frame to the cursor and says where it is, after `before`.
    void showCursor(const QString& before = {});

    const int m_book;
    const CardKind m_kind;
    bool m_movable = false;
    QPixmap m_picture; // painted on first show, at m_pictureRatio
    qreal m_pictureRatio = 0;
    Aside<QImage> m_prepared; // being painted at m_preparedRatio
    qreal m_preparedRatio = 0;
    QPoint m_grabOffset; // where in the card the pointer took hold of it
    Qt::MouseButton m_grabButton = Qt::NoButton;
    QEventLoop* m_drag = nullptr; // the loop of a running drag
    // Held from the keyboard: the targets, the cursor (an index into the places;
    // one past them is the deal area), the place it came to the deal area from,
    // the frame that shows it, and how the hold ended.
    bool m_keyPicked = false;
    const Screen::KeyboardTargets* m_keys = nullptr;
    int m_cursor = 0;
    int m_cursorBefore = 0;
    QFrame* m_cursorFrame = nullptr;
    Screen::Drop m_keyDrop;
    bool m_keepFocusWhileHidden = false; // hidden with the focus, until Qt passes it on
};

} // namespace mavu::ui
