#include "board/model/geometry.h"

#include <cstdlib>

namespace mavu::board {
namespace {

struct WriterGroup {
    int first;
    int last;                 // a range, or
    std::array<int, 5> books; // single books when last is 0
};

// Books whose writer cards show the same name. 11/12 ("Jeremia" with the mark) and
// 24/25 ("Jeremia" without) are two groups.
constexpr WriterGroup kWriterGroups[] = {
    {0, 0, {2, 3, 4, 5}},
    {0, 0, {7, 8}},
    {0, 0, {11, 12}},
    {0, 0, {13, 14}},
    {0, 0, {21, 22}},
    {0, 0, {24, 25}},
    {0, 0, {43, 62, 63, 64, 66}},
    {45, 57, {}},
    {0, 0, {60, 61}},
};

bool inGroup(const WriterGroup& g, int book) {
    if (g.last != 0)
        return book >= g.first && book <= g.last;
    for (int b : g.books)
        if (b != 0 && b == book)
            return true;
    return false;
}

} // namespace

Cell findPlace(int x, int y) {
    if (x < 0)
        x = 1;
    if (y < 0)
        y = 1;
    Cell cell;
    for (int c = 1; c <= kColumns; ++c)
        if (std::abs(x - kGrid.columnLeft[c]) < kColumnReach)
            cell.column = c;
    for (int r = 1; r <= kMaxRows; ++r)
        if (std::abs(y - kGrid.rowTop[r]) < kRowReach)
            cell.row = r;
    return cell;
}

bool sameWriter(int place, int book) {
    for (const WriterGroup& g : kWriterGroups)
        if (inGroup(g, place) && inGroup(g, book))
            return true;
    return false;
}

} // namespace mavu::board
