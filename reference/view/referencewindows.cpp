#include "reference/view/referencewindows.h"

namespace mavu::ui {

BookListWindow::BookListWindow(QWidget* owner)
    // A tool window without any title-bar buttons: it is left by "zurück" only.
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("       Liste der Bibelbücher"));
    setModal(true);
    setFixedSize(289, 422);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(pal);
    setAutoFillBackground(true);
}

NotesWindow::NotesWindow(QWidget* owner)
    // A dialog frame with only the close box.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("                                   Hinweise"));
    setModal(true);
    setFixedSize(399, 599);
}

} // namespace mavu::ui
