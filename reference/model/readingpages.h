// The information tab's four reading pages: "Bibel", "Schreiber", "Inspiration"
// and "Genealogie Jesu". Each page's text lies in a panel of its own below the
// page strip; choosing a page brings its panel to the front.
#pragma once

#include "platform/model/platform.h"

#include <array>
#include <string_view>

namespace mavu {

class ReadingPages {
public:
    explicit ReadingPages(Screen& screen) : m_screen(screen) {}

    // Where the texts and their panels lie, inside the panel and on the tab page.
    static constexpr int kTextLeft = 7;
    static constexpr int kTextTop = 35;
    static constexpr int kTextWidth = 845;
    static constexpr int kTextHeight = 425;
    static constexpr int kPanelLeft = 1;
    static constexpr int kPanelTop = 74; // just below the page strip

    // Start-up: every text in its place in its panel.
    void placeTexts();
    // Start-up: the first page selected, its panel in front.
    void selectFirstPage();
    // Start-up: the panels below the page strip, stacked on one another.
    void placePanels();

    // Another reading page chosen: its panel to the front, the focus to its text.
    void readingPageChosen(int selected);

    int selected() const { return m_selected; }

private:
    Screen& m_screen;
    int m_selected = 0;
};

} // namespace mavu
