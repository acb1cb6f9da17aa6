// Carries out what the model asks of the widgets, finding each by its object name.
#pragma once

#include "platform/model/platform.h"

#include <QHash>

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include <QPoint>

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

// A card as the screen drives it: shown, moved, raised, and dragged by the user.
// The boards register their cards; the screen knows no board.
class CardControl {
public:
    virtual ~CardControl() = default;
    virtual QWidget& cardWidget() = 0;
    // A card that is not movable takes no presses.
    virtual void setMovable(bool movable) = 0;
    // Follows the pointer while the button is held, or a place cursor while the card
    // is held from the keyboard; returns where it was let go, in board pixels.
    virtual Screen::Drop dragToDrop(const Screen::KeyboardTargets& keys) = 0;
};

class WidgetScreen : public Screen {
public:
    explicit WidgetScreen(MainFrame& main);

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
    void setAccessibleValue(std::string_view widget, std::string_view text) override;
    void announce(std::string_view widget) override;

    void setCardVisible(int book, CardKind kind, bool visible) override;
    void setCardMovable(int book, CardKind kind, bool movable) override;
    void moveCard(int book, CardKind kind, int left, int top) override;
    void raiseCard(int book, CardKind kind) override;
    Drop dragCard(int book, CardKind kind, const KeyboardTargets& keys) override;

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
    // Windows built later, after the first frame: a name not found before then
    // builds them at once (with addWindow), so that the model never misses them.
    void addLateWindows(std::function<void()> build);
    // The card of a book, of either kind, as the model names it by book and kind.
    void addCard(int book, CardKind kind, CardControl& card);

private:
    QWidget* find(std::string_view name);
    CardControl* card(int book, CardKind kind);

    MainFrame& m_main;
    QList<QPointer<QWidget>> m_windows;
    std::function<void()> m_buildLateWindows;
    QHash<QString, QPointer<QWidget>> m_found;
    std::array<std::array<CardControl*, 67>, 2> m_cards{};
};

} // namespace mavu::ui
