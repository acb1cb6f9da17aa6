/*
 * Each call hands the program's screen a closure that runs once the named control is there.
 * Entries and positions are captured by value, since the caller's arguments may be gone by then.
 */
#include "reference/view/widgetbooklistscreen.h"

#include <QListWidget>
#include <QString>

namespace mavu::ui {

void WidgetBookListScreen::setListEntries(ControlId name, const std::vector<std::string>& entries) {
    m_screen.whenThere(name, [entries](QWidget* w) {
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            const QSignalBlocker quiet(list);
            list->clear();
            for (const std::string& e : entries)
                list->addItem(QString::fromStdString(e));
        }
    });
}

void WidgetBookListScreen::selectListEntry(ControlId name, int entry) {
    m_screen.whenThere(name, [entry](QWidget* w) {
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Unblocked, the row change would be passed on by the list box as the user's own
            // choice.
            const QSignalBlocker quiet(list);
            // Entries count from 1, rows from 0: entry 40 is row 39. Entry 0 gives row -1, which
            // leaves no current row and no item to scroll to.
            list->setCurrentRow(entry - 1);
            if (QListWidgetItem* item = list->item(entry - 1))
                list->scrollToItem(item);
        }
    });
}

void WidgetBookListScreen::setUpDownPosition(ControlId name, int position) {
    // An up-down control keeps its position in a property of that name.
    m_screen.whenThere(name,
                       [position](QWidget* upDown) { upDown->setProperty("position", position); });
}

} // namespace mavu::ui
