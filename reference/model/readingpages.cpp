#include "reference/model/readingpages.h"

namespace mavu {
void ReadingPages::placeTexts() {
    for (const Page& page : kPages) {
        m_screen.move(page.text, kTextLeft, kTextTop);
        m_screen.resize(page.text, kTextWidth, kTextHeight);
    }
}

void ReadingPages::selectFirstPage() {
    m_selected = 0;
    m_screen.setCurrentPage("PageControl2", 0);
    m_screen.raise(kPages[0].panel);
}

void ReadingPages::placePanels() {
    for (const Page& page : kPages)
        m_screen.move(page.panel, kPanelLeft, kPanelTop);
}

void ReadingPages::PageControl2Change(int selected) {
    if (selected < 0 || selected >= static_cast<int>(kPages.size()))
        return;
    m_selected = selected;
    const Page& page = kPages[static_cast<std::size_t>(selected)];
    m_screen.raise(page.panel);
    m_screen.setFocus(page.text);
}

} // namespace mavu
