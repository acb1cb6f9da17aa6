#include "platform/view/widgetscreen.h"

#include "platform/view/accessibility.h"
#include "platform/view/widgets.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <utility>

namespace mavu::ui {
namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

WidgetScreen::WidgetScreen(MainFrame& main) : m_main(main) {
    addWindow(&main.frameWidget());
}

void WidgetScreen::addWindow(QWidget* window) {
    m_windows.append(window);
}

void WidgetScreen::addLateWindows(std::function<void()> build) {
    m_buildLateWindows = std::move(build);
}

void WidgetScreen::addCard(int book, CardKind kind, CardControl& card) {
    if (book >= 1 && book <= 66)
        m_cards[kind == CardKind::Book ? 0 : 1][static_cast<std::size_t>(book)] = &card;
}

CardControl* WidgetScreen::card(int book, CardKind kind) {
    if (book < 1 || book > 66)
        return nullptr;
    return m_cards[kind == CardKind::Book ? 0 : 1][static_cast<std::size_t>(book)];
}

QWidget* WidgetScreen::find(std::string_view name) {
    const QString key = toQString(name);
    if (auto it = m_found.constFind(key); it != m_found.cend() && *it)
        return *it;
    for (const QPointer<QWidget>& window : std::as_const(m_windows)) {
        if (!window)
            continue;
        if (window->objectName() == key) {
            m_found.insert(key, window.data());
            return window;
        }
        // A window's own controls only: a dialog it owns has names of its own.
        for (QWidget* w : window->findChildren<QWidget*>(key)) {
            if (w->window() == window) {
                m_found.insert(key, w);
                return w;
            }
        }
    }
    if (m_buildLateWindows) {
        std::exchange(m_buildLateWindows, {})();
        return find(name);
    }
    // Every name the model uses must exist; a missing one is a fault of the layout.
    qWarning("mavu: no widget named %s", qPrintable(key));
    return nullptr;
}

void WidgetScreen::setVisible(std::string_view name, bool visible) {
    if (QWidget* w = find(name))
        w->setVisible(visible);
}

void WidgetScreen::setEnabled(std::string_view name, bool enabled) {
    if (QWidget* w = find(name))
        w->setEnabled(enabled);
}

void WidgetScreen::move(std::string_view name, int left, int top) {
    if (QWidget* w = find(name))
        w->move(left, top);
}

void WidgetScreen::resize(std::string_view name, int width, int height) {
    if (QWidget* w = find(name))
        w->resize(width, height);
}

void WidgetScreen::setFocus(std::string_view name) {
    if (QWidget* w = find(name))
        w->setFocus(Qt::OtherFocusReason);
}

void WidgetScreen::raise(std::string_view name) {
    if (QWidget* w = find(name)) {
        w->raise();
        if (w->isWindow() && w->isVisible())
            w->activateWindow();
    }
}

void WidgetScreen::lower(std::string_view name) {
    if (QWidget* w = find(name)) {
        w->lower();
        m_main.keepBackgroundBehind();
    }
}

void WidgetScreen::setCaption(std::string_view name, std::string_view text) {
    QWidget* w = find(name);
    const QString t = toQString(text);
    // The new caption is read in place of the model's value for the old one.
    if (w && !modelValueOf(w).isEmpty())
        ui::setAccessibleValue(w, {});
    if (auto* panel = qobject_cast<Panel*>(w)) {
        panel->setCaption(t);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
        accessibleCaptionChanged(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(t);
        fitCaption(button);
    } else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(t);
    else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(t);
        // A text longer than the field shows from its start, as a memo does.
        line->setCursorPosition(0);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        text->setPlainText(t);
    else if (w)
        w->setWindowTitle(t);
}

void WidgetScreen::setColour(std::string_view name, Rgb colour) {
    QWidget* w = find(name);
    if (auto* panel = qobject_cast<Panel*>(w)) {
        panel->setColour(toQColor(colour));
    } else if (w) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, toQColor(colour));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

void WidgetScreen::setTextColour(std::string_view name, Rgb colour) {
    if (QWidget* w = find(name)) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, toQColor(colour));
        pal.setColor(QPalette::ButtonText, toQColor(colour));
        w->setPalette(pal);
    }
}

void WidgetScreen::setChecked(std::string_view name, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(find(name))) {
        // The model runs a handler itself where a change must act like a click.
        const QSignalBlocker quiet(button);
        button->setChecked(checked);
    }
}

void WidgetScreen::setToolTipEnabled(std::string_view name, bool enabled) {
    if (QWidget* w = find(name))
        w->setProperty("mavuToolTipOn", enabled);
}

void WidgetScreen::setCurrentPage(std::string_view name, int index) {
    if (auto* tabs = qobject_cast<QTabWidget*>(find(name))) {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(index);
    }
}

void WidgetScreen::fillClientArea(std::string_view name) {
    if (QWidget* w = find(name))
        m_main.stretchOverClientArea(w);
}

void WidgetScreen::setAccessibleValue(std::string_view name, std::string_view text) {
    if (QWidget* w = find(name))
        ui::setAccessibleValue(w, toQString(text));
}

void WidgetScreen::announce(std::string_view name) {
    if (QWidget* w = find(name))
        ui::announce(w);
}

void WidgetScreen::setCardVisible(int book, CardKind kind, bool visible) {
    if (CardControl* c = card(book, kind))
        c->cardWidget().setVisible(visible);
}

void WidgetScreen::setCardMovable(int book, CardKind kind, bool movable) {
    if (CardControl* c = card(book, kind))
        c->setMovable(movable);
}

void WidgetScreen::moveCard(int book, CardKind kind, int left, int top) {
    if (CardControl* c = card(book, kind))
        c->cardWidget().move(left, top);
}

void WidgetScreen::raiseCard(int book, CardKind kind) {
    if (CardControl* c = card(book, kind))
        c->cardWidget().raise();
}

Screen::Drop WidgetScreen::dragCard(int book, CardKind kind, const KeyboardTargets& keys) {
    CardControl* c = card(book, kind);
    if (!c)
        return {};
    return c->dragToDrop(keys);
}

void WidgetScreen::showModal(std::string_view name) {
    auto* dialog = qobject_cast<QDialog*>(find(name));
    if (!dialog)
        return;
    if (dialog->isModal()) {
        dialog->exec();
        return;
    }
    // A window that leaves the others usable: the call still returns only once it
    // has closed, and waits in a loop of its own till then.
    QEventLoop wait;
    QObject::connect(dialog, &QDialog::finished, &wait, &QEventLoop::quit);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    wait.exec();
}

void WidgetScreen::closeWindow(std::string_view name) {
    QWidget* w = find(name);
    // A dialog is done, which also ends its modal run, without passing through its
    // close handling: that is the user's way out and would call the model again.
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->done(QDialog::Accepted);
    else if (w)
        w->close();
}

void WidgetScreen::placeWindow(std::string_view name, int dx, int dy) {
    if (QWidget* w = find(name))
        w->move(m_main.frameWidget().frameGeometry().topLeft() + QPoint(dx, dy));
}

void WidgetScreen::setListEntries(std::string_view name, const std::vector<std::string>& entries) {
    if (auto* list = qobject_cast<QListWidget*>(find(name))) {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& e : entries)
            list->addItem(QString::fromStdString(e));
    }
}

void WidgetScreen::selectListEntry(std::string_view name, int entry) {
    if (auto* list = qobject_cast<QListWidget*>(find(name))) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(entry - 1);
        if (QListWidgetItem* item = list->item(entry - 1))
            list->scrollToItem(item);
    }
}

void WidgetScreen::setUpDownPosition(std::string_view name, int position) {
    // An up-down control keeps its position in a property of that name.
    if (QWidget* upDown = find(name))
        upDown->setProperty("position", position);
}

void WidgetScreen::setClientSize(int width, int height) {
    m_main.setClientSize(width, height);
}

void WidgetScreen::setMainWindowEnabled(bool enabled) {
    m_main.setInputEnabled(enabled);
}

WindowState WidgetScreen::mainWindowState() const {
    const Qt::WindowStates s = m_main.frameWidget().windowState();
    if (s & Qt::WindowMinimized)
        return WindowState::Minimised;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximised;
    return WindowState::Normal;
}

} // namespace mavu::ui
