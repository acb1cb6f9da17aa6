// The book list window and the notes window. Both are created once, hidden, after
// the main window, and shown modally when asked for; their contents come with the
// book list and the notes.
#pragma once

#include <QDialog>

namespace mavu::ui {

class BookListWindow : public QDialog {
    Q_OBJECT
public:
    explicit BookListWindow(QWidget* owner);
};

class NotesWindow : public QDialog {
    Q_OBJECT
public:
    explicit NotesWindow(QWidget* owner);
};

} // namespace mavu::ui
