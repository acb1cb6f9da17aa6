// The controls of the book list window, the notes window and the reading pages that
// the reference drives, each named once. The windows build them under these ids.
#pragma once

#include "platform/model/controlid.h"

#include <array>
#include <vector>

namespace mavu::reference::control {

// The book list window and its controls.
inline constexpr ControlId kBookListWindow{"TForm2"};
inline constexpr ControlId kBookList{"ListBox1"};
inline constexpr ControlId kBookLine{"Memo1"}; // the chosen book's line above the list
inline constexpr ControlId kUpDown{"UpDown1"};
inline constexpr ControlId kTickerButton{"TickerStart"}; // "Sequenz" / "Stop"

// The notes window "Hinweise".
inline constexpr ControlId kNotesWindow{"TForm3"};

// The reading pages' tab strip on the information tab, and each page's panel and
// text, in the strip's order.
inline constexpr ControlId kReadingTabs{"PageControl2"};
struct ReadingPage {
    ControlId panel;
    ControlId text;
};
inline constexpr std::array kReadingPages{
    ReadingPage{ControlId{"Panel_Bibelstruktur"}, ControlId{"Memo_Bibel"}},
    ReadingPage{ControlId{"Panel_Schreiber"}, ControlId{"Memo_Schreiber"}},
    ReadingPage{ControlId{"Panel_Inspiration"}, ControlId{"Memo_Inspiration"}},
    ReadingPage{ControlId{"Panel_Info4"}, ControlId{"Memo_Info4"}},
};

// The controls of the main window in this table, for the check that the window
// builds each once.
inline std::vector<ControlId> allOfMainWindow() {
    std::vector<ControlId> ids{kReadingTabs};
    for (const ReadingPage& page : kReadingPages) {
        ids.push_back(page.panel);
        ids.push_back(page.text);
    }
    return ids;
}
// The book list window's own controls.
inline std::vector<ControlId> allOfBookList() {
    return {kBookList, kBookLine, kUpDown, kTickerButton};
}

} // namespace mavu::reference::control
