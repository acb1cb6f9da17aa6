/*
 * Checks the tables of book and writer names against the texts derived from them: card captions,
 * place hints and the lines of the notes window. Rules that hold for whole tables are tested in
 * loops over the book numbers, while exact wording is tested row by row through a parameterised
 * suite fed from one array. The last test ties both sides together, since the marks that end some
 * writer names have to be explained in the notes. Nothing here changes state, so the tests can run
 * in any order.
 */
#include "catalogue/model/catalogue.h"
#include "catalogue/model/notestext.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace mavu {
namespace {

TEST(Catalogue, SectionsSplitBetween39And40) {
    EXPECT_EQ(sectionOf(39), Section::Hebrew);
    EXPECT_EQ(sectionOf(40), Section::Greek);
    EXPECT_EQ(sectionOf(1), Section::Hebrew);
    EXPECT_EQ(sectionOf(66), Section::Greek);
}

// Number 0 still yields text, a "0" and a single space, so neither name is empty.
TEST(Catalogue, EntryZeroIsNoBook) {
    EXPECT_EQ(bookName(0), "0");
    EXPECT_EQ(writerName(0), " ");
}

TEST(Catalogue, EveryNameFitsItsCapacityCountingUmlautsOnce) {
    // Starts at 0, so the entry that is no book has to fit as well.
    for (int n = 0; n <= kBookCount; ++n) {
        EXPECT_LE(characterCount(bookName(n)), 16u) << n;
        EXPECT_LE(characterCount(writerName(n)), kWriterNameCapacity) << n;
    }
    // Equality pins the capacity to this 14-character name: raising the constant fails here, just
    // as a longer name fails in the loop above.
    EXPECT_EQ(characterCount("Salomo,Agur,L."), kWriterNameCapacity);
    EXPECT_EQ(characterCount("1.Thessalonicher"), 16u);
    // Each of these names holds one umlaut, which takes two bytes in UTF-8: "Römer" is 6 bytes but
    // 5 characters.
    for (const char* umlaut : {"1.Könige", "Sprüche", "Matthäus", "Römer", "Hebräer"})
        EXPECT_EQ(characterCount(umlaut), std::string(umlaut).size() - 1) << umlaut;
}

// Expected texts for one book number: the two table entries, then what its cards and its hint
// show. Book 5 is "Deuteronomium" in the table, "Deuteronom." on the card and "2.Gesetz" as hint.
struct Row {
    int book;
    const char* name;
    const char* writer;
    const char* bookCard;
    const char* writerCard;
    const char* hint;
};

// Every row where a card or a hint differs from the tables, and some that do not.
const Row kRows[] = {
    {1, "Genesis", "Moses*", "Genesis", "Moses*", "Genesis"},
    {2, "Exodos", "Moses", "Exodus", "Moses", "Exodus"},
    {5, "Deuteronomium", "Moses", "Deuteronom.", "Moses", "2.Gesetz"},
    {7, "Richter", "Samuel", "Richter", "Samuel*", "Richter"},
    {8, "Ruth", "Samuel", "Ruth", "Samuel*", "Ruth"},
    {9, "1.Samuel", "Samuel,Gad..", "1.Samuel", "Samuel,* Gad", "1.Samuel"},
    {10, "2.Samuel", "Gad,Nathan", "2.Samuel", "Gad, Nathan", "2.Samuel"},
    {11, "1.Könige", "Jeremia", "1.Könige", "Jeremia*", "1.Könige"},
    {12, "2.Könige", "Jeremia", "2.Könige", "Jeremia*", "2.Könige"},
    {13, "1.Chronika", "Esra*", "1.Chronika", "Esra*", "1.Chronika"},
    {18, "Hiob", "Moses?", "Hiob", "Moses?", "Hiob"},
    {20, "Sprüche", "Salomo,Agur,L.", "Sprüche", "Salomo, Agur", "Sprüche"},
    {24, "Jeremia", "Jeremia", "Jeremia", "Jeremia", "Jeremia"},
    {39, "Maleachi", "Maleachi", "Maleachi", "Maleachi", "Maleachi"},
    {40, "Matthäus", "Matthäus", "Matthäus", "Matthäus", "Matthäus"},
    {44, "Apostelgesch.", "Lukas*", "Apostelgesch.", "Lukas *", "Apostelgesch."},
    {52, "1.Thessalonicher", "Paulus", "1.Thessalon.", "Paulus", "1.Thessalonicher"},
    {53, "2.Thessalonicher", "Paulus", "2.Thessalon.", "Paulus", "2.Thessalonicher"},
    {58, "Hebräer", "Paulus*", "Hebräer", "Paulus *", "Hebräer"},
    {66, "Offenbarung", "Johannes", "Offenbarung", "Johannes", "Apokalypse"},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Row; without it a failure would print the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) {
    *os << "book " << row.book << " " << row.name;
}

class CatalogueRow : public ::testing::TestWithParam<Row> {};

TEST_P(CatalogueRow, TablesCardsAndHints) {
    const Row& row = GetParam();
    EXPECT_EQ(bookName(row.book), row.name);
    EXPECT_EQ(writerName(row.book), row.writer);
    EXPECT_EQ(bookCardText(row.book), row.bookCard);
    EXPECT_EQ(writerCardText(row.book), row.writerCard);
    EXPECT_EQ(placeHint(row.book), row.hint);
}

// The book number becomes the test name, such as "Book5". GoogleTest demands unique names within a
// suite, so a book may have only one row.
INSTANTIATE_TEST_SUITE_P(Rows, CatalogueRow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "Book" + std::to_string(info.param.book); });

TEST(Catalogue, NumberedBooksStartWithTheirDigit) {
    for (int n = 1; n <= kBookCount; ++n) {
        const std::string_view name = bookName(n);
        // The size check comes first because indexing a string_view is unchecked. A dot elsewhere,
        // as at the end of "Apostelgesch.", does not make a numbered book.
        if (name.size() > 1 && name[1] == '.') {
            EXPECT_TRUE(name[0] >= '1' && name[0] <= '3') << name;
        }
        EXPECT_EQ(name.find(' '), std::string_view::npos) << name;
    }
}

TEST(Catalogue, MarksStandWhereTheNotesExplainThem) {
    std::string evidence, inference;
    for (int n = 1; n <= kBookCount; ++n) {
        // Looks only at the end of the table's name. A star that appears only on the card, as for
        // book 7, is not collected.
        if (writerName(n).ends_with(kEvidenceMark))
            evidence += std::to_string(n) + " ";
        if (writerName(n).ends_with(kInferenceMark))
            inference += std::to_string(n) + " ";
    }
    // Comparing the joined numbers shows in a failure which book gained or lost a mark. The
    // trailing space comes from the loop, which adds one after every number.
    EXPECT_EQ(evidence, "1 13 14 44 58 ");
    EXPECT_EQ(inference, "18 ");
}

} // namespace
} // namespace mavu

namespace mavu {
namespace {

TEST(NotesText, LinesAsTheNotesWindowShowsThem) {
    const std::vector<std::string> lines = notesWindowLines();
    // Has to be an ASSERT: the checks below index up to 87 and would read past the end of a
    // shorter vector.
    ASSERT_EQ(lines.size(), 88u);
    EXPECT_EQ(lines[0], "  ");
    EXPECT_EQ(lines[1], std::string(NotesText[1]));
    EXPECT_EQ(lines[87], std::string(NotesText[87]));
    EXPECT_EQ(lines[3], std::string(NotesText[3]) + " " + std::string(kNotesCredit));
    // The same credit as in the status bar.
    EXPECT_TRUE(lines[3].ends_with(kPlaceAndYears));
    EXPECT_EQ(lines[4], kNotesContact1);
    EXPECT_EQ(lines[5], kNotesContact2);
    struct Quoted {
        int line;
        const char* text;
    };
    for (const Quoted& q : {Quoted{8, "    Worum handelt es sich?"}, Quoted{16, "    Warum?"},
                            Quoted{33, "    Was kannst du erreichen?"},
                            Quoted{64, " 1.Moses = Genesis"}, Quoted{65, " 2.Moses = Exodus"},
                            Quoted{66, " 3.Moses = Levitikus"}, Quoted{67, " 4.Moses = Numeri"},
                            Quoted{68, " 5.Moses = Deuteronomium"}, Quoted{70, " Besonderheiten:"}})
        EXPECT_EQ(lines[static_cast<std::size_t>(q.line)], q.text);
    // Blank lines hold one space rather than nothing, which also keeps the front() call below
    // defined.
    for (int blank : {6, 7, 9, 15, 17, 24, 31, 32, 34, 60, 63, 69, 85, 86, 87})
        EXPECT_EQ(lines[static_cast<std::size_t>(blank)], " ") << blank;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(characterCount(lines[i]), kNotesLineCapacity) << i;
        EXPECT_EQ(lines[i].front(), ' ') << i;
    }
    // The text explains the marks of the writer names.
    bool star = false, question = false;
    // These lines lie between the heading at 70 and the blank lines from 85 on. The two marks may
    // stand in different lines, so each flag keeps what earlier rounds found.
    for (int i = 71; i <= 84; ++i) {
        star = star || NotesText[static_cast<std::size_t>(i)].find('*') != std::string_view::npos;
        question =
            question || NotesText[static_cast<std::size_t>(i)].find('?') != std::string_view::npos;
    }
    EXPECT_TRUE(star && question);
}

} // namespace
} // namespace mavu
