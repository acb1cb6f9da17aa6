// The main window: its frame, menu, tab strip, bottom strip, footer panels,
// status bar and background picture, each control named as the model names it.
#pragma once

#include "platform/view/widgets.h"
#include "platform/view/widgetscreen.h"

#include <QMainWindow>

#include <array>

class QTabWidget;

namespace mavu {
class Program;
}

namespace mavu::ui {

class Picture;

// The client area below the menu bar. Its own paint is the main window's paint,
// and a click on it is a click on the bare client area.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent);
signals:
    void painted();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class MainWindow : public QMainWindow, public MainFrame {
    Q_OBJECT
public:
    MainWindow();

    // Forwards the window's events to the model's handlers.
    void bind(Program& program);

    // The contents of a page of the main tab strip, with its footer's controls
    // below the strip. The window is built without them: each page is built once,
    // when it is asked for or, at the latest, before it is shown.
    void buildPage(int index);
    bool pageBuilt(int index) const;

    ClientArea* clientArea() const { return m_client; }
    QTabWidget* pages() const { return m_pages; }

    // The page in view is built before the window shows it.
    void setVisible(bool visible) override;

    // The whole window at its normal size, before it is built: the client area of
    // `clientSize` with the menu bar above it.
    static QSize sizeFor(QSize clientSize);
    // What the window's bottom may give up on a screen a few pixels too short: the
    // face between the lowest controls and the status bar, nothing a player uses.
    static constexpr int kSpareAtBottom = 10;
    // The client area is that much lower than the layout's; the status bar moves up.
    void setBottomTrim(int pixels) { m_bottomTrim = pixels; }

    QWidget& frameWidget() override { return *this; }
    void setClientSize(int width, int height) override;
    void stretchOverClientArea(QWidget* picture) override;
    void keepBackgroundBehind() override;
    void setInputEnabled(bool enabled) override;

signals:
    // A page is about to be shown and may not be built yet: sent before the tab
    // strip shows it, and before the window is shown with it.
    void pageWanted(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildKeys();
    void buildPages();
    void buildBottomStrip();
    void buildFooters();
    void buildStatusBar();
    void showingPage(int index);
    void bindPage(int index);
    // Neither minimised nor maximised nor full screen.
    bool inNormalState() const;
    void keepNormalSize();
    // Where a change of page leaves the focus on a control out of sight, or on a
    // page that took it for want of a control, the tab row takes it.
    void keepFocusInSight();

    ClientArea* m_client = nullptr;
    QTabWidget* m_pages = nullptr;
    Picture* m_background = nullptr;
    QWidget* m_statusBar = nullptr;
    Program* m_program = nullptr;
    std::array<bool, 4> m_pageBuilt{};
    bool m_inputEnabled = true;
    QSize m_normalSize; // the whole window at its normal size
    int m_bottomTrim = 0;
};

} // namespace mavu::ui
