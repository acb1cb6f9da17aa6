#include "reference/model/booklist.h"

#include "catalogue/model/catalogue.h"
#include "platform/model/digits.h"
#include "platform/model/timings.h"
#include "reference/model/referencecontrols.h"
#include "reference/model/referencetimers.h"

#include <vector>

namespace mavu {
namespace {

using namespace reference::control;

constexpr std::string_view kTickerStopped = "Sequenz";

} // namespace

// Both texts are appended piece by piece: where a string is put in front of a
// temporary one, GCC 12 warns, optimising, of an overlapping copy that cannot
// happen (-Wrestrict), and the release build treats warnings as errors.
std::string BookList::listEntry(int book) {
    std::string entry = " ";
    entry += lastTwoDigits(book);
    entry += "   ";
    entry += bookName(book);
    return entry;
}

std::string BookList::bookLine(int book) {
    std::string line = " ";
    line += bookName(book);
    line += book == 1 ? " erstellt von " : " geschrieben von ";
    line += writerName(book);
    return line;
}

BookList::BookList(Platform platform, BookListScreen& screen)
    : m_platform(platform), m_listScreen(screen),
      m_ticker(platform.loop.makeTimer(reference::timer::kTicker, [this] { tickerTick(); })) {
    m_ticker->setInterval(timings::kListTickerMs);
}

void BookList::show(int currentBook) {
    m_open = true;
    fill(currentBook >= 1 && currentBook <= kBookCount ? currentBook : 1);
    m_platform.screen.showModal(kBookListWindow);
    // However the window went, the main window must take input again.
    if (m_open)
        returnPressed();
}

// Before the window shows: its first frame is the whole list in its place, with
// nothing of the last opening left in it.
void BookList::fill(int book) {
    Screen& screen = m_platform.screen;
    screen.placeWindow(kBookListWindow, kOffsetLeft, kOffsetTop);
    stopTicker();
    // A run that came to its end while the window was closed stopped unseen.
    if (m_tickerStarted)
        screen.setCaption(kTickerButton, kTickerStopped);
    screen.setCaption(kBookLine, "");
    std::vector<std::string> entries;
    entries.reserve(kBookCount);
    for (int n = 1; n <= kBookCount; ++n)
        entries.push_back(listEntry(n));
    m_listScreen.setListEntries(kBookList, entries);
    m_upDown = book;
    m_listScreen.setUpDownPosition(kUpDown, m_upDown);
    select(book);
    showLine(book);
}

void BookList::returnPressed() {
    m_platform.screen.closeWindow(kBookListWindow);
    m_open = false;
}

void BookList::entryChosen(int entry) {
    if (entry < 1 || entry > kBookCount)
        return;
    m_selected = entry;
    showLine(entry);
    m_upDown = entry;
    m_listScreen.setUpDownPosition(kUpDown, m_upDown);
}

void BookList::upDownStepped(bool up) {
    upDownChanging();
    // The up arrow lowers the position, towards book 1; no wrap-around.
    const int next = up ? m_upDown - 1 : m_upDown + 1;
    if (next < 1 || next > kBookCount)
        return;
    m_upDown = next;
    m_listScreen.setUpDownPosition(kUpDown, m_upDown);
    upDownClicked();
}

void BookList::upDownChanging() {
    if (tickerRunning())
        stopTicker();
}

void BookList::upDownClicked() {
    select(m_upDown);
    showLine(m_upDown);
}

void BookList::tickerPressed() {
    if (tickerRunning()) {
        stopTicker();
        return;
    }
    m_platform.screen.setCaption(kBookLine, "");
    m_ticker->setEnabled(true);
    select(1);
    m_tickerCount = 0;
    m_tickerStarted = true;
    m_platform.screen.setCaption(kTickerButton, "Stop");
}

void BookList::tickerTick() {
    // On the last entry the list has nothing further down: the run has come to its
    // end, so the ticker stops there (a run from book 1 would otherwise wait on book
    // 66 for ever, its count one short). With no entry selected a beat does nothing.
    if (m_selected >= kBookCount) {
        stopTicker();
        return;
    }
    if (m_selected < 1)
        return;
    select(m_selected + 1);
    showLine(m_selected);
    if (++m_tickerCount >= kBookCount)
        stopTicker();
}

void BookList::stopTicker() {
    const bool wasRunning = tickerRunning();
    m_ticker->setEnabled(false);
    if (wasRunning && m_open)
        m_platform.screen.setCaption(kTickerButton, kTickerStopped);
}

// A ticker left running when the window closed goes on unseen: its beats change
// nothing in the closed window, so that nothing there tells assistive technology
// of a selection or a line. The next opening fills the window anew.
void BookList::select(int entry) {
    m_selected = entry;
    if (m_open)
        m_listScreen.selectListEntry(kBookList, entry);
}

void BookList::showLine(int book) {
    if (m_open)
        m_platform.screen.setCaption(kBookLine, bookLine(book));
}

} // namespace mavu
