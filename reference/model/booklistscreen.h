// What the book list shows beyond what the ground's screen does for every window:
// its list of books and its up-down control. No other window has either, so they
// are the book list's own.
#pragma once

#include "platform/model/controlid.h"

#include <string>
#include <vector>

namespace mavu {

class BookListScreen {
public:
    virtual ~BookListScreen() = default;

    // A list: all its entries anew, and the selected entry (1-based, 0 for none),
    // scrolled into view. Selecting from here runs no handler.
    virtual void setListEntries(ControlId list, const std::vector<std::string>& entries) = 0;
    virtual void selectListEntry(ControlId list, int entry) = 0;
    // The position an up-down control shows.
    virtual void setUpDownPosition(ControlId upDown, int position) = 0;
};

} // namespace mavu
