// The geometry of the boards in board pixels (origin at the board frame's top-left
// corner; positions are a card's top-left corner), the sections' board data and
// the place arithmetic.
#pragma once

#include "board/model/boardcontrols.h"
#include "catalogue/model/catalogue.h"

#include <array>

namespace mavu::board {

// Layout positions the place grid is derived from: the Hebrew board's frame in its
// surrounding panel, its column lines and its row lines.
inline constexpr int kFrameLeft = 7;
inline constexpr int kFrameTop = 8;
inline constexpr std::array<int, 2> kColumnLineLefts = {132, 264};
inline constexpr std::array<int, 12> kRowLineTops = {45,  84,  123, 162, 201, 240,
                                                     279, 318, 357, 396, 435, 474};
inline constexpr int kFirstColumnOffset = -4;
inline constexpr int kColumnOffset = 3;
inline constexpr int kFirstRowOffset = 3;
inline constexpr int kRowOffset = 3;

inline constexpr int kColumns = 3;
inline constexpr int kMaxRows = 13;

// The left of a card in column 1..3 and the top of a card in row 1..13, as it lies
// on a place; entry 0 is unused.
struct Grid {
    std::array<int, kColumns + 1> columnLeft{};
    std::array<int, kMaxRows + 1> rowTop{};
};
constexpr Grid makeGrid() {
    Grid g;
    g.columnLeft[1] = kFrameLeft + kFirstColumnOffset;
    for (int c = 2; c <= kColumns; ++c)
        g.columnLeft[c] = kColumnLineLefts[c - 2] + kColumnOffset;
    g.rowTop[1] = kFrameTop + kFirstRowOffset;
    for (int r = 2; r <= kMaxRows; ++r)
        g.rowTop[r] = kRowLineTops[r - 2] + kRowOffset;
    return g;
}
inline constexpr Grid kGrid = makeGrid();

// The drop rules.
inline constexpr int kColumnReach = 66; // a column matches when its left lies less than this away
inline constexpr int kRowReach = 25;    // a row matches when its top lies less than this away
inline constexpr int kDealAreaLeft = 350;
inline constexpr int kJudgedLeftLimit = 400;

// Where the deal puts the cards.
inline constexpr int kStackedLeft = 419;
inline constexpr int kStackedLeftRange = 245;
inline constexpr int kStackedTop = 42;
inline constexpr int kStackedTopRange = 405;
inline constexpr int kSideBySideShift = 412;

// A point in board pixels.
struct Point {
    int x = 0;
    int y = 0;
};

struct SectionInfo {
    int page;
    int first;
    int last;
    int rows;
    int offset;    // place number offset
    int dropLimit; // greatest top of a card lying on the place half
    ControlId ratingPanel;
    double weight; // of the rating
    constexpr int size() const { return last - first + 1; }
};

inline constexpr SectionInfo kHebrew{
    0, 1, kLastHebrewBook, 13, 0, 520, control::kHebrewRating, 3.5,
};
inline constexpr SectionInfo kGreek{
    1, kFirstGreekBook, kBookCount, 9, kLastHebrewBook, 361, control::kGreekRating, 2.7,
};

// The board of a page; pages that are no board count as the Greek one, as the blink does.
constexpr const SectionInfo& sectionOfPage(int page) {
    return page == kHebrew.page ? kHebrew : kGreek;
}
constexpr const SectionInfo& sectionOfBook(int book) {
    return book <= kHebrew.last ? kHebrew : kGreek;
}

// Column and row of a drop point; 0 where none matches. Negative coordinates count
// as 1. Columns never overlap; of two rows that match, the lower one wins.
struct Cell {
    int column = 0;
    int row = 0;
};
Cell findPlace(int x, int y);

// Whether the writer card of `book` may stand on `place`: both belong to one group
// of books whose writer cards show the same name.
bool sameWriter(int place, int book);

// The grid cell of place p of its section, and back.
constexpr Cell cellOfPlace(int place) {
    const SectionInfo& s = sectionOfBook(place);
    const int i = place - s.first; // 0-based index within the section
    return {i % kColumns + 1, i / kColumns + 1};
}
constexpr int placeOf(const SectionInfo& s, int column, int row) {
    return (row - 1) * kColumns + column + s.offset;
}

} // namespace mavu::board
