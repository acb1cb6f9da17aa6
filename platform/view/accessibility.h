// What assistive technology reads of the controls that Qt cannot read by itself:
// the panels that paint their own caption, and the displays that show only a
// number, a time or a colour.
//
// A control has a name and, where it changes, a value. A panel's caption is its
// name, unless the view has named the panel for what it shows: then the caption
// is its value. Where the meaning is the model's (the verdict a colour shows, the
// card lying on a place) the model gives the value itself. Qt 6.4 passes no text
// value to AT-SPI, so a control's value is also its description, which screen
// readers read after the name; a whole number is a numeric value besides.
//
// What a sighted player takes in at a glance is said in words: a line that nobody
// sees, in a status bar that nobody sees, is shown with the words as its name; a
// screen reader reads out a notification as it appears, whatever has the focus.
//
// Qt 6.4 reports a changed name or description with the object in place of the
// text. A screen reader that reads the change of the control it is on fails on
// that; so such a change is held back while the control has the focus, its new
// name said instead, and passed on once the focus has left it.
//
// The interfaces are made when Qt first asks for them, and nothing is sent while
// no assistive technology listens.
#pragma once

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

namespace mavu::ui {

// Names a control for what it shows, with the role a screen reader gives it.
void nameForScreenReaders(QWidget* control, const QString& name,
                          QAccessible::Role role = QAccessible::StaticText);
// A control named by its caption, read in another role than plain text.
void setScreenReaderRole(QWidget* control, QAccessible::Role role);

// The model's value of a control; an empty text leaves its caption to be read.
void setAccessibleValue(QWidget* control, const QString& value);
// A control's caption has changed (a panel, or a label named for what it shows).
void accessibleCaptionChanged(QWidget* control);
// Reads out a notice that a control shows: its name, and its value where it has one.
void announce(QWidget* control);
// Says a text at once, in the window given, whatever has the focus.
void speak(QWidget* window, const QString& text);
// A control named by its caption that has a name of its own while its caption is blank.
void nameWhenBlank(QWidget* control, const QString& name);

// A change event, sent where assistive technology or a test listens.
bool accessibilityListening();
void notifyAccessibility(QAccessibleEvent& event);
// Shows a test every event the controls send, whether or not anyone else listens.
void observeAccessibility(std::function<void(QAccessibleEvent&)> observer);

// The interfaces of the panels and the named controls, the holding back of the
// changes a screen reader cannot read, and the program's language: once, before
// any window.
void installControlAccessibility();

// A panel or a named control as assistive technology reads it.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ControlAccessible(QWidget* control, QAccessible::Role role = QAccessible::StaticText);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // A named display reads as its one value: the parts it is drawn from (the
    // clock's digits and colon) are not read apart.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // A panel read as a button is pressed as a click on it.
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // A whole number shown: the counters.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

protected:
    virtual QString name() const;
    virtual QString value() const;
};

// What a control shows as its text: a panel's caption, a label's text.
QString captionOf(const QWidget* control);
// The value the model gave a control, empty for none.
QString modelValueOf(const QWidget* control);
// The value as a whole number, when it is one.
bool isWholeNumber(const QString& value);

} // namespace mavu::ui
