// The information tab: the strip of the four reading pages with their titles, and
// below it the four panels with the reading texts in a fixed-pitch font. The
// program's start-up puts the texts and the panels in their places.
#pragma once

class QWidget;

namespace mavu::ui {

// Fills the information page.
void buildInformationPage(QWidget* page);

} // namespace mavu::ui
