/*
 * Looks up texts by book number: a book's name and writer, and the slightly different wording that
 * cards and place labels show. The full tables are indexed directly by the number, and entry 0
 * answers for a number out of range. The card and hint lookups first search a short list of
 * exceptions and fall back on the full table. Name lengths are checked while compiling. The
 * returned views point at string literals, so they stay valid for the whole run.
 */
#include "catalogue/model/catalogue.h"

namespace mavu {
namespace {

// The position is the book number. A name left out would shift the later ones down by one and
// leave an empty view at the end, which allWithin would accept.
constexpr PerBook<std::string_view> kBookNames = {
    "0",
    "Genesis",
    "Exodos",
    "Levitikus",
    "Numeri",
    "Deuteronomium",
    "Josua",
    "Richter",
    "Ruth",
    "1.Samuel",
    "2.Samuel",
    "1.Könige",
    "2.Könige",
    "1.Chronika",
    "2.Chronika",
    "Esra",
    "Nehemia",
    "Esther",
    "Hiob",
    "Psalmen",
    "Sprüche",
    "Prediger",
    "Hohelied",
    "Jesaja",
    "Jeremia",
    "Klagelieder",
    "Hesekiel",
    "Daniel",
    "Hosea",
    "Joel",
    "Amos",
    "Obadja",
    "Jona",
    "Micha",
    "Nahum",
    "Habakuk",
    "Zephanja",
    "Haggai",
    "Sacharja",
    "Maleachi",
    "Matthäus",
    "Markus",
    "Lukas",
    "Johannes",
    "Apostelgesch.",
    "Römer",
    "1.Korinther",
    "2.Korinther",
    "Galater",
    "Epheser",
    "Philipper",
    "Kolosser",
    "1.Thessalonicher",
    "2.Thessalonicher",
    "1.Timotheus",
    "2.Timotheus",
    "Titus",
    "Philemon",
    "Hebräer",
    "Jakobus",
    "1.Petrus",
    "2.Petrus",
    "1.Johannes",
    "2.Johannes",
    "3.Johannes",
    "Judas",
    "Offenbarung",
};

constexpr PerBook<std::string_view> kWriterNames = {
    " ",        "Moses*",     "Moses",          "Moses",        "Moses",      "Moses",
    "Josua",    "Samuel",     "Samuel",         "Samuel,Gad..", "Gad,Nathan", "Jeremia",
    "Jeremia",  "Esra*",      "Esra*",          "Esra",         "Nehemia",    "Mordechai",
    "Moses?",   "David u.a.", "Salomo,Agur,L.", "Salomo",       "Salomo",     "Jesaja",
    "Jeremia",  "Jeremia",    "Hesekiel",       "Daniel",       "Hosea",      "Joel",
    "Amos",     "Obadja",     "Jona",           "Micha",        "Nahum",      "Habakuk",
    "Zephanja", "Haggai",     "Sacharja",       "Maleachi",     "Matthäus",   "Markus",
    "Lukas",    "Johannes",   "Lukas*",         "Paulus",       "Paulus",     "Paulus",
    "Paulus",   "Paulus",     "Paulus",         "Paulus",       "Paulus",     "Paulus",
    "Paulus",   "Paulus",     "Paulus",         "Paulus",       "Paulus*",    "Jakobus",
    "Petrus",   "Petrus",     "Johannes",       "Johannes",     "Johannes",   "Judas",
    "Johannes",
};

template <std::size_t N>
constexpr bool allWithin(const std::array<std::string_view, N>& table, std::size_t capacity) {
    // Characters are counted, not bytes: "1.Könige" counts as 8 although it takes 9 bytes in
    // UTF-8.
    for (std::string_view s : table)
        if (characterCount(s) > capacity)
            return false;
    return true;
}
static_assert(allWithin(kBookNames, kBookNameCapacity), "a book name exceeds its capacity");
static_assert(allWithin(kWriterNames, kWriterNameCapacity), "a writer name exceeds its capacity");
// With the check above, this makes 14 exact: no writer name is longer, and this one fills the
// capacity.
static_assert(characterCount("Salomo,Agur,L.") == kWriterNameCapacity);

struct Exception {
    int book;
    std::string_view text;
};

// Where the card pictures and the place hints differ from the tables.
constexpr Exception kBookCardTexts[] = {
    {2, "Exodus"}, {5, "Deuteronom."}, {52, "1.Thessalon."}, {53, "2.Thessalon."}};
constexpr Exception kWriterCardTexts[] = {
    {7, "Samuel*"},       {8, "Samuel*"},   {9, "Samuel,* Gad"},
    {10, "Gad, Nathan"},  {11, "Jeremia*"}, {12, "Jeremia*"},
    {20, "Salomo, Agur"}, {44, "Lukas *"},  {58, "Paulus *"}};
constexpr Exception kPlaceHints[] = {{2, "Exodus"}, {5, "2.Gesetz"}, {66, "Apokalypse"}};

template <std::size_t N>
std::string_view lookup(const Exception (&exceptions)[N], int book, std::string_view fallback) {
    // The first match wins. writerCardText(9) finds "Samuel,* Gad"; writerCardText(6) finds no
    // entry and gets the fallback "Josua".
    for (const Exception& e : exceptions)
        if (e.book == book)
            return e.text;
    return fallback;
}

// Accepts 0 too, the tables' placeholder entry, and keeps a negative or too large number from
// indexing outside the array.
bool isBook(int book) {
    return book >= 0 && book <= kBookCount;
}

} // namespace

// The extern declarations in the header give these two external linkage; the constexpr tables stay
// private here, where static_assert can read them.
const PerBook<std::string_view> BookNames = kBookNames;
const PerBook<std::string_view> WriterNames = kWriterNames;

std::string_view bookName(int book) {
    return isBook(book) ? kBookNames[book] : kBookNames[0];
}
std::string_view writerName(int book) {
    return isBook(book) ? kWriterNames[book] : kWriterNames[0];
}

std::string_view bookCardText(int book) {
    return lookup(kBookCardTexts, book, bookName(book));
}
std::string_view writerCardText(int book) {
    return lookup(kWriterCardTexts, book, writerName(book));
}
std::string_view placeHint(int book) {
    return lookup(kPlaceHints, book, bookName(book));
}

} // namespace mavu
