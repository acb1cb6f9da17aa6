// The command line as the program reads it before its window exists: the time
// limit from each of its values, Qt's own options let through, and the answers
// given in place of a start.
#include "app/view/commandline.h"

#include <QtTest>

// Feeds a table of command lines to readCommandLine and checks the result as plain data. Two small
// helpers build the rows: one for lines that let the program start, one for lines answered with a
// text and an exit status. A single test body serves both kinds and tells them apart by the sign
// of the status. Declaring the metatype lets a TimeLimit travel in a column of the table.
Q_DECLARE_METATYPE(mavu::TimeLimit)

using mavu::TimeLimit;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

void CommandLineTest::read_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<int>("status");            // -1: the program starts
    QTest::addColumn<TimeLimit>("limit");
    QTest::addColumn<QString>("said"); // part of the answer, on stdout for 0, else on stderr

    // A start prints nothing, so the text column stays empty; -1 lies below the exit statuses 0
    // and 2 used by the answers.
    const auto starts = [](const char* row, QStringList arguments, TimeLimit limit) {
        QTest::newRow(row) << arguments << -1 << limit << QString();
    };
    starts("no options", {}, TimeLimit::Seconds20);
    starts("20", {"--time-limit=20"}, TimeLimit::Seconds20);
    starts("40", {"--time-limit=40"}, TimeLimit::Seconds40);
    starts("60", {"--time-limit=60"}, TimeLimit::Seconds60);
    starts("200", {"--time-limit=200"}, TimeLimit::Seconds200);
    starts("off", {"--time-limit=off"}, TimeLimit::None);
    starts("value apart", {"--time-limit", "200"}, TimeLimit::Seconds200);
    starts("one dash", {"-time-limit=off"}, TimeLimit::None);
    starts("the last counts", {"--time-limit=off", "--time-limit=40"}, TimeLimit::Seconds40);
    // "Fusion" and "offscreen" are values of the options before them. Read as arguments of their
    // own they would be refused, as "Genesis" is below.
    starts("Qt's options",
           {"-style", "Fusion", "-reverse", "-platform", "offscreen", "--time-limit=60"},
           TimeLimit::Seconds60);
    starts("Qt's option with its value", {"-style=Fusion"}, TimeLimit::Seconds20);

    // Each row must fill all four columns, so an answer carries a limit too, though read()
    // compares it only for a start.
    const auto answers = [](const char* row, QStringList arguments, int status, const char* said) {
        QTest::newRow(row) << arguments << status << TimeLimit::Seconds20
                           << QString::fromUtf8(said);
    };
    answers("help", {"--help"}, 0, "  --time-limit=SEKUNDEN|off  Zeit für jede Übungsaufgabe");
    answers("help before a start", {"--time-limit=40", "-h"}, 0, "Aufruf: mavu");
    answers("version", {"--version"}, 0, "Mavu 2.");
    answers("short version", {"-v"}, 0, "Mavu 2.");
    answers("a limit not offered", {"--time-limit=30"}, 2,
            "mavu: „30“ ist keine mögliche Zeit für --time-limit; möglich sind 20, 40, 60 oder "
            "200 (Sekunden) oder off.\n„mavu --help“ zeigt alle Optionen.\n");
    answers("a wrong one among right ones", {"--time-limit=off", "--time-limit=20s"}, 2, "„20s“");
    answers(
        "no value", {"--time-limit"}, 2,
        "Die Option „--time-limit“ braucht einen Wert: 20, 40, 60 oder 200 (Sekunden) oder off.");
    answers("a value for a switch", {"--help=yes"}, 2, "Die Option „--help“ nimmt keinen Wert an.");
    answers("unknown option", {"--fullscreen"}, 2, "Die Option „--fullscreen“ gibt es nicht.");
    answers("unknown short option", {"-x"}, 2, "Die Option „-x“ gibt es nicht.");
    answers("stray argument", {"Genesis"}, 2, "Mavu nimmt nur Optionen an, „Genesis“ ist keine.");
    // The bare "--" ends the options, so "--help" counts as a stray argument here: status 2, not
    // the help text with status 0.
    answers("after the options' end", {"--", "--help"}, 2, "„--help“ ist keine.");
}

void CommandLineTest::read() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(TimeLimit, limit);
    QFETCH(QString, said);
    const mavu::ui::CommandLine answer =
        mavu::ui::readCommandLine(QStringList{QStringLiteral("mavu")} + arguments);
    QCOMPARE(answer.start, status < 0);
    if (answer.start) {
        QCOMPARE(answer.options.timeLimit, limit);
        QVERIFY(answer.output.isEmpty() && answer.error.isEmpty());
        return;
    }
    QCOMPARE(answer.exitStatus, status);
    // Status 0 expects the text in output and nothing in error, any other status the reverse.
    const QString& shown = status == 0 ? answer.output : answer.error;
    const QString& silent = status == 0 ? answer.error : answer.output;
    QVERIFY2(shown.contains(said), qPrintable(shown));
    QVERIFY(silent.isEmpty());
}

// No application object is set up, as the command line is read before one exists.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
