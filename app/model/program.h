// The program's model: the state of every subsystem and the handlers of the main
// window. The window layer forwards events here and carries out what it is asked.
#pragma once

#include "board/model/boardgame.h"
#include "board/model/learningaids.h"
#include "exercise/model/exerciserun.h"
#include "platform/model/pacedpause.h"
#include "platform/model/platform.h"
#include "reference/model/booklist.h"
#include "reference/model/readingpages.h"
#include "sound/model/soundeffects.h"

#include <string_view>

namespace mavu {

// Pages of the main tab strip PageControl1.
enum Page : int { kHebrewPage = 0, kGreekPage = 1, kInformationPage = 2, kExercisePage = 3 };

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

class Program {
public:
    explicit Program(Platform platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window has been built: put every subsystem to its start-up values.
    void FormCreate();
    // Every paint of the main window.
    void FormPaint();

    void FormClick();
    void Image8Click();
    void Label3Click();
    void Panel24Click();
    void Image1Click();
    void Panel23Click();
    void Beenden1Click();
    // The help button: the book list, counted as a help use during a game.
    void Hilfe1Click();
    // "Hilfe" → "Hinweise": the notes window, on any page. Returns when it has closed;
    // the main window stays usable meanwhile.
    void Hinweise1Click();
    // The user has selected another page of the main tab strip.
    void PageControl1Change(int selected);
    // The user has selected another reading page on the information tab.
    void PageControl2Change(int selected);

    // One tick of any of the program's timers.
    void onTick(TimerId id);

    PacedPause& pause() { return m_pause; }
    SoundEffects& sound() { return m_sound; }
    BoardGame& board() { return m_board; }
    LearningAids& aids() { return m_aids; }
    BookList& bookList() { return m_bookList; }
    ExerciseRun& exercise() { return m_exercise; }
    ReadingPages& readingPages() { return m_reading; }

    const SectionState& section(int page) const { return m_board.state(page); }
    bool firstPaintPending() const { return m_firstPaintPending; }
    bool image8Visible() const { return m_image8Visible; }
    int activePage() const { return m_page; }
    bool listOpen() const { return m_listOpen; }
    bool notesOpen() const { return m_notesOpen; }
    void setListOpen(bool open) { m_listOpen = open; }

private:
    void toggleBackground();
    void showBackground();
    void stopTimer(TimerId id) { m_platform.loop.setEnabled(id, false); }

    Platform m_platform;
    PacedPause m_pause;
    SoundEffects m_sound;
    int m_page = kGreekPage; // the selected page of PageControl1
    bool m_listOpen = false; // ListOpen: the book list window is open
    BoardGame m_board;
    LearningAids m_aids;
    BookList m_bookList;
    ExerciseRun m_exercise;
    ReadingPages m_reading;

    bool m_firstPaintPending = false; // FirstPaintPending
    bool m_image8Visible = true;
    bool m_notesOpen = false; // a call of Hinweise1Click waits for the notes window
};

} // namespace mavu
