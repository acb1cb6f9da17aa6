#include "platform/view/widgetscreen.h"

#include "platform/view/accessibility.h"
#include "platform/view/widgets.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace mavu::ui {
namespace {

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

WidgetScreen::WidgetScreen(MainFrame& main) : m_main(main) {
    addWindow(&main.frameWidget());
}

void WidgetScreen::addWindow(QWidget* window) {
    m_windows.append(window);
    m_absent.clear();
}

void WidgetScreen::addLatePart(const QString& name, std::function<void()> build) {
    m_lateParts.push_back({name, std::move(build)});
}

void WidgetScreen::buildLatePart(const QString& name) {
    const auto part = std::find_if(m_lateParts.begin(), m_lateParts.end(),
                                   [&](const LatePart& p) { return p.name == name; });
    if (part != m_lateParts.end())
        build(part);
}

bool WidgetScreen::buildNextLatePart() {
    if (m_lateParts.empty())
        return false;
    build(m_lateParts.begin());
    return true;
}

void WidgetScreen::buildLateParts() {
    while (buildNextLatePart()) {
    }
}

void WidgetScreen::build(std::vector<LatePart>::iterator part) {
    // Out of the list before it is built: whatever it asks for while it is built
    // must not build it a second time.
    const std::function<void()> build = std::move(part->build);
    m_lateParts.erase(part);
    build();
    m_absent.clear();
    doWaiting();
}

void WidgetScreen::doWaiting() {
    std::vector<Waiting> waiting = std::exchange(m_waiting, {});
    for (Waiting& w : waiting)
        if (!w.tryNow())
            m_waiting.push_back(std::move(w));
    // With every part built, what still waits asks for a control that never comes.
    if (!lateToBuild()) {
        for (const Waiting& w : std::exchange(m_waiting, {}))
            missing(w.target);
    }
}

QWidget* WidgetScreen::lookUp(const QString& key) {
    if (auto it = m_found.constFind(key); it != m_found.cend() && *it)
        return *it;
    // Looked for in vain already: no part has come since.
    if (m_absent.contains(key))
        return nullptr;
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
    if (lateToBuild())
        m_absent.insert(key);
    return nullptr;
}

QWidget* WidgetScreen::find(ControlId name) {
    const QString key = toQString(name.objectName());
    QWidget* w = lookUp(key);
    while (!w && buildNextLatePart())
        w = lookUp(key);
    if (!w)
        missing(key);
    return w;
}

QWidget* WidgetScreen::findBuilt(ControlId name) {
    return lookUp(toQString(name.objectName()));
}

void WidgetScreen::missing(const QString& name) {
    // Every name the model uses must exist; a missing one is a fault of the layout.
    qWarning("mavu: no widget named %s", qPrintable(name));
}

void WidgetScreen::whenThere(ControlId name, std::function<void(QWidget*)> apply) {
    const QString key = toQString(name.objectName());
    if (QWidget* w = lookUp(key)) {
        apply(w);
        return;
    }
    if (!lateToBuild()) {
        missing(key);
        return;
    }
    m_waiting.push_back({key, [this, key, apply = std::move(apply)] {
                             QWidget* w = lookUp(key);
                             if (w)
                                 apply(w);
                             return w != nullptr;
                         }});
}

void WidgetScreen::setVisible(ControlId name, bool visible) {
    whenThere(name, [visible](QWidget* w) { w->setVisible(visible); });
}

void WidgetScreen::setEnabled(ControlId name, bool enabled) {
    whenThere(name, [enabled](QWidget* w) { w->setEnabled(enabled); });
}

void WidgetScreen::move(ControlId name, int left, int top) {
    whenThere(name, [left, top](QWidget* w) { w->move(left, top); });
}

void WidgetScreen::resize(ControlId name, int width, int height) {
    whenThere(name, [width, height](QWidget* w) { w->resize(width, height); });
}

void WidgetScreen::setFocus(ControlId name) {
    if (QWidget* w = find(name))
        w->setFocus(Qt::OtherFocusReason);
}

void WidgetScreen::raise(ControlId name) {
    whenThere(name, [](QWidget* w) {
        w->raise();
        if (w->isWindow() && w->isVisible())
            w->activateWindow();
    });
}

void WidgetScreen::lower(ControlId name) {
    whenThere(name, [this](QWidget* w) {
        w->lower();
        m_main.keepBackgroundBehind();
    });
}

void WidgetScreen::setCaption(ControlId name, std::string_view text) {
    whenThere(name, [t = toQString(text)](QWidget* w) {
        // The new caption is read in place of the model's value for the old one.
        if (!modelValueOf(w).isEmpty())
            ui::setAccessibleValue(w, {});
        if (auto* panel = qobject_cast<Panel*>(w)) {
            panel->setCaption(t);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(t);
            accessibleCaptionChanged(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->setText(t);
            fitCaption(button);
            // A caption on two lines is read as one.
            if (t.contains(QLatin1Char('\n')))
                button->setAccessibleName(QString(t).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            else if (!button->accessibleName().isEmpty())
                button->setAccessibleName({});
        } else if (auto* group = qobject_cast<QGroupBox*>(w))
            group->setTitle(t);
        else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setText(t);
            // A text longer than the field shows from its start, as a memo does.
            line->setCursorPosition(0);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            text->setPlainText(t);
        else
            w->setWindowTitle(t);
    });
}

void WidgetScreen::setColour(ControlId name, Rgb colour) {
    whenThere(name, [colour](QWidget* w) {
        if (auto* panel = qobject_cast<Panel*>(w)) {
            panel->setColour(toQColor(colour));
        } else {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, toQColor(colour));
            w->setPalette(pal);
            w->setAutoFillBackground(true);
        }
    });
}

void WidgetScreen::setMark(ControlId name, Mark mark) {
    whenThere(name, [mark](QWidget* w) {
        if (auto* panel = qobject_cast<Panel*>(w))
            panel->setMark(mark);
    });
}

void WidgetScreen::setTextColour(ControlId name, Rgb colour) {
    whenThere(name, [colour](QWidget* w) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, toQColor(colour));
        pal.setColor(QPalette::ButtonText, toQColor(colour));
        w->setPalette(pal);
    });
}

void WidgetScreen::setChecked(ControlId name, bool checked) {
    whenThere(name, [checked](QWidget* w) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // The model runs a handler itself where a change must act like a click.
            const QSignalBlocker quiet(button);
            button->setChecked(checked);
        }
    });
}

void WidgetScreen::setToolTipEnabled(ControlId name, bool enabled) {
    whenThere(name, [this, name, enabled](QWidget* w) {
        if (auto* control = dynamic_cast<SwitchedToolTip*>(w))
            control->setToolTipOn(enabled);
        else
            missing(toQString(name.objectName()) + QStringLiteral(" with a tooltip switch"));
    });
}

void WidgetScreen::setToolTip(ControlId name, std::string_view text) {
    whenThere(name, [t = toQString(text)](QWidget* w) { w->setToolTip(t); });
}

void WidgetScreen::setCurrentPage(ControlId name, int index) {
    whenThere(name, [index](QWidget* w) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const QSignalBlocker quiet(tabs);
            tabs->setCurrentIndex(index);
        }
    });
}

void WidgetScreen::fillClientArea(ControlId name) {
    whenThere(name, [this](QWidget* w) { m_main.stretchOverClientArea(w); });
}

void WidgetScreen::setAccessibleValue(ControlId name, std::string_view text) {
    whenThere(name, [t = toQString(text)](QWidget* w) { ui::setAccessibleValue(w, t); });
}

void WidgetScreen::announce(ControlId name) {
    if (QWidget* w = find(name))
        ui::announce(w);
}

void WidgetScreen::say(std::string_view text) {
    speak(&m_main.frameWidget(), toQString(text));
}

void WidgetScreen::showModal(ControlId name) {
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

void WidgetScreen::closeWindow(ControlId name) {
    QWidget* w = find(name);
    // A dialog is done, which also ends its modal run, without passing through its
    // close handling: that is the user's way out and would call the model again.
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->done(QDialog::Accepted);
    else if (w)
        w->close();
}

void WidgetScreen::placeWindow(ControlId name, int dx, int dy) {
    // A window not shown yet has no frame to go by, and is moved all the same: Qt
    // keeps the place as its frame's, and the desktop puts the frame there as it
    // maps the window. Moved only as it shows, the window would put its client
    // area there the first time, off by the frame.
    if (QWidget* w = find(name))
        w->move(m_main.frameWidget().frameGeometry().topLeft() + QPoint(dx, dy));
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
