// The book catalogue: the 66 books in canonical order, their names and writers,
// and the texts drawn on the cards and shown by the place labels. Read-only.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mavu {

inline constexpr int kBookCount = 66;
inline constexpr int kLastHebrewBook = 39;
inline constexpr int kFirstGreekBook = 40;

// One T for each book, or each place, by its number 1 to 66; entry 0 is unused, so
// that a book's number indexes it as it stands.
template <class T> using PerBook = std::array<T, kBookCount + 1>;

// Capacities of the name tables, in characters (an umlaut is one character).
inline constexpr std::size_t kBookNameCapacity = 17;
inline constexpr std::size_t kWriterNameCapacity = 14;

// Writer marks: the evidence mark (the book does not name its writer, but the
// evidence points to him) and the inference mark (inferred from other conclusions).
inline constexpr char kEvidenceMark = '*';
inline constexpr char kInferenceMark = '?';

// Characters of a UTF-8 text: every byte that is not a continuation byte.
constexpr std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The two sections of the books, each played on a board of its own (the board's
// data: board/model/geometry.h).
enum class Section { Hebrew, Greek };

// Entry 0 of both tables is no book: "0" and a blank.
extern const PerBook<std::string_view> BookNames;
extern const PerBook<std::string_view> WriterNames;

// The lookups take 0..66 and never fail.
std::string_view bookName(int book);
std::string_view writerName(int book);

// Book 1..66 only.
constexpr Section sectionOf(int book) {
    return book <= kLastHebrewBook ? Section::Hebrew : Section::Greek;
}

// The text drawn on a card. On writer cards every evidence mark is drawn raised.
std::string_view bookCardText(int book);
std::string_view writerCardText(int book);
// The tooltip of the place label of a book.
std::string_view placeHint(int book);
// The one writer card with a tooltip of its own.
inline constexpr int kWriterCardWithHint = 58;
inline constexpr std::string_view kWriterCardHint =
    "Es spricht alles dafür, dass Paulus der Schreiber war.";

} // namespace mavu
