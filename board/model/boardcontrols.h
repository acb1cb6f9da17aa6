// The controls of the two boards and the option strip below them that the game and
// the learning aids drive, each named once. The window builds them under these ids.
#pragma once

#include "platform/model/controlid.h"
#include "platform/model/platform.h"

#include <array>
#include <vector>

namespace mavu::board::control {

inline constexpr ControlId kStartBooks{"Button_StartBuchnamen"};        // "Start Bücher"
inline constexpr ControlId kStartWriters{"Button_StartSchreibernamen"}; // "Start Schreiber"
// The notice "zuerst "Stop" drücken!" over the tab strip.
inline constexpr ControlId kStopFirstNotice{"Panel24"};

// The check indicator: its colour, its tick or cross, its verdict for a screen reader.
inline constexpr ControlId kCheckLamp{"Panel_Check"};
// Its colour before any verdict: at start-up, and as a Hebrew book game or any
// writer game starts.
inline constexpr Rgb kCheckLampIdle{193, 198, 111};
inline constexpr ControlId kClock{"Panel_Uhr"};
inline constexpr ControlId kClockMinutes{"Label_Minuten"};
inline constexpr ControlId kClockSeconds{"Label_Sekunden"};
inline constexpr ControlId kLaidCount{"Panel_Abzahl_Cnt"};
inline constexpr ControlId kErrorCount{"Panel_Fehler_Cnt"};
inline constexpr ControlId kHelpCount{"Panel_Hilfe_Cnt"};
inline constexpr ControlId kBonusPoints{"Panel_BonusPunkte"};

// The options, shared by both boards.
inline constexpr ControlId kMixStacked{"RadioButton_Mi1"};               // "Übereinander legen"
inline constexpr ControlId kMixSideBySide{"RadioButton_Mi2"};            // "Nebeneinander legen"
inline constexpr ControlId kStopTime{"CheckBox_stoppen"};                // "Zeit stoppen"
inline constexpr ControlId kRating{"CheckBox_bewerten"};                 // "mit Bewertung"
inline constexpr ControlId kCheckImmediately{"RadioButton_SofortCheck"}; // "Sofort prüfen"
inline constexpr ControlId kCheckAtEnd{"RadioButton_EndeCheck"};         // "Am Ende Prüfen"

// The rating shown on each board at the end of a game.
inline constexpr ControlId kHebrewRating{"Panel_Bewertung_heb"};
inline constexpr ControlId kGreekRating{"Panel_Bewertung_gri"};
// The help notes in each board's deal area between games; the Hebrew one's first
// line goes when a game ends.
inline constexpr ControlId kHebrewHelpNote{"Panel_Help1"};
inline constexpr ControlId kGreekHelpNote{"Panel_Help2"};
inline constexpr ControlId kHebrewHelpNoteFirstLine{"Label5"};

// The learning aids' pictures: the galaxy under each board's places, the wood
// under each deal area.
inline constexpr ControlId kHebrewPlacesPicture{"Image_94"};
inline constexpr ControlId kHebrewDealPicture{"Image_BG91"};
inline constexpr ControlId kGreekPlacesPicture{"Image_95"};
inline constexpr ControlId kGreekDealPicture{"Image_BG92"};
// The quotation on the Greek board's place half, line by line; its last line.
inline constexpr std::array kGreekQuotationLines{ControlId{"Label94"}, ControlId{"Label95"},
                                                 ControlId{"Label96"}, ControlId{"Label97"},
                                                 ControlId{"Label98"}};
inline constexpr ControlId kGreekQuotationLastLine{"Label99"};

// The number label of place 1 to 66: "Label_01" … "Label_66".
inline constexpr ControlId kPlaceLabelStem{"Label_"};
constexpr ControlId placeLabel(int place) {
    return {kPlaceLabelStem, place, 2};
}

inline constexpr int kPlaceCount = 66;

// The cards of book 1 to 66: its book card "Image_01" … "Image_66" and its writer
// card "I_Schreiber_01" … "I_Schreiber_66".
inline constexpr ControlId kBookCardStem{"Image_"};
inline constexpr ControlId kWriterCardStem{"I_Schreiber_"};
constexpr ControlId bookCard(int book) {
    return {kBookCardStem, book, 2};
}
constexpr ControlId writerCard(int book) {
    return {kWriterCardStem, book, 2};
}

// Every control of this table, for the check that the window builds each once.
inline std::vector<ControlId> all() {
    std::vector<ControlId> ids{kStartBooks,
                               kStartWriters,
                               kStopFirstNotice,
                               kCheckLamp,
                               kClock,
                               kClockMinutes,
                               kClockSeconds,
                               kLaidCount,
                               kErrorCount,
                               kHelpCount,
                               kBonusPoints,
                               kMixStacked,
                               kMixSideBySide,
                               kStopTime,
                               kRating,
                               kCheckImmediately,
                               kCheckAtEnd,
                               kHebrewRating,
                               kGreekRating,
                               kHebrewHelpNote,
                               kGreekHelpNote,
                               kHebrewHelpNoteFirstLine,
                               kHebrewPlacesPicture,
                               kHebrewDealPicture,
                               kGreekPlacesPicture,
                               kGreekDealPicture,
                               kGreekQuotationLastLine};
    ids.insert(ids.end(), kGreekQuotationLines.begin(), kGreekQuotationLines.end());
    for (int place = 1; place <= kPlaceCount; ++place) {
        ids.push_back(placeLabel(place));
        ids.push_back(bookCard(place));
        ids.push_back(writerCard(place));
    }
    return ids;
}

} // namespace mavu::board::control
