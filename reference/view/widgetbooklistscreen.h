// The book list's own screen on the widgets. Its controls are found by name
// through the program's screen, which keeps what is asked of them until the book
// list window, built after the first frame, brings them.
#pragma once

#include "platform/view/widgetscreen.h"
#include "reference/model/booklistscreen.h"

namespace mavu::ui {

class WidgetBookListScreen : public BookListScreen {
public:
    explicit WidgetBookListScreen(WidgetScreen& screen) : m_screen(screen) {}

    void setListEntries(ControlId list, const std::vector<std::string>& entries) override;
    void selectListEntry(ControlId list, int entry) override;
    void setUpDownPosition(ControlId upDown, int position) override;

private:
    WidgetScreen& m_screen;
};

} // namespace mavu::ui
