// The information tab: the strip of the four reading pages with their titles, and
// below it the four panels with the reading texts in a fixed-pitch font. The
// program's start-up puts the texts and the panels in their places.
#pragma once

class QWidget;

namespace mavu::ui {

// Fills the information page.
void buildInformationPage(QWidget* page);

// The reading texts' tab stops lie every so many characters, as in a classic memo,
// so that the genealogy's columns meet the heading above them.
inline constexpr int kReadingTabStopCharacters = 8;

} // namespace mavu::ui
