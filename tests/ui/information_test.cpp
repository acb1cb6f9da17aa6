// The information tab, offscreen: the reading page strip, the four texts as laid
// out, their tables in line with the headings above them, and the choice of a page.
#include "app/view/programhost.h"
#include "catalogue/model/catalogue.h"
#include "tests/ui/programtest.h"

#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using mavu::test::Placement;
using mavu::ui::ProgramHost;

namespace {

// The lines that a text field breaks into more than one row at its own width and
// in its own font, each as "line: text" counted from 0.
QStringList wrappedLines(QPlainTextEdit* text) {
    QStringList wrapped;
    for (QTextBlock b = text->document()->firstBlock(); b.isValid(); b = b.next()) {
        text->document()->documentLayout()->blockBoundingRect(b); // lays the line out
        if (b.layout()->lineCount() != 1)
            wrapped.append(QStringLiteral("%1: %2").arg(b.blockNumber()).arg(b.text()));
    }
    return wrapped;
}

// The book that a reading text means by a name, 0 for none: the catalogue's name,
// the name on its card, or the full name of an abbreviated one ("Apostelgesch.").
int bookNamed(const QString& name) {
    for (int n = 1; n <= mavu::kBookCount; ++n) {
        const QString table = QString::fromUtf8(mavu::bookName(n));
        if (name == table || name == QString::fromUtf8(mavu::bookCardText(n)) ||
            (table.endsWith(QLatin1Char('.')) && name.startsWith(table.chopped(1))))
            return n;
    }
    return 0;
}

// The writer mark that ends a writer's name or a book's entry, if any.
QString markOf(const QString& entry) {
    return entry.endsWith(QLatin1Char(mavu::kEvidenceMark)) ||
                   entry.endsWith(QLatin1Char(mavu::kInferenceMark))
               ? entry.right(1)
               : QString();
}

// The catalogue's writer of a book: the first name of it, and its mark.
QString firstWriter(int book) {
    return QString::fromUtf8(mavu::writerName(book))
        .split(QRegularExpression(QStringLiteral("[,. *?]")))[0];
}
QString writerMark(int book) {
    return markOf(QString::fromUtf8(mavu::writerName(book)));
}

} // namespace

class InformationTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void pageStrip();
    void readingTexts_data();
    void readingTexts();
    void notesLinesFitTheirField();
    void genealogyLinesUpUnderItsHeading();
    void writersLineUpUnderTheirHeading();
    void writersAgreeWithTheCatalogue();
    void choosingAPageBringsItsTextForward();
    void aChoiceFromABoardChangesNothing();
    void arrowKeysTurnThePageAndItsTextIsReadLineByLine();
    void theNotesAreReadLineByLine();

private:
    // The reading panel lying in front of the other three.
    QString frontPanel();
    // Where each column of the rows that `row` matches begins, against where its
    // caption begins in `heading`: every cell starts under its caption.
    void checkColumns(const QString& memo, const QString& heading, const QStringList& captions,
                      const QRegularExpression& row, int rows);
};

void InformationTest::geometry_data() {
    static const Placement rows[] = {
        {"PageControl2", "TabSheet4", {-4, -3, 865, 77}},
        {"Label103", "TabSheet3", {268, 6, 0, 0}},
        {"Label101", "TabSheet5", {180, 6, 0, 0}},
        {"Label104", "TabSheet6", {224, 6, 0, 0}},
        {"Panel_Bibelstruktur", "TabSheet4", {1, 74, 857, 495}},
        {"Panel_Schreiber", "TabSheet4", {1, 74, 857, 503}},
        {"Panel_Inspiration", "TabSheet4", {1, 74, 857, 495}},
        {"Panel_Info4", "TabSheet4", {1, 74, 857, 471}},
        {"Memo_Bibel", "Panel_Bibelstruktur", {7, 35, 845, 425}},
        {"Memo_Schreiber", "Panel_Schreiber", {7, 35, 845, 425}},
        {"Memo_Inspiration", "Panel_Inspiration", {7, 35, 845, 425}},
        {"Memo_Info4", "Panel_Info4", {7, 35, 845, 425}},
        {"Label105", "Panel_Schreiber", {28, 11, 0, 0}},
        {"Label1", "Panel_Info4", {76, 8, 0, 0}},
    };
    mavu::test::placementRows(rows);
}

void InformationTest::geometry() {
    mavu::test::checkPlacement(&m_host->mainWindow());
}

void InformationTest::pageStrip() {
    m_host->mainWindow().pages()->setCurrentIndex(2);
    auto* strip = widget<QTabWidget>(QStringLiteral("PageControl2"));
    QCOMPARE(strip->tabPosition(), QTabWidget::South);
    QCOMPARE(strip->currentIndex(), 0);
    const QStringList captions = {"Bibel", "Schreiber", "Inspiration", "Genealogie Jesu"};
    const QStringList pages = {"TabSheet3", "TabSheet5", "TabSheet6", "TabSheet7"};
    QCOMPARE(strip->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(strip->tabText(i), captions[i]);
        QCOMPARE(strip->widget(i)->objectName(), pages[i]);
        QCOMPARE(strip->tabBar()->tabRect(i).width(), 200);
    }
    // The tabs lie along the strip's bottom edge, inside it.
    const QRect tabs = strip->tabBar()->geometry();
    QVERIFY(tabs.bottom() < strip->height());
    QVERIFY(tabs.top() > strip->height() / 2);
    QCOMPARE(widget<QLabel>(QStringLiteral("Label103"))->text(),
             QStringLiteral("Die Bibel und ihre Übersetzungen"));
    for (const char* title : {"Label103", "Label101", "Label104"}) {
        const QFont f = widget<QLabel>(QString::fromLatin1(title))->font();
        QVERIFY(f.bold() && f.underline() && f.pixelSize() == 16);
    }
    QVERIFY(strip->widget(3)->findChildren<QLabel*>().isEmpty()); // the genealogy has no title
    // Before any choice, the information tab shows the Bible text.
    QCOMPARE(frontPanel(), QStringLiteral("Panel_Bibelstruktur"));
}

void InformationTest::readingTexts_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("Bibel") << "Memo_Bibel" << 211 << "Die Bibel";
    QTest::newRow("Schreiber") << "Memo_Schreiber" << 135 << QString();
    QTest::newRow("Inspiration") << "Memo_Inspiration" << 19 << "WIE DIE BIBEL GESCHRIEBEN WURDE";
    QTest::newRow("Genealogie") << "Memo_Info4" << 122 << "Die biblische Genealogie Jesu Christi";
}

void InformationTest::readingTexts() {
    QFETCH(QString, memo);
    QFETCH(int, lines);
    QFETCH(QString, firstLine);
    m_host->mainWindow().pages()->setCurrentIndex(2);
    auto* text = widget<QPlainTextEdit>(memo);
    QCOMPARE(text->blockCount(), lines);
    // Read as UTF-8 throughout: no byte of it was lost on the way.
    QVERIFY(!text->toPlainText().contains(QChar::ReplacementCharacter));
    if (!firstLine.isEmpty())
        QCOMPARE(text->document()->firstBlock().text(), firstLine);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QFontInfo font(text->font());
    QVERIFY2(font.fixedPitch(), qPrintable(font.family()));
    QVERIFY(font.bold());
    QCOMPARE(font.pixelSize(), 15);
    QCOMPARE(text->palette().color(QPalette::Base), mavu::ui::kCream);
    // Every line fits the field: no line is broken in two, which would tear the tables.
    const QStringList wrapped = wrappedLines(text);
    QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QLatin1Char('\n'))));
}

void InformationTest::notesLinesFitTheirField() {
    QDialog* notes = m_host->notes();
    notes->show(); // laid out at the field's real width
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    auto* text = mavu::test::control<QPlainTextEdit>(notes, QStringLiteral("Memo2"));
    QCOMPARE(QFontInfo(text->font()).pixelSize(), 15);
    QCOMPARE(text->blockCount(), 88);
    // The credit stands whole at the end of line 3, as in the status bar.
    const QString credit = widget<QLabel>(QStringLiteral("StatusBar1.1"))->text();
    QVERIFY(!credit.trimmed().isEmpty());
    QVERIFY2(
        text->document()->findBlockByNumber(3).text().endsWith(QLatin1Char(' ') + credit.trimmed()),
        qPrintable(credit));
    const QStringList wrapped = wrappedLines(text);
    notes->hide();
    QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QLatin1Char('\n'))));
}

void InformationTest::checkColumns(const QString& memoName, const QString& headingName,
                                   const QStringList& captions, const QRegularExpression& row,
                                   int rows) {
    auto* memo = widget<QPlainTextEdit>(memoName);
    auto* heading = widget<QLabel>(headingName);
    QCOMPARE(heading->parentWidget(), memo->parentWidget());
    const QFontMetrics headingMetrics(heading->font());
    const int charWidth = QFontMetrics(memo->font()).horizontalAdvance(QLatin1Char('M'));
    QList<int> starts; // where each caption begins, in the panel
    int at = 0;
    for (const QString& caption : captions) {
        at = heading->text().indexOf(caption, at);
        QVERIFY2(at >= 0, qPrintable(caption));
        starts.append(heading->x() + heading->contentsRect().x() +
                      headingMetrics.horizontalAdvance(heading->text().left(at)));
        at += int(caption.size());
    }
    int found = 0;
    for (QTextBlock b = memo->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (!row.match(b.text()).hasMatch())
            continue;
        ++found;
        const QString line = b.text();
        // Where each character of the row is drawn, in the panel.
        QList<int> xs;
        for (int i = 0; i < line.size(); ++i) {
            QTextCursor c(b);
            c.setPosition(b.position() + i);
            xs.append(
                memo->viewport()->mapTo(memo->parentWidget(), memo->cursorRect(c).topLeft()).x() +
                1);
        }
        for (int column = 0; column < starts.size(); ++column) {
            const int from = starts[column] - 3;
            const int to = column + 1 < starts.size() ? starts[column + 1] - 3 : INT_MAX;
            const QString where = QStringLiteral("line %1, column %2 (caption at %3): %4")
                                      .arg(b.blockNumber() + 1)
                                      .arg(column)
                                      .arg(starts[column])
                                      .arg(line);
            for (int i = 0; i < line.size(); ++i) {
                if (xs[i] < from || xs[i] >= to || line[i].isSpace())
                    continue;
                // The column's text begins under its caption, and nothing runs into
                // it from the column before.
                QVERIFY2(xs[i] <= starts[column] + charWidth, qPrintable(where));
                QVERIFY2(i == 0 || line[i - 1].isSpace(), qPrintable(where));
                break;
            }
        }
    }
    QCOMPARE(found, rows);
}

void InformationTest::genealogyLinesUpUnderItsHeading() {
    m_host->mainWindow().pages()->setCurrentIndex(2);
    widget<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(3);
    auto* memo = widget<QPlainTextEdit>(QStringLiteral("Memo_Info4"));
    // 77 generations, numbered from Adam to Jesus, each number followed by a tab.
    const QRegularExpression generation(QStringLiteral("^ *(\\d+)\\.\\t"));
    QList<int> numbers;
    QStringList names;
    for (QTextBlock b = memo->document()->firstBlock(); b.isValid(); b = b.next())
        if (const auto m = generation.match(b.text()); m.hasMatch()) {
            numbers.append(m.captured(1).toInt());
            names.append(b.text().mid(m.capturedEnd()).simplified());
        }
    QCOMPARE(numbers.size(), 77);
    for (int i = 0; i < 77; ++i)
        QCOMPARE(numbers[i], i + 1);
    QVERIFY(names.first().startsWith(QStringLiteral("Adam")));
    QVERIFY(names.last().contains(QStringLiteral("Jesus")));
    // The text ends in 20 empty lines.
    QTextBlock last = memo->document()->lastBlock();
    for (int i = 0; i < 20; ++i, last = last.previous())
        QVERIFY(last.text().isEmpty());
    QVERIFY(!last.text().isEmpty());
    checkColumns(QStringLiteral("Memo_Info4"), QStringLiteral("Label1"),
                 {"Genesis", "1.Chronika", "Lukas", QString::fromUtf8("Matthäus")}, generation, 77);
}

void InformationTest::writersLineUpUnderTheirHeading() {
    m_host->mainWindow().pages()->setCurrentIndex(2);
    widget<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
    // The 40 writers, numbered, each row beginning with its number.
    checkColumns(
        QStringLiteral("Memo_Schreiber"), QStringLiteral("Label105"),
        {"Schreiber", QString::fromUtf8("Tätigkeiten"), "Vollend. der Schriften", "Schriften"},
        QRegularExpression(QStringLiteral("^[ \\d]\\d \\S")), 40);
}

void InformationTest::writersAgreeWithTheCatalogue() {
    m_host->mainWindow().pages()->setCurrentIndex(2);
    // The Bible page's two tables: one row for each book, its writer in the second
    // column, with the catalogue's mark.
    QList<int> rows(mavu::kBookCount + 1, 0);
    const QRegularExpression tableRow(QStringLiteral("^(\\S+) {2,}(\\S+(?: \\S+)*?),? {2,}"));
    for (QTextBlock b =
             widget<QPlainTextEdit>(QStringLiteral("Memo_Bibel"))->document()->firstBlock();
         b.isValid(); b = b.next()) {
        const auto m = tableRow.match(b.text());
        const int n = m.hasMatch() ? bookNamed(m.captured(1)) : 0;
        if (n == 0)
            continue;
        ++rows[n];
        const QString writer = m.captured(2);
        const QString where =
            QStringLiteral("Bibel, line %1: %2").arg(b.blockNumber() + 1).arg(b.text());
        QVERIFY2(writer.startsWith(firstWriter(n)), qPrintable(where));
        QVERIFY2(markOf(writer) == writerMark(n), qPrintable(where));
    }
    for (int n = 1; n <= mavu::kBookCount; ++n)
        QVERIFY2(rows[n] == 1, mavu::bookName(n).data());
    // The writers' page: every book in the writings column of its writer's row,
    // marked as in the catalogue.
    QList<QStringList> writers(mavu::kBookCount + 1);
    const QTextDocument* page =
        widget<QPlainTextEdit>(QStringLiteral("Memo_Schreiber"))->document();
    const QRegularExpression writerRow(QStringLiteral("^[ \\d]\\d (\\S+)"));
    const QRegularExpression book(QStringLiteral("^((?:\\d\\.)?\\w+)([*?]?)"),
                                  QRegularExpression::UseUnicodePropertiesOption);
    QString writer;
    qsizetype writings = -1; // where the writings column begins
    for (QTextBlock b = page->firstBlock(); b.isValid(); b = b.next()) {
        const QString line = b.text();
        if (const auto m = writerRow.match(line); m.hasMatch()) {
            writer = m.captured(1);
            if (writings < 0)
                writings = line.indexOf(QStringLiteral("Genesis"));
        } else if (writer.isEmpty() || line.isEmpty() || !line.front().isSpace()) {
            if (!writer.isEmpty())
                break; // the end of the table
            continue;
        }
        QVERIFY(writings > 0);
        for (const QString& item : line.mid(writings).split(QLatin1Char(','))) {
            const auto m = book.match(item.trimmed());
            const int n = m.hasMatch() ? bookNamed(m.captured(1)) : 0;
            if (n == 0)
                continue;
            writers[n].append(writer);
            QVERIFY2(
                m.captured(2) == writerMark(n),
                qPrintable(
                    QStringLiteral("Schreiber, line %1: %2").arg(b.blockNumber() + 1).arg(line)));
        }
    }
    for (int n = 1; n <= mavu::kBookCount; ++n)
        QVERIFY2(writers[n].contains(firstWriter(n)),
                 qPrintable(QString::fromUtf8(mavu::bookName(n)) + QLatin1Char(':') +
                            writers[n].join(QLatin1Char(' '))));
}

QString InformationTest::frontPanel() {
    QWidget* page = widget(QStringLiteral("TabSheet4"));
    const QObjectList order = page->children(); // later lies further in front
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        if ((*it)->objectName().startsWith(QStringLiteral("Panel_")))
            return (*it)->objectName();
    return {};
}

void InformationTest::choosingAPageBringsItsTextForward() {
    auto& w = m_host->mainWindow();
    w.pages()->setCurrentIndex(2);
    auto* strip = widget<QTabWidget>(QStringLiteral("PageControl2"));
    QTest::mouseClick(strip->tabBar(), Qt::LeftButton, {}, strip->tabBar()->tabRect(3).center());
    QCOMPARE(strip->currentIndex(), 3);
    QCOMPARE(frontPanel(), QStringLiteral("Panel_Info4"));
    QCOMPARE(w.focusWidget(), widget(QStringLiteral("Memo_Info4")));
    strip->setCurrentIndex(0);
    QCOMPARE(frontPanel(), QStringLiteral("Panel_Bibelstruktur"));
    QCOMPARE(w.focusWidget(), widget(QStringLiteral("Memo_Bibel")));
    // The choice stays while other tabs are visited.
    strip->setCurrentIndex(2);
    w.pages()->setCurrentIndex(3);
    w.pages()->setCurrentIndex(2);
    QCOMPARE(strip->currentIndex(), 2);
    QCOMPARE(frontPanel(), QStringLiteral("Panel_Inspiration"));
}

void InformationTest::aChoiceFromABoardChangesNothing() {
    auto& w = m_host->mainWindow();
    QCOMPARE(w.pages()->currentIndex(), 1);
    widget<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(3);
    QCOMPARE(frontPanel(), QStringLiteral("Panel_Bibelstruktur"));
    QVERIFY(w.focusWidget() != widget(QStringLiteral("Memo_Info4")));
}

void InformationTest::arrowKeysTurnThePageAndItsTextIsReadLineByLine() {
    auto& w = m_host->mainWindow();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.pages()->setCurrentIndex(2);
    auto* strip = widget<QTabWidget>(QStringLiteral("PageControl2"));
    const char* texts[] = {"Memo_Bibel", "Memo_Schreiber", "Memo_Inspiration", "Memo_Info4"};
    for (int page = 1; page < 4; ++page) {
        strip->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.windowHandle(), Qt::Key_Right);
        QCOMPARE(strip->currentIndex(), page);
        auto* text = widget<QPlainTextEdit>(QString::fromLatin1(texts[page]));
        QCOMPARE(w.focusWidget(), text);
        // A caret that the arrow keys move line by line, which a screen reader follows.
        QCOMPARE(text->textCursor().blockNumber(), 0);
        QTest::keyClick(w.windowHandle(), Qt::Key_Down);
        QTest::keyClick(w.windowHandle(), Qt::Key_Down);
        QVERIFY(text->textCursor().blockNumber() > 0);
    }
}

void InformationTest::theNotesAreReadLineByLine() {
    QDialog* notes = m_host->notes();
    notes->show();
    notes->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(notes));
    auto* text = mavu::test::control<QPlainTextEdit>(notes, QStringLiteral("Memo2"));
    QCOMPARE(notes->focusWidget(), text);
    QCOMPARE(text->textCursor().blockNumber(), 0);
    QTest::keyClick(notes->windowHandle(), Qt::Key_Down);
    QCOMPARE(text->textCursor().blockNumber(), 1);
    notes->close();
}

QTEST_MAIN(InformationTest)
#include "information_test.moc"
