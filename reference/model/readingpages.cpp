/*
 * Switches reading pages by stacking order: the panels share one corner, and the chosen one is
 * raised over the others, none being hidden.
 */
#include "reference/model/readingpages.h"
#include "reference/model/referencecontrols.h"

namespace mavu {
// The fields are built with an empty rectangle; their size comes from here.
void ReadingPages::placeTexts() {
    for (const reference::control::ReadingPage& page : reference::control::kReadingPages) {
        m_screen.move(page.text, kTextLeft, kTextTop);
        m_screen.resize(page.text, kTextWidth, kTextHeight);
    }
}

// Unlike readingPageChosen(), this leaves the focus where it is.
void ReadingPages::selectFirstPage() {
    m_selected = 0;
    m_screen.setCurrentPage(reference::control::kReadingTabs, 0);
    m_screen.raise(reference::control::kReadingPages[0].panel);
}

void ReadingPages::placePanels() {
    for (const reference::control::ReadingPage& page : reference::control::kReadingPages)
        m_screen.move(page.panel, kPanelLeft, kPanelTop);
}

void ReadingPages::readingPageChosen(int selected) {
    // The four pages are 0 to 3; -1 or 4 leaves selection, stacking and focus unchanged.
    if (selected < 0 || selected >= static_cast<int>(reference::control::kReadingPages.size()))
        return;
    m_selected = selected;
    const reference::control::ReadingPage& page =
        reference::control::kReadingPages[static_cast<std::size_t>(selected)];
    m_screen.raise(page.panel);
    m_screen.setFocus(page.text);
}

} // namespace mavu
