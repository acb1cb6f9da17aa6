// The running program: the windows, the Qt side of every platform interface and
// the model, put together in the order the program starts in.
#pragma once

#include "app/model/program.h"
#include "app/view/mainwindow.h"
#include "app/view/screenfit.h"
#include "board/view/cardwidgets.h"
#include "platform/view/qteventloop.h"
#include "platform/view/qtplatform.h"
#include "platform/view/widgetscreen.h"
#include "reference/view/referencewindows.h"
#include "reference/view/widgetbooklistscreen.h"
#include "sound/view/qtsoundoutput.h"

#include <memory>

namespace mavu::ui {

class ProgramHost {
public:
    ProgramHost();
    ~ProgramHost();

    // Creates the main window and shows it; the first paint follows from the event
    // loop. What that frame does not show comes after it: the sound device with the
    // sounds, the contents of the other pages, the book list and notes windows (each
    // at once when something needs it earlier).
    void start();
    // The first half of start(): the main window built, sized and placed, not yet
    // shown. start() calls it when it has not run.
    void create();
    // How the main window, with its frame, fits into the primary screen's available
    // area: as it is, a few pixels shorter, or at a smaller QT_SCALE_FACTOR. Known
    // before anything is built, so that a start again at that factor costs little.
    static WindowFit fitToScreen();
    // Makes the window shorter by what fitToScreen() says, before create().
    void trimBottom(int pixels) { m_main.setBottomTrim(pixels); }

    // Every deal and exercise task from now on as in any other run with this seed.
    void fixRandomSeed(unsigned seed) { m_random.fixSeed(seed); }

    MainWindow& mainWindow() { return m_main; }
    BookListWindow* bookList();
    NotesWindow* notes();
    Program& program() { return *m_program; }
    // The work that waits for the first frame has run: the sound device is known.
    bool afterFirstFrameDone() const { return m_afterFirstFrameDone; }
    // What the model asks of the windows goes through here.
    WidgetScreen& screen() { return m_screen; }
    QtEventLoop& loop() { return m_loop; }
    QtSoundOutput& soundOutput() { return m_sound; }

    // The application-wide look: the style, and the font names of the layout that
    // this system may lack mapped to the nearest faces. Call it once, before start().
    static void prepareApplication();

private:
    void buildWindows();
    void afterFirstFrame();
    void buildLateInTurns();

    MainWindow m_main;
    QtEventLoop m_loop;
    WidgetScreen m_screen{m_main};
    CardWidgets m_cards{m_screen};
    WidgetBookListScreen m_bookListScreen{m_screen};
    QtSoundOutput m_sound;
    ClockSeededRandom m_random;
    SystemCalendar m_calendar;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<BookListWindow> m_bookList; // TForm2
    std::unique_ptr<NotesWindow> m_notes;       // TForm3
    bool m_created = false;
    bool m_afterFirstFrameDone = false;
};

} // namespace mavu::ui
