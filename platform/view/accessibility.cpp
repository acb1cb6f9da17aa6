#include "platform/view/accessibility.h"

#include "platform/view/widgets.h"

#include <QLabel>

#include <utility>

namespace mavu::ui {
namespace {

// Kept on the controls themselves, so that nothing is made before it is asked for.
constexpr char kNameProperty[] = "mavuAccessibleName";
constexpr char kRoleProperty[] = "mavuAccessibleRole";
constexpr char kValueProperty[] = "mavuAccessibleValue";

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

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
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
    // Qt 6.4's AT-SPI bridge passes no alert on; a screen reader there hears an
    // alert when it appears, and a value as a changed description.
    QAccessibleEvent event(control, QAccessible::Alert);
    notifyAccessibility(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From Qt 6.8 on an announcement is read out, whatever has the focus.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) {
        const QString name = iface->text(QAccessible::Name);
        const QString value = iface->text(QAccessible::Value);
        QAccessibleAnnouncementEvent spoken(
            control, value.isEmpty() || value == name ? name : name + QStringLiteral(": ") + value);
        notifyAccessibility(spoken);
    }
#endif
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
    // Captions are padded with blanks to sit in the middle of their panels.
    return name.isValid() ? name.toString() : captionOf(widget()).trimmed();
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
