// Carries out what the model asks of the widgets, finding each by its object name.
#pragma once

#include "platform/model/platform.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace mavu::ui {

// What the screen asks of the main window beyond finding its controls by name.
class MainFrame {
public:
    virtual ~MainFrame() = default;
    virtual QWidget& frameWidget() = 0;
    virtual void setClientSize(int width, int height) = 0;
    virtual void stretchOverClientArea(QWidget* picture) = 0;
    // The background picture lies behind every other control, whatever is lowered.
    virtual void keepBackgroundBehind() = 0;
    // While the input is off the window takes no clicks and no keys, and looks as ever.
    virtual void setInputEnabled(bool enabled) = 0;
};

class WidgetScreen : public Screen {
public:
    explicit WidgetScreen(MainFrame& main);

    void setVisible(ControlId widget, bool visible) override;
    void setEnabled(ControlId widget, bool enabled) override;
    void move(ControlId widget, int left, int top) override;
    void resize(ControlId widget, int width, int height) override;
    void raise(ControlId widget) override;
    void lower(ControlId widget) override;
    void setFocus(ControlId widget) override;
    void setCaption(ControlId widget, std::string_view text) override;
    void setColour(ControlId widget, Rgb colour) override;
    void setMark(ControlId widget, Mark mark) override;
    void setTextColour(ControlId widget, Rgb colour) override;
    void setChecked(ControlId widget, bool checked) override;
    void setToolTipEnabled(ControlId widget, bool enabled) override;
    void setToolTip(ControlId widget, std::string_view text) override;
    void setCurrentPage(ControlId tabStrip, int index) override;
    void fillClientArea(ControlId widget) override;
    void setAccessibleValue(ControlId widget, std::string_view text) override;
    void announce(ControlId widget) override;
    void say(std::string_view text) override;

    void showModal(ControlId window) override;
    void closeWindow(ControlId window) override;
    void placeWindow(ControlId window, int dx, int dy) override;

    void setClientSize(int width, int height) override;
    void setMainWindowEnabled(bool enabled) override;
    WindowState mainWindowState() const override;

    // Another window whose widgets the model names (the book list, the notes).
    void addWindow(QWidget* window);

    // For the subsystems' own screens (the cards, the book list): does `apply` to the
    // control now, or once a late part brings it, in the order asked with every
    // other request.
    void whenThere(ControlId name, std::function<void(QWidget*)> apply);
    // The control of that name, late parts built until it is found: for what cannot
    // wait. Null, with a warning, where no part brings it.
    QWidget* find(ControlId name);
    // The control of that name if it is built; nothing is built for it.
    QWidget* findBuilt(ControlId name);

    // A part of the windows that is built when it is first needed rather than with
    // them: a page's contents, the second windows. What the first frame does not
    // show comes after it. A part's build adds its windows like the others. Each part is built once: at the latest by buildLateParts(), at once
    // where something needs it earlier.
    // Until then what the model asks of a control not found waits, and is
    // done, in the order asked, as soon as a part brings it; what cannot wait (a
    // held card, another window, the focus, an announcement) builds parts until one
    // brings its control.
    void addLatePart(const QString& name, std::function<void()> build);
    // Builds the part of that name, unless it is built already.
    void buildLatePart(const QString& name);
    // Builds the first part not built yet; false when none was left.
    bool buildNextLatePart();
    void buildLateParts();
    bool lateToBuild() const { return !m_lateParts.empty(); }

private:
    struct LatePart {
        QString name;
        std::function<void()> build;
    };
    // A request that waits for its control: done, and true, once the control is there.
    struct Waiting {
        QString target; // for the warning about a control that never came
        std::function<bool()> tryNow;
    };

    // The control of that name if it exists now; nothing is built for it.
    QWidget* lookUp(const QString& name);
    void build(std::vector<LatePart>::iterator part);
    void doWaiting();
    void missing(const QString& name);

    MainFrame& m_main;
    QList<QPointer<QWidget>> m_windows;
    QHash<QString, QPointer<QWidget>> m_found;
    QSet<QString> m_absent;            // looked for in vain since the last window or part came
    std::vector<LatePart> m_lateParts; // not built yet
    std::vector<Waiting> m_waiting;
};

} // namespace mavu::ui
