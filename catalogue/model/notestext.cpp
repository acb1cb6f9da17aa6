#include "catalogue/model/notestext.h"

#include "catalogue/model/catalogue.h"

namespace mavu {
namespace {

constexpr std::array<std::string_view, kNotesLines + 1> kNotes = {
    "",
    /*  1 */ " Dieses Programm wird kostenlos weitergegeben. Es wird keine",
    /*  2 */ " Haftung übernommen für Schäden, die entstehen könnten durch",
    /*  3 */ " den Gebrauch oder die Anwendung dieses Programmes.",
    /*  4 */ " ",
    /*  5 */ " ",
    /*  6 */ " ",
    /*  7 */ " ",
    /*  8 */ "    Worum handelt es sich?",
    /*  9 */ " ",
    /* 10 */ " Mavu ist ein kleines Übungsprogramm. Mit ihm lernst du die",
    /* 11 */ " Reihenfolge der 66 Bücher der Bibel und ihre Namen, dazu den",
    /* 12 */ " Schreiber jedes Buches. Es ist für alle gedacht, die oft mit",
    /* 13 */ " der Bibel arbeiten und eine Stelle schnell finden möchten,",
    /* 14 */ " ohne lange im Inhaltsverzeichnis zu suchen.",
    /* 15 */ " ",
    /* 16 */ "    Warum?",
    /* 17 */ " ",
    /* 18 */ " Die Bibel ist eine Sammlung von 66 inspirierten Schriften,",
    /* 19 */ " die von 1.Mose (Genesis) bis zur Offenbarung reicht. Sie",
    /* 20 */ " wurde über rund 1600 Jahre von etwa 40 Männern geschrieben.",
    /* 21 */ " Damit man sich in ihr zurechtfindet, ist sie in Bücher,",
    /* 22 */ " Kapitel und Verse eingeteilt: \"Johannes 3:16\" bedeutet das",
    /* 23 */ " Buch Johannes, Kapitel 3, Vers 16.",
    /* 24 */ " ",
    /* 25 */ " Wer die Reihenfolge der Bücher kennt, schlägt das Buch ohne",
    /* 26 */ " Umweg auf und findet den Text in wenigen Sekunden. Das hilft",
    /* 27 */ " beim eigenen Lesen ebenso wie beim gemeinsamen Betrachten,",
    /* 28 */ " wenn alle dieselbe Stelle rasch aufschlagen sollen. Und wer",
    /* 29 */ " die Schreiber kennt, versteht besser, wann und von wem ein",
    /* 30 */ " Buch geschrieben wurde.",
    /* 31 */ " ",
    /* 32 */ " ",
    /* 33 */ "    Was kannst du erreichen?",
    /* 34 */ " ",
    /* 35 */ " Wenn du die Reihenfolge noch nicht kennst, beginne mit der",
    /* 36 */ " Taste \"Hilfe / Lernen\". Sie zeigt die Liste aller Bücher.",
    /* 37 */ " Dort kannst du mit den Pfeilen blättern oder die Liste mit",
    /* 38 */ " \"Reihenfolge ablaufen\" Buch für Buch durchlaufen lassen.",
    /* 39 */ " Kennst du die Bücher schon etwas, dann drücke gleich",
    /* 40 */ " \"Start Bücher\". Die Karten erscheinen auf der rechten Seite.",
    /* 41 */ " Ziehe jede Karte mit gedrückter Maustaste auf der linken",
    /* 42 */ " Seite an ihren Platz. Die Zahl auf dem Platz ist die Nummer",
    /* 43 */ " des Buches in der Bibel. Mit \"Start Schreiber\" legst du auf",
    /* 44 */ " dieselbe Weise die Namen der Schreiber zu ihren Büchern.",
    /* 45 */ " Ist \"Sofort prüfen\" gewählt, siehst du an der Farbe des",
    /* 46 */ " Anzeigefeldes sofort, ob eine Karte richtig liegt: grün ist",
    /* 47 */ " richtig, rot ist falsch. Ein falscher Platz zählt als Fehler.",
    /* 48 */ " Die Zahl der gelegten Karten und der Fehler wird angezeigt.",
    /* 49 */ " Eine falsch gelegte Karte blinkt; du kannst sie wieder auf",
    /* 50 */ " die rechte Seite zurücklegen und neu versuchen. Mit",
    /* 51 */ " \"Am Ende Prüfen\" wird erst geprüft, wenn alle Karten liegen.",
    /* 52 */ " Am Ende bekommst du eine Bewertung. Sie hängt von der Zeit,",
    /* 53 */ " den Fehlern und den Hilfen ab. Ein Tipp: Achte auf die",
    /* 54 */ " Nummern der Bücher. Sprich leise die Namen der Nachbarbücher",
    /* 55 */ " mit, während du eine Karte legst. So prägt sich die",
    /* 56 */ " Reihenfolge am besten ein. Wer mag, übt danach auf der Seite",
    /* 57 */ " \"Übungen\": Dort fehlt in einer Reihe von fünf Büchern das",
    /* 58 */ " mittlere, und du wählst es aus sieben Büchern aus. Ein Ziel",
    /* 59 */ " für Könner sind etwa vier Sekunden je Buch.",
    /* 60 */ " ",
    /* 61 */ " Die fünf Bücher Mose tragen in diesem Programm ihre",
    /* 62 */ " internationalen Namen:",
    /* 63 */ " ",
    /* 64 */ " 1.Moses = Genesis",
    /* 65 */ " 2.Moses = Exodus",
    /* 66 */ " 3.Moses = Levitikus",
    /* 67 */ " 4.Moses = Numeri",
    /* 68 */ " 5.Moses = Deuteronomium",
    /* 69 */ " ",
    /* 70 */ " Besonderheiten:",
    /* 71 */ " Übersetzungen, in denen die Bücher anders angeordnet sind,",
    /* 72 */ " werden hier nicht berücksichtigt. Es gilt die Reihenfolge,",
    /* 73 */ " in der die meisten Bibeln die 66 Bücher abdrucken.",
    /* 74 */ " Nennt ein Buch seinen Schreiber nicht ausdrücklich, weisen",
    /* 75 */ " aber Anhaltspunkte auf ihn hin, steht hinter seinem Namen",
    /* 76 */ " ein *. So ist es bei Lukas für die Apostelgeschichte und bei",
    /* 77 */ " Paulus für den Brief an die Hebräer. Ein ? steht dort, wo",
    /* 78 */ " der Schreiber aus anderen Schlussfolgerungen ermittelt wird,",
    /* 79 */ " wie bei Moses für das Buch Hiob.",
    /* 80 */ " Das Buch Genesis hat Moses aus älteren Urkunden und",
    /* 81 */ " Berichten zusammengestellt, die ihm vorlagen. Deshalb ist er",
    /* 82 */ " nur im weitesten Sinn ihr Schreiber; auch dafür steht bei",
    /* 83 */ " Genesis das *. Mehr dazu findest du auf der Seite",
    /* 84 */ " \"Informationen\" unter \"Bibel\".",
    /* 85 */ " ",
    /* 86 */ " ",
    /* 87 */ " ",
};

constexpr bool wellFormed() {
    for (int i = 1; i <= kNotesLines; ++i) {
        const std::string_view line = kNotes[static_cast<std::size_t>(i)];
        if (line.empty() || line.front() != ' ' || characterCount(line) > kNotesLineCapacity)
            return false;
    }
    return true;
}
static_assert(wellFormed(), "a notes line is empty, lacks its leading blank or is too long");
static_assert(characterCount(kNotes[3]) + 1 + characterCount(kNotesCredit) <= kNotesLineCapacity,
              "line 3 with its credit is too long");
static_assert(characterCount(kNotesContact1) <= kNotesLineCapacity &&
              characterCount(kNotesContact2) <= kNotesLineCapacity);

} // namespace

const std::array<std::string_view, kNotesLines + 1> NotesText = kNotes;

std::vector<std::string> notesWindowLines() {
    std::vector<std::string> lines;
    lines.reserve(kNotesLines + 1);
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
