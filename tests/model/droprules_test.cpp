// The rules of a drop on their own: where a card let go comes to lie, the count of
// laid cards, whether the immediate check judges it, and whether it lies right.
#include "board/model/droprules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace mavu {
namespace {

using board::Landing;

// Where a card was picked up decides how the count changes: from the deal area onto the board adds
// 1, from a place back to the deal area takes 1 off, and a move within the board leaves it alone.
// The second point is the exact corner of place 1.
constexpr board::Point kFromDealArea{500, 100};
constexpr board::Point kFromPlace1{3, 11};
constexpr board::Point kDealt{415, 49};

// One drop and its expected outcome. The fields up to takenPlace are the input, the rest is
// compared with the result of land(). A refused drop is expected to lie at its starting point
// again, so lies then equals from.
struct LandCase {
    const char* what;
    bool hebrew;
    board::Point at, from;
    Mixing mixing;
    int takenPlace; // one place another card holds, 0 for none
    Landing landing;
    int place;
    board::Point lies;
    int laidChange;
    bool judged;
};

// Adds the drop point to the case name in failure messages, as many cases differ only in a few
// pixels.
void PrintTo(const LandCase& c, std::ostream* os) {
    *os << c.what << " at (" << c.at.x << ", " << c.at.y << ")";
}

class DropRules : public ::testing::TestWithParam<LandCase> {};

TEST_P(DropRules, Land) {
    const LandCase& c = GetParam();
    PerBook<bool> taken{};
    // With takenPlace 0 this writes false into entry 0, which leaves every place free without a
    // separate branch.
    taken[static_cast<std::size_t>(c.takenPlace)] = c.takenPlace > 0;
    // The dealt spot is passed in every case, but it shows in the result only when a card returns
    // to the deal area with the cards side by side.
    const board::Landed landed =
        board::land(c.hebrew ? board::kHebrew : board::kGreek, taken,
                    {.at = c.at, .from = c.from, .dealtAt = kDealt, .mixing = c.mixing});
    EXPECT_EQ(landed.landing, c.landing);
    EXPECT_EQ(landed.place, c.place);
    EXPECT_EQ(landed.at.x, c.lies.x);
    EXPECT_EQ(landed.at.y, c.lies.y);
    EXPECT_EQ(landed.laidChange, c.laidChange);
    EXPECT_EQ(landed.judged, c.judged);
}

constexpr auto kSide = Mixing::SideBySide;
constexpr auto kHeap = Mixing::Stacked;

// Cases come in near pairs that pin a border or the effect of the starting point. On the Hebrew
// board y = 520 still lies loose while 521 is refused, and a drop at (70, 20) goes to place 2 with
// its corner at (135, 11). Judging follows where the card ends up: sent back to place 1 it is
// judged, sent back to the deal area at x = 500 it is not.
const LandCase kLandings[] = {
    {"OntoAFreePlace",
     true,
     {70, 20},
     kFromDealArea,
     kSide,
     0,
     Landing::OnPlace,
     2,
     {135, 11},
     1,
     true},
    {"FromPlaceToPlaceCountsNothing",
     true,
     {70, 20},
     kFromPlace1,
     kSide,
     0,
     Landing::OnPlace,
     2,
     {135, 11},
     0,
     true},
    {"OntoATakenPlace",
     true,
     {70, 20},
     kFromDealArea,
     kSide,
     2,
     Landing::PlaceTaken,
     2,
     kFromDealArea,
     0,
     false},
    {"OntoATakenPlaceFromAPlaceIsJudgedThere",
     true,
     {70, 20},
     kFromPlace1,
     kSide,
     2,
     Landing::PlaceTaken,
     2,
     kFromPlace1,
     0,
     true},
    {"OffTheBoardSnapsToPlace1",
     true,
     {-20, -5},
     kFromDealArea,
     kSide,
     0,
     Landing::OnPlace,
     1,
     {3, 11},
     1,
     true},
    {"LooseBetweenColumns",
     true,
     {69, 30},
     kFromDealArea,
     kSide,
     0,
     Landing::Loose,
     0,
     {69, 30},
     1,
     true},
    {"LooseFromAPlace",
     true,
     {69, 30},
     kFromPlace1,
     kSide,
     0,
     Landing::Loose,
     0,
     {69, 30},
     0,
     true},
    {"LooseOnTheHebrewLimitIsNotJudged",
     true,
     {69, 520},
     kFromDealArea,
     kSide,
     0,
     Landing::Loose,
     0,
     {69, 520},
     1,
     false},
    {"BelowTheHebrewLimit",
     true,
     {69, 521},
     kFromDealArea,
     kSide,
     0,
     Landing::OffLimits,
     0,
     kFromDealArea,
     0,
     false},
    {"BelowTheLimitFromAPlaceStaysOnIt",
     true,
     {69, 521},
     kFromPlace1,
     kSide,
     0,
     Landing::OffLimits,
     0,
     kFromPlace1,
     0,
     true},
    {"BelowTheGreekLimit",
     false,
     {69, 362},
     kFromDealArea,
     kSide,
     0,
     Landing::OffLimits,
     0,
     kFromDealArea,
     0,
     false},
    {"GreekRow11",
     false,
     {10, 400},
     kFromDealArea,
     kSide,
     0,
     Landing::OffLimits,
     0,
     kFromDealArea,
     0,
     false},
    {"GreekRow10LiesLoose",
     false,
     {10, 350},
     kFromDealArea,
     kSide,
     0,
     Landing::Loose,
     0,
     {10, 350},
     1,
     true},
    {"GreekPlace66",
     false,
     {267, 321},
     kFromDealArea,
     kSide,
     0,
     Landing::OnPlace,
     66,
     {267, 321},
     1,
     true},
    {"DealAreaInColumnsGoesBackToItsSpot",
     false,
     {500, 100},
     kFromPlace1,
     kSide,
     0,
     Landing::DealArea,
     0,
     kDealt,
     -1,
     false},
    {"DealAreaOnAHeapStaysWhereItFell",
     false,
     {600, 100},
     kFromPlace1,
     kHeap,
     0,
     Landing::DealArea,
     0,
     {600, 100},
     -1,
     false},
    {"DealAreaToDealAreaCountsNothing",
     false,
     {600, 100},
     kFromDealArea,
     kHeap,
     0,
     Landing::DealArea,
     0,
     {600, 100},
     0,
     false},
    // The deal area begins left of where the check stops judging.
    {"TheDealAreasLeftEdgeIsJudged",
     false,
     {370, 100},
     kFromDealArea,
     kHeap,
     0,
     Landing::DealArea,
     0,
     {370, 100},
     0,
     true},
};

// The first field becomes the test name, so it has to be unique and made of letters, digits or
// underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Rules, DropRules, ::testing::ValuesIn(kLandings),
                         [](const auto& info) { return std::string(info.param.what); });

// A book card fits one place only, a writer card any place of the same writer. Card 5 as a writer
// is right on place 4 but wrong on 6, and card 43 is right on 66 as a writer though wrong as a
// book. Place 0 means no place and is wrong even for a writer.
TEST(DropRules, ABookLiesRightOnItsOwnPlaceAWriterOnItsGroup) {
    struct Case {
        int book, place;
        CardKind game;
        bool right;
    };
    for (const Case& c :
         {Case{5, 5, CardKind::Book, true}, Case{5, 4, CardKind::Book, false},
          Case{5, 4, CardKind::Writer, true}, Case{5, 6, CardKind::Writer, false},
          Case{43, 66, CardKind::Writer, true}, Case{43, 66, CardKind::Book, false},
          Case{40, 41, CardKind::Writer, false}, Case{40, 0, CardKind::Writer, false}})
        EXPECT_EQ(board::liesRight(c.book, c.place, c.game), c.right)
            << c.book << " on " << c.place;
}

// Starts from a faultless Greek board, where both counts are 0, and then disturbs place and
// position separately to show which of them each kind of card is judged by.
TEST(DropRules, AtTheEndBookCardsCountByWhereTheyLieWriterCardsByTheirPlace) {
    PerBook<CardState> cards{};
    for (int n = 40; n <= 66; ++n) {
        const board::Cell home = board::cellOfPlace(n);
        // Position and place are set to agree here. Cards 1 to 39 keep their default state and add
        // no errors to the Greek count.
        cards[static_cast<std::size_t>(n)] = {.left = board::kGrid.columnLeft[home.column],
                                              .top = board::kGrid.rowTop[home.row],
                                              .place = n};
    }
    EXPECT_EQ(board::errorsAtEnd(board::kGreek, cards, CardKind::Book), 0);
    EXPECT_EQ(board::errorsAtEnd(board::kGreek, cards, CardKind::Writer), 0);
    // Johannes' writer card on another place of Johannes, book 40 on 41's place.
    cards[43].place = 66;
    // Of the two changed places only this one counts, giving 1: place 66 has the same writer as
    // book 43, place 41 another one than book 40.
    cards[40].place = 41;
    EXPECT_EQ(board::errorsAtEnd(board::kGreek, cards, CardKind::Writer), 1);
    // A book card is judged by where it lies, whatever place it was given.
    EXPECT_EQ(board::errorsAtEnd(board::kGreek, cards, CardKind::Book), 0);
    // A single pixel off the corner already makes a book card an error. The place stays 45, so
    // only the position can cause the count of 1.
    cards[45].left += 1;
    EXPECT_EQ(board::errorsAtEnd(board::kGreek, cards, CardKind::Book), 1);
}

} // namespace
} // namespace mavu
