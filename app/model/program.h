// The program's model: the state of every subsystem and the handlers of the main
// window. The window layer forwards events here and carries out what it is asked.
#pragma once

#include "board/model/boardgame.h"
#include "board/model/learningaids.h"
#include "exercise/model/exerciserun.h"
#include "platform/model/pacedpause.h"
#include "platform/model/platform.h"
#include "reference/model/booklist.h"
#include "reference/model/booklistscreen.h"
#include "reference/model/readingpages.h"
#include "sound/model/soundeffects.h"

#include <string_view>

namespace mavu {

// Pages of the main tab strip PageControl1: the two boards first, where the boards
// have them.
enum Page : int {
    kHebrewPage = board::kHebrew.page,
    kGreekPage = board::kGreek.page,
    kInformationPage = 2,
    kExercisePage = 3
};

// Fixed texts of the main window.
inline constexpr std::string_view kApplicationTitle = "MaVuII";
inline constexpr std::string_view kMainCaption =
    "     Lorvek     -     Reihenfolge der Bibelbücher und deren Schreiber"
    "                 Mavu   Version 2";
inline constexpr std::string_view kVersionText = " Version 2.64";
// The credit and contact lines name no person and no address.
inline constexpr std::string_view kAuthorCredit = "Lorvek-Team";
inline constexpr std::string_view kContactLine =
    " Fragen und Anregungen an den, der dir Mavu gegeben hat";
inline constexpr std::string_view kHelpButtonCaption = "Hilfe /\nLernen";

// The main window's client area below the menu bar. The layout was drawn for a
// window of 874 × 744 outside, which leaves this much inside a classic frame with
// its menu bar: the bottom strip's controls show whole above the status bar.
inline constexpr int kClientWidth = 868;
inline constexpr int kClientHeight = 700;

// Each subsystem's own screen: what its windows show that no other window does,
// beside the ground's screen in the platform.
struct ProgramScreens {
    CardScreen& cards;
    BookListScreen& bookList;
};

class Program {
public:
    Program(Platform platform, ProgramScreens screens);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window has been built: put every subsystem to its start-up values.
    void startUp();
    // Every paint of the main window.
    void windowPainted();

    // A click on the bare client area, on the background picture or on the "click"
    // label shows or hides the background picture.
    void clientAreaClicked();
    void backgroundClicked();
    void clickLabelClicked();
    // A click on the notice to press "Stop" closes it.
    void stopNoticeClicked();
    // A click on the exercise page's picture takes it away; one on the panel behind
    // it brings it back.
    void coverPictureClicked();
    void coverPanelClicked();
    // "Beenden" in the menu, or the window's close box: the program ends once no
    // handler runs any more.
    void endChosen();
    // The help button: the book list, counted as a help use during a game.
    void helpPressed();
    // "Hilfe" → "Hinweise": the notes window, on any page. Returns when it has closed;
    // the main window stays usable meanwhile.
    void notesChosen();
    // The user has selected another page of the main tab strip.
    void pageChosen(int selected);
    // The user has selected another reading page on the information tab.
    void readingPageChosen(int selected);

    PacedPause& pause() { return m_pause; }
    SoundEffects& sound() { return m_sound; }
    BoardGame& board() { return m_board; }
    LearningAids& aids() { return m_aids; }
    BookList& bookList() { return m_bookList; }
    ExerciseRun& exercise() { return m_exercise; }
    ReadingPages& readingPages() { return m_reading; }

    const SectionState& section(int page) const { return m_board.state(page); }
    bool firstPaintPending() const { return m_firstPaintPending; }
    bool backgroundShown() const { return m_backgroundShown; }
    int activePage() const { return m_page; }
    bool listOpen() const { return m_bookList.isOpen(); }
    bool notesOpen() const { return m_notesOpen; }

private:
    // The steps of the start-up that belong to no subsystem.
    void showFixedTexts();
    void resetGames();
    void resetClocks();
    void showGreekBoardFirst();
    void hideStrips();
    // The page the main tab strip shows from now on, as the subsystems are told.
    void showPage(int page);
    void toggleBackground();
    void showBackground();

    Platform m_platform;
    PacedPause m_pause;
    SoundEffects m_sound;
    int m_page = kGreekPage; // the selected page of the main tab strip
    BoardGame m_board;
    LearningAids m_aids;
    BookList m_bookList;
    ExerciseRun m_exercise;
    ReadingPages m_reading;

    bool m_firstPaintPending = false; // FirstPaintPending
    bool m_backgroundShown = true;
    bool m_notesOpen = false; // a call of notesChosen waits for the notes window
};

} // namespace mavu
