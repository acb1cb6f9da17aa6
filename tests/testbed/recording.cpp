/*
 * Builds the names by which cards stand in the stacking list they share with the controls, and
 * keeps that list so that raising or lowering never leaves a name in it twice.
 */
#include "tests/testbed/recording.h"

#include <algorithm>
#include <cstdio>

namespace mavu::test {

std::string RecordingScreen::cardName(int book, CardKind kind) {
    char name[24];
    std::snprintf(name, sizeof name, kind == CardKind::Book ? "Image_%02d" : "I_Schreiber_%02d",
                  book);
    return name;
}

int RecordingScreen::saidStartingWith(std::string_view start) const {
    return static_cast<int>(std::count_if(said.begin(), said.end(), [&](const std::string& text) {
        return text.starts_with(start);
    }));
}

void RecordingScreen::toFront(std::string name) {
    // Erasing first turns a repeated raise into a move; a name not yet listed is simply added.
    std::erase(m_stacking, name);
    m_stacking.push_back(std::move(name));
}

void RecordingScreen::toBack(std::string name) {
    std::erase(m_stacking, name);
    m_stacking.insert(m_stacking.begin(), std::move(name));
}

} // namespace mavu::test
