// Carries out what the model asks of the widgets, finding each by its object name.
#pragma once

#include "app/model/platform.h"

#include <QHash>

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

namespace mavu::ui {

class CardWidget;
class MainWindow;

// Lets the model drive widgets by name without knowing Qt. Names and texts arrive as string_view,
// which promises no terminating zero, so they must be converted by their length.
class WidgetScreen : public Screen {
public:
    // Keeps a reference, so the main window must outlive this object; ProgramHost ensures that by
    // declaring m_main before m_screen.
    explicit WidgetScreen(MainWindow& main);

    void setVisible(std::string_view widget, bool visible) override;
    void setEnabled(std::string_view widget, bool enabled) override;
    void move(std::string_view widget, int left, int top) override;
    void resize(std::string_view widget, int width, int height) override;
    void raise(std::string_view widget) override;
    void lower(std::string_view widget) override;
    void setFocus(std::string_view widget) override;
    void setCaption(std::string_view widget, std::string_view text) override;
    void setColour(std::string_view widget, Rgb colour) override;
    void setTextColour(std::string_view widget, Rgb colour) override;
    void setChecked(std::string_view widget, bool checked) override;
    void setToolTipEnabled(std::string_view widget, bool enabled) override;
    void setCurrentPage(std::string_view tabStrip, int index) override;
    void fillClientArea(std::string_view widget) override;

    void setCardVisible(int book, CardKind kind, bool visible) override;
    void setCardMovable(int book, CardKind kind, bool movable) override;
    void moveCard(int book, CardKind kind, int left, int top) override;
    void raiseCard(int book, CardKind kind) override;
    Point dragCard(int book, CardKind kind) override;

    void showModal(std::string_view window) override;
    void closeWindow(std::string_view window) override;
    void placeWindow(std::string_view window, int dx, int dy) override;
    void setListEntries(std::string_view list, const std::vector<std::string>& entries) override;
    void selectListEntry(std::string_view list, int entry) override;
    void setUpDownPosition(std::string_view upDown, int position) override;

    void setClientSize(int width, int height) override;
    void setMainWindowEnabled(bool enabled) override;
    WindowState mainWindowState() const override;

    // Another window whose widgets the model names (the book list, the notes).
    void addWindow(QWidget* window);

private:
    QWidget* find(std::string_view name);
    // The card widgets bound to their books by their names, once, at the first use.
    CardWidget* card(int book, CardKind kind);

    MainWindow& m_main;
    // ProgramHost destroys its book list and notes windows before this screen; a QPointer then
    // turns null instead of dangling.
    QList<QPointer<QWidget>> m_windows;
    // Keyed by object name. An entry turns null when its widget is destroyed, so finding the key
    // does not prove that the widget still exists.
    QHash<QString, QPointer<QWidget>> m_found;
    // Raw pointers, unlike m_found: they do not clear themselves, so the card widgets must live as
    // long as they are used here.
    std::array<std::array<CardWidget*, 67>, 2> m_cards{};
    // A flag of its own, because a null slot in m_cards cannot tell "not bound yet" from "no such
    // widget".
    bool m_cardsBound = false;
};

} // namespace mavu::ui
