// The book list window: the 66 books in order, the writer line of the selected
// book, an up-down control to step through them, and a ticker that walks the list
// by itself, one book every 1.5 seconds.
#pragma once

#include "platform/model/platform.h"
#include "reference/model/booklistscreen.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mavu {

class BookList {
public:
    BookList(Platform platform, BookListScreen& screen);
    // Its timer calls back into it: it stays where it was made.
    BookList(const BookList&) = delete;
    BookList& operator=(const BookList&) = delete;

    // The help button's way in: fills and places the window, opened at this book,
    // and shows it modally; returns when it has closed.
    void show(int currentBook);
    // ListOpen: the window is open, and the main window takes no input.
    bool isOpen() const { return m_open; }

    // "zurück", and any other way the window is closed.
    void returnPressed();
    // An entry chosen in the list, by mouse or keys; 1-based.
    void entryChosen(int entry);
    // An arrow of the up-down control: up goes towards book 1, down towards book 66.
    void upDownStepped(bool up);
    // The ticker button starts or stops the walk down the list, a book a tick.
    void tickerPressed();
    void tickerTick();

    // The texts of the list.
    static std::string listEntry(int book);
    static std::string bookLine(int book);

    // Where the window opens, from the main window's top-left corner.
    static constexpr int kOffsetLeft = 425;
    static constexpr int kOffsetTop = 80;

    bool tickerRunning() const { return m_ticker->isEnabled(); }
    int selected() const { return m_selected; }
    int upDown() const { return m_upDown; }

private:
    void fill(int book);
    void upDownChanging();
    void upDownClicked();
    void stopTicker();
    void select(int entry);
    void showLine(int book);

    Platform m_platform;
    BookListScreen& m_listScreen; // the list and the up-down
    std::unique_ptr<Timer> m_ticker;
    bool m_open = false;             // ListOpen
    std::uint16_t m_tickerCount = 0; // TickerCount
    bool m_tickerStarted = false;    // the button has left its first caption
    int m_selected = 0;              // the selected list entry, 0 for none
    int m_upDown = 1;                // UpDown1's position
};

} // namespace mavu
