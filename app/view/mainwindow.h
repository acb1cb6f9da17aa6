// The main window: its frame, menu, tab strip, bottom strip, footer panels,
// status bar and background picture, each control named as the model names it.
#pragma once

#include "app/view/widgets.h"

#include <QMainWindow>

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker m_click;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    // Forwards the window's events to the model's handlers.
    void bind(Program& program);

    ClientArea* clientArea() const { return m_client; }
    QTabWidget* pages() const { return m_pages; }

    void setClientSize(int width, int height);
    void stretchOverClientArea(QWidget* picture);
    // The background picture lies behind every other control, whatever is lowered.
    void keepBackgroundBehind();
    // While the input is off the window takes no clicks and no keys, and looks as ever.
    void setInputEnabled(bool enabled);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildPages();
    void buildBottomStrip();
    void buildFooters();
    void buildStatusBar();

    ClientArea* m_client = nullptr;
    QTabWidget* m_pages = nullptr;
    Picture* m_background = nullptr;
    QWidget* m_statusBar = nullptr;
    Program* m_program = nullptr;
    bool m_inputEnabled = true;
};

} // namespace mavu::ui
