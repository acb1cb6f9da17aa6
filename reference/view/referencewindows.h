// The book list window and the notes window. Both are created once, hidden, after
// the main window, and shown when asked for: the book list modally, the notes
// window beside a main window that stays usable. Their contents come with the book
// list and the notes.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace mavu {
class BookList;
}

class QPlainTextEdit;

namespace mavu::ui {

// A vertical up-down control: an up and a down arrow, one above the other. It
// shows no number; it reports which arrow was pressed (repeatedly while one is
// held) and keeps the position the model gives it.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
public:
    explicit UpDown(QWidget* parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }

    QToolButton* upArrow() const { return m_up; }
    QToolButton* downArrow() const { return m_down; }

signals:
    void arrowPressed(bool up);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    int m_position = 1;
};

class BookListWindow : public QDialog {
    Q_OBJECT
public:
    // A window of its own that keeps above `owner`, the main window.
    explicit BookListWindow(QWidget* owner);

    // Forwards the window's events to the book list, which fills the window before
    // it shows it.
    void bind(mavu::BookList& model);

    // Any way out other than "zurück" (the Esc key, the window manager's close)
    // acts as "zurück".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* m_line = nullptr;
    QListWidget* m_list = nullptr;
    UpDown* m_upDown = nullptr;
    QPushButton* m_return = nullptr;
    QPushButton* m_ticker = nullptr;
    mavu::BookList* m_model = nullptr;
    QPointer<QWidget> m_owner; // the main window
};

// The notes window: the program's help text and "zurück".
class NotesWindow : public QDialog {
    Q_OBJECT
public:
    explicit NotesWindow(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_owner;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace mavu::ui
