#include "platform/view/accessibility.h"

#include "platform/view/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace mavu::ui {
namespace {

// Kept on the controls themselves, so that nothing is made before it is asked for.
constexpr char kNameProperty[] = "mavuAccessibleName";
constexpr char kRoleProperty[] = "mavuAccessibleRole";
constexpr char kValueProperty[] = "mavuAccessibleValue";
constexpr char kBlankNameProperty[] = "mavuBlankName";

// The status bar that nobody sees and its lines, by the object names of a window's own.
constexpr char kSpokenBarName[] = "mavuSpokenBar";
constexpr char kSpokenLineName[] = "mavuSpokenLine";
constexpr char kNextLineProperty[] = "mavuNextLine";
// A screen reader reads a line's name when it comes to the line's event, later
// than it was shown: what is said in quick succession goes on lines of its own,
// taken in turn, or the later words would be read twice and the earlier never.
constexpr int kSpokenLines = 8;

// The displays have at most three digits.
constexpr int kLargestNumber = 999;

std::function<void(QAccessibleEvent&)>& observer() {
    static std::function<void(QAccessibleEvent&)> watching;
    return watching;
}

bool isNamed(const QWidget* control) {
    return control->property(kNameProperty).isValid();
}

// The value changed: its text, read as the description, and a number as such.
void valueChanged(QWidget* control) {
    if (!accessibilityListening())
        return;
    QAccessibleEvent description(control, QAccessible::DescriptionChanged);
    notifyAccessibility(description);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    const QString value = iface ? iface->text(QAccessible::Value) : QString();
    if (isWholeNumber(value)) {
        QAccessibleValueChangeEvent number(control, value.toInt());
        notifyAccessibility(number);
    }
}

// The next line to say something in a window: a notification in a status bar, so
// that a screen reader reads the words alone, without the role before them. They
// take no room, no clicks and no focus; nobody sees them.
Panel* nextSpokenLine(QWidget* window) {
    auto* bar = window->findChild<Panel*>(QLatin1String(kSpokenBarName));
    if (!bar) {
        bar = new Panel(window);
        bar->setObjectName(QLatin1String(kSpokenBarName));
        setScreenReaderRole(bar, QAccessible::StatusBar);
        for (int i = 0; i < kSpokenLines; ++i) {
            auto* line = new Panel(bar);
            line->setObjectName(QLatin1String(kSpokenLineName));
            nameForScreenReaders(line, QString(), QAccessible::Notification);
            line->hide();
        }
        QList<Panel*> all = bar->findChildren<Panel*>();
        all.append(bar);
        for (Panel* p : all) {
            p->setGeometry(0, 0, 0, 0);
            p->setAttribute(Qt::WA_TransparentForMouseEvents);
            p->setFocusPolicy(Qt::NoFocus);
        }
        bar->show();
        bar->lower();
    }
    const QList<Panel*> lines = bar->findChildren<Panel*>(QLatin1String(kSpokenLineName));
    const int next = bar->property(kNextLineProperty).toInt();
    bar->setProperty(kNextLineProperty, (next + 1) % lines.size());
    return lines.at(next);
}

// Changes of the focused control held back until the focus has left it.
struct HeldBack {
    QPointer<QObject> control;
    QAccessible::Event type;
};
std::vector<HeldBack>& heldBack() {
    static std::vector<HeldBack> held;
    return held;
}
QAccessible::UpdateHandler& passedOnTo() {
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

void filterUpdate(QAccessibleEvent* event);

// On to the handler there was before, or to the platform's bridge.
void passOn(QAccessibleEvent* event) {
    if (QAccessible::UpdateHandler next = passedOnTo()) {
        next(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

// The control a screen reader is on: the one its last focus event was for. The
// reader stays there when the focus goes nowhere (its control disabled or
// hidden), so this is not always the widget that has the focus now.
QPointer<QObject>& readerFocus() {
    static QPointer<QObject> focus;
    return focus;
}

bool isOnReaderFocus(const QAccessibleEvent* event) {
    const QObject* focused = readerFocus();
    return focused && event->object() == focused && event->child() < 0;
}

void filterUpdate(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if ((type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) &&
        isOnReaderFocus(event)) {
        QObject* control = event->object();
        std::vector<HeldBack>& held = heldBack();
        if (std::none_of(held.begin(), held.end(),
                         [&](const HeldBack& h) { return h.control == control && h.type == type; }))
            held.push_back({control, type});
        // Said as it now reads, unless it was emptied (an offer chosen): a blank
        // control has nothing new to say.
        if (type == QAccessible::NameChanged) {
            QAccessibleInterface* iface = event->accessibleInterface();
            const QString name = iface ? iface->text(QAccessible::Name) : QString();
            auto* widget = qobject_cast<QWidget*>(control);
            if (widget && !name.isEmpty() &&
                name != widget->property(kBlankNameProperty).toString())
                speak(widget->window(), name);
        }
        return;
    }
    passOn(event);
    // A new choice of the drop-down list the screen reader is on is said: the
    // value change alone is not read.
    if (type == QAccessible::ValueChanged && isOnReaderFocus(event)) {
        if (auto* box = qobject_cast<QComboBox*>(event->object()))
            speak(box->window(), box->currentText());
    }
    if (type != QAccessible::Focus)
        return;
    // An entry of a list is no control of its own: nothing waits for it.
    readerFocus() = event->child() < 0 ? event->object() : nullptr;
    // The new focus is known to the screen reader now; the changes held back
    // reach it as changes of a control it is not on.
    std::vector<HeldBack> held = std::exchange(heldBack(), {});
    for (HeldBack& h : held) {
        if (!h.control)
            continue;
        if (h.control == readerFocus()) {
            heldBack().push_back(h);
            continue;
        }
        QAccessibleEvent late(h.control, h.type);
        passOn(&late);
    }
}

// A drop-down list read by the choice it shows. Qt 6.4 offers that choice neither
// as text nor as a selection, so a screen reader finds no value and fails on it:
// here the choice is the combo box's text and its value.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? choice() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The choice as read-only text, with nothing selected and no caret.
    QString text(int start, int end) const override { return choice().mid(start, end - start); }
    int characterCount() const override { return int(choice().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString choice() const { return static_cast<const QComboBox*>(widget())->currentText(); }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("mavu::ui::Panel"))
        return new ControlAccessible(static_cast<QWidget*>(object));
    // A label named for what it shows; a plain label reads its text as Qt's own does.
    if (className == QLatin1String("QLabel") && object->property(kNameProperty).isValid())
        return new ControlAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void nameForScreenReaders(QWidget* control, const QString& name, QAccessible::Role role) {
    control->setProperty(kNameProperty, name);
    setScreenReaderRole(control, role);
    // Qt makes a label's interface as soon as the label has a text, before it could
    // be named: that one is dropped, and a named one is made when next asked for.
    if (const auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void setScreenReaderRole(QWidget* control, QAccessible::Role role) {
    control->setProperty(kRoleProperty, static_cast<int>(role));
}

void setAccessibleValue(QWidget* control, const QString& value) {
    if (value == modelValueOf(control))
        return;
    control->setProperty(kValueProperty, value.isEmpty() ? QVariant() : QVariant(value));
    valueChanged(control);
}

void accessibleCaptionChanged(QWidget* control) {
    if (!accessibilityListening())
        return;
    if (isNamed(control)) {
        valueChanged(control);
    } else if (qobject_cast<Panel*>(control)) {
        // A label says so itself.
        QAccessibleEvent event(control, QAccessible::NameChanged);
        notifyAccessibility(event);
    }
}

void announce(QWidget* control) {
    if (!accessibilityListening())
        return;
    QAccessibleEvent event(control, QAccessible::Alert);
    notifyAccessibility(event);
    // Qt 6.4's AT-SPI bridge passes no alert on (nor, before Qt 6.8, any
    // announcement): the notice is said.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) {
        const QString name = iface->text(QAccessible::Name);
        const QString value = iface->text(QAccessible::Value);
        speak(control->window(),
              value.isEmpty() || value == name ? name : name + QStringLiteral(": ") + value);
    }
}

void speak(QWidget* window, const QString& text) {
    if (!accessibilityListening() || !window || text.isEmpty())
        return;
    Panel* line = nextSpokenLine(window);
    // Shown anew with the words as its name: read out as it appears, after what
    // the screen reader is reading. The name's change, sent first, only tells the
    // screen reader not to keep the old one: nobody is on the line.
    line->hide();
    line->setProperty(kNameProperty, text);
    QAccessibleEvent renamed(line, QAccessible::NameChanged);
    notifyAccessibility(renamed);
    line->show();
}

void nameWhenBlank(QWidget* control, const QString& name) {
    control->setProperty(kBlankNameProperty, name);
}

bool accessibilityListening() {
    return QAccessible::isActive() || observer();
}

void notifyAccessibility(QAccessibleEvent& event) {
    if (observer())
        observer()(event);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

void observeAccessibility(std::function<void(QAccessibleEvent&)> watching) {
    observer() = std::move(watching);
}

void installControlAccessibility() {
    QAccessible::installFactory(controlFactory);
    if (QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(filterUpdate);
        before != filterUpdate)
        passedOnTo() = before;
    // The program speaks German: a screen reader that asks for its language is
    // told so, whatever language the desktop has.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QString captionOf(const QWidget* control) {
    if (const auto* panel = qobject_cast<const Panel*>(control))
        return panel->caption();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

QString modelValueOf(const QWidget* control) {
    return control->property(kValueProperty).toString();
}

bool isWholeNumber(const QString& value) {
    if (value.isEmpty())
        return false;
    for (QChar c : value)
        if (!c.isDigit())
            return false;
    return true;
}

ControlAccessible::ControlAccessible(QWidget* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

QString ControlAccessible::name() const {
    const QVariant name = widget()->property(kNameProperty);
    if (name.isValid())
        return name.toString();
    // Captions are padded with blanks to sit in the middle of their panels.
    const QString caption = captionOf(widget()).trimmed();
    return caption.isEmpty() ? widget()->property(kBlankNameProperty).toString() : caption;
}

QString ControlAccessible::value() const {
    const QString given = modelValueOf(widget());
    if (!given.isEmpty())
        return given;
    return isNamed(widget()) ? captionOf(widget()).trimmed() : QString();
}

QString ControlAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return name();
    case QAccessible::Value:
        return value();
    case QAccessible::Description: {
        const QString shown = value();
        return shown.isEmpty() ? QAccessibleWidget::text(t) : shown;
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role ControlAccessible::role() const {
    const QVariant given = widget()->property(kRoleProperty);
    if (given.isValid())
        return static_cast<QAccessible::Role>(given.toInt());
    // A panel that shows nothing only holds other controls.
    if (qobject_cast<const Panel*>(widget()) && name().isEmpty() && value().isEmpty())
        return QAccessible::Pane;
    return QAccessibleWidget::role();
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return isWholeNumber(value()) ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

int ControlAccessible::childCount() const {
    return isNamed(widget()) && qobject_cast<const Panel*>(widget())
               ? 0
               : QAccessibleWidget::childCount();
}

QAccessibleInterface* ControlAccessible::child(int index) const {
    return childCount() == 0 ? nullptr : QAccessibleWidget::child(index);
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return childCount() == 0 ? -1 : QAccessibleWidget::indexOfChild(child);
}

QStringList ControlAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (role() == QAccessible::Button && qobject_cast<const Panel*>(widget()))
        names.prepend(pressAction());
    return names;
}

void ControlAccessible::doAction(const QString& action) {
    auto* panel = qobject_cast<Panel*>(widget());
    if (action == pressAction() && panel && role() == QAccessible::Button) {
        if (panel->isEnabled())
            emit panel->clicked();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QVariant ControlAccessible::currentValue() const {
    return value().toInt();
}

QVariant ControlAccessible::maximumValue() const {
    return kLargestNumber;
}

QVariant ControlAccessible::minimumValue() const {
    return 0;
}

QVariant ControlAccessible::minimumStepSize() const {
    return 1;
}

} // namespace mavu::ui
