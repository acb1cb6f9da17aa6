#include "catalogue/model/notestext.h"

#include "catalogue/model/catalogue.h"

namespace mavu {
namespace {

constexpr std::array<std::string_view, kNotesLines + 1> kNotes = {
    "",
    /*  1 */ " Dieses Programm wird kostenlos weitergegeben. Es wird",
    /*  2 */ " keine Haftung übernommen für Schäden durch den",
    /*  3 */ " Gebrauch dieses Programmes.",
    /*  4 */ " ",
    /*  5 */ " ",
    /*  6 */ " ",
    /*  7 */ " ",
    /*  8 */ "    Worum handelt es sich?",
    /*  9 */ " ",
    /* 10 */ " Mavu ist ein kleines Übungsprogramm. Mit ihm lernst du",
    /* 11 */ " die Reihenfolge der 66 Bücher der Bibel und ihre Namen,",
    /* 12 */ " dazu den Schreiber jedes Buches. Es ist für alle gedacht,",
    /* 13 */ " die oft mit der Bibel arbeiten und eine Stelle schnell finden",
    /* 14 */ " möchten.",
    /* 15 */ " ",
    /* 16 */ "    Warum?",
    /* 17 */ " ",
    /* 18 */ " Die Bibel ist eine Sammlung von 66 inspirierten Schriften,",
    /* 19 */ " die von 1.Moses (Genesis) bis zur Offenbarung reicht. Sie",
    /* 20 */ " entstand in gut 1500 Jahren durch etwa 40 Schreiber.",
    /* 21 */ " Damit man sich in ihr zurechtfindet, ist sie in Bücher,",
    /* 22 */ " Kapitel und Verse eingeteilt: \"Johannes 3:16\" bedeutet das",
    /* 23 */ " Buch Johannes, Kapitel 3, Vers 16.",
    /* 24 */ " ",
    /* 25 */ " Wer die Reihenfolge der Bücher kennt, schlägt das Buch",
    /* 26 */ " ohne Umweg auf und findet den Text in wenigen",
    /* 27 */ " Sekunden. Das hilft beim eigenen Lesen wie beim",
    /* 28 */ " gemeinsamen Betrachten, wenn alle dieselbe Stelle rasch",
    /* 29 */ " aufschlagen sollen. Wer die Schreiber kennt, weiß, von",
    /* 30 */ " wem ein Buch stammt.",
    /* 31 */ " ",
    /* 32 */ " ",
    /* 33 */ "    Was kannst du erreichen?",
    /* 34 */ " ",
    /* 35 */ " Wenn du die Reihenfolge noch nicht kennst, beginne mit",
    /* 36 */ " der Taste \"Hilfe / Lernen\". Sie zeigt die Liste aller Bücher.",
    /* 37 */ " Dort blätterst du mit den Pfeilen, oder du lässt die Liste",
    /* 38 */ " mit \"Reihenfolge ablaufen\" Buch für Buch durchlaufen.",
    /* 39 */ " Kennst du die Bücher schon etwas, dann drücke gleich",
    /* 40 */ " \"Start Bücher\". Die Karten erscheinen auf der rechten",
    /* 41 */ " Seite. Ziehe jede Karte mit gedrückter Maustaste links an",
    /* 42 */ " ihren Platz. Die Zahl auf dem Platz ist die Nummer des",
    /* 43 */ " Buches in der Bibel. Mit \"Start Schreiber\" legst du ebenso",
    /* 44 */ " die Namen der Schreiber zu ihren Büchern. Ist \"Sofort",
    /* 45 */ " prüfen\" gewählt, zeigt die Farbe des Anzeigefeldes sofort,",
    /* 46 */ " ob eine Karte richtig liegt: grün ist richtig, rot ist falsch.",
    /* 47 */ " Ein falscher Platz zählt als Fehler. Die Zahl der gelegten",
    /* 48 */ " Karten und der Fehler wird angezeigt. Bei \"Start Bücher\"",
    /* 49 */ " blinkt dann eine falsch gelegte Karte; du kannst sie auf die",
    /* 50 */ " rechte Seite zurücklegen und neu versuchen.",
    /* 51 */ " Mit \"Am Ende Prüfen\" wird erst geprüft, wenn alle Karten",
    /* 52 */ " liegen. Am Ende bekommst du eine Bewertung nach Zeit,",
    /* 53 */ " Fehlern und Hilfen. Ein Tipp: Achte auf die Nummern der",
    /* 54 */ " Bücher. Sprich leise die Namen der Nachbarbücher mit,",
    /* 55 */ " während du eine Karte legst. So prägt sich die Reihenfolge",
    /* 56 */ " am besten ein. Danach kannst du auf der Seite \"Übungen\"",
    /* 57 */ " üben: In einer Reihe von fünf Büchern fehlt das mittlere,",
    /* 58 */ " du wählst es aus sieben aus. Ein Ziel für Könner sind etwa",
    /* 59 */ " vier Sekunden je Buch.",
    /* 60 */ " ",
    /* 61 */ " Die fünf Bücher des Moses tragen in diesem Programm",
    /* 62 */ " ihre internationalen Namen:",
    /* 63 */ " ",
    /* 64 */ " 1.Moses = Genesis",
    /* 65 */ " 2.Moses = Exodus",
    /* 66 */ " 3.Moses = Levitikus",
    /* 67 */ " 4.Moses = Numeri",
    /* 68 */ " 5.Moses = Deuteronomium",
    /* 69 */ " ",
    /* 70 */ " Besonderheiten:",
    /* 71 */ " Übersetzungen, in denen die Bücher anders angeordnet",
    /* 72 */ " sind, werden hier nicht berücksichtigt. Es gilt die",
    /* 73 */ " Reihenfolge, in der die meisten Bibeln die 66 Bücher",
    /* 74 */ " abdrucken. Nennt ein Buch seinen Schreiber nicht",
    /* 75 */ " ausdrücklich, weisen aber Anhaltspunkte auf ihn hin, steht",
    /* 76 */ " hinter seinem Namen ein *. So ist es bei Lukas für die",
    /* 77 */ " Apostelgeschichte und bei Paulus für den Brief an die",
    /* 78 */ " Hebräer. Ein ? steht, wo der Schreiber aus anderen",
    /* 79 */ " Schlussfolgerungen ermittelt wird, wie bei Moses für",
    /* 80 */ " Hiob. Genesis hat Moses aus älteren Urkunden und",
    /* 81 */ " Berichten zusammengestellt. Deshalb ist er nur im",
    /* 82 */ " weitesten Sinn ihr Schreiber; auch dafür steht bei Genesis",
    /* 83 */ " das *. Mehr dazu auf der Seite \"Informationen\" unter",
    /* 84 */ " \"Bibel\".",
    /* 85 */ " ",
    /* 86 */ " ",
    /* 87 */ " ",
};

// Also catches a table with too few entries: the array fills up with empty views, and an empty
// line fails the test. Too many entries do not compile at all.
constexpr bool wellFormed() {
    // Starts at 1 because entry 0 is empty by design and would fail.
    for (int i = 1; i <= kNotesLines; ++i) {
        // The test for empty has to come before front(), which is undefined on an empty view.
        const std::string_view line = kNotes[static_cast<std::size_t>(i)];
        if (line.empty() || line.front() != ' ' || characterCount(line) > kNotesLineCapacity)
            return false;
    }
    return true;
}
static_assert(wellFormed(), "a notes line is empty, lacks its leading blank or is too long");
static_assert(characterCount(kNotes[3]) + 1 + characterCount(kNotesCredit) <= kNotesLineCapacity,
              "line 3 with its credit is too long");
// These two replace table lines after wellFormed has run, so they are measured separately, at 51
// and 29 characters.
static_assert(characterCount(kNotesContact1) <= kNotesLineCapacity &&
              characterCount(kNotesContact2) <= kNotesLineCapacity);

} // namespace

const std::array<std::string_view, kNotesLines + 1> NotesText = kNotes;

// Builds a new list on each call; its strings are copies, so a caller may change them without
// touching the table.
std::vector<std::string> notesWindowLines() {
    std::vector<std::string> lines;
    lines.reserve(kNotesLines + 1);
    // Takes index 0, so that from here on an index into the list equals the line number.
    lines.emplace_back("  ");
    for (int i = 1; i <= kNotesLines; ++i)
        lines.emplace_back(NotesText[static_cast<std::size_t>(i)]);
    lines[3] += " ";
    lines[3] += kNotesCredit;
    lines[4] = std::string(kNotesContact1);
    lines[5] = std::string(kNotesContact2);
    return lines;
}

} // namespace mavu
