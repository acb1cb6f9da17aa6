// The program's own help text, shown in the notes window.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mavu {

inline constexpr int kNotesLines = 87;
inline constexpr std::size_t kNotesLineCapacity = 63;

// Lines 1..87; entry 0 is unused. Every line begins with a blank; empty lines hold one.
extern const std::array<std::string_view, kNotesLines + 1> NotesText;

// The place and the years of the program, as the status bar's middle panel shows
// them, its leading blank setting them off from the panel's edge.
inline constexpr std::string_view kPlaceAndYears = " Deutschland 1998-2026";
// The credit appended to line 3, after a blank, and the two contact lines that
// take lines 4 and 5.
inline constexpr std::string_view kNotesCredit = kPlaceAndYears.substr(1);
inline constexpr std::string_view kNotesContact1 =
    " Fragen und Anregungen nimmt gern entgegen, wer dir";
inline constexpr std::string_view kNotesContact2 = " dieses Programm gegeben hat.";

// The 88 lines of the notes window: line 0 two blanks, then the text with the
// credit and the contact lines in place.
std::vector<std::string> notesWindowLines();

} // namespace mavu
