/*
 * Turns the arguments into start options or a printed answer, and keeps Qt quiet until the
 * application stands. startOptions() decodes argv and passes it to readCommandLine(), which
 * neither prints nor exits but returns a CommandLine; startOptions() then hands back the options
 * or prints the answer and ends the process. Refusals are built by refused(), which sets exit
 * status 2. The second half works through state shared by the whole file: a message handler fills
 * a list while QApplication is constructed, and release() empties it afterwards.
 */
#include "app/view/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mavu::ui {

namespace {

const QString kTimeLimit = QStringLiteral("time-limit");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

// The help, in the words of the manual page.
const char kHelpText[] =
    "Aufruf: mavu [OPTION …]\n"
    "Lernspiel zur Reihenfolge der Bücher der Bibel und ihrer Schreiber.\n"
    "\n"
    "Optionen:\n"
    "  --time-limit=SEKUNDEN|off  Zeit für jede Übungsaufgabe: 20 (wie ohne\n"
    "                             die Option), 40, 60 oder 200 Sekunden, oder\n"
    "                             off für keine Grenze. Im Reiter „Übungen“\n"
    "                             lässt sie sich jederzeit ändern.\n"
    "  -h, --help                 zeigt diese Hilfe\n"
    "  -v, --version              zeigt die Version\n"
    "\n"
    "Dazu nimmt Mavu die Optionen jedes Qt-Programms an, etwa -style.\n";

const char kHelpHint[] = "„mavu --help“ zeigt alle Optionen.";

// Qt's own options, which QApplication takes out of the arguments: those that
// take a value, then those that take none.
const char* const kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
// An option that takes a value belongs in the list above. Here, the word fusion in "-style fusion"
// would count as a stray argument and be refused.
const char* const kQtFlags[] = {
    "reverse", "testability", "nograb", "dograb", "widgetcount", "qdevel", "qdebug",
};

// Depends on the order of kTimeLimits: off must come last and the longest time just before it,
// since both are taken from the end.
QString allowedTimeLimits() {
    QStringList values;
    for (TimeLimit limit : kTimeLimits) {
        const std::string_view value = optionValue(limit);
        values << QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    }
    // "20, 40, 60 oder 200 (Sekunden) oder off"
    const QString off = values.takeLast();
    const QString longest = values.takeLast();
    return values.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + longest +
           QStringLiteral(" (Sekunden) oder ") + off;
}

CommandLine refused(const QString& why) {
    CommandLine answer;
    answer.start = false;
    answer.exitStatus = 2;
    answer.error = QStringLiteral("mavu: ") + why + QLatin1Char('\n') +
                   QString::fromUtf8(kHelpHint) + QLatin1Char('\n');
    return answer;
}

// An option as it was written on the command line, with its dashes and without
// its value.
QString asGiven(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        const qsizetype dashes = option.startsWith(QLatin1String("--")) ? 2 : 1;
        // The name is compared without its dashes: "--time-limit=40" is cut to "--time-limit", and
        // skipping two characters leaves "time-limit". For "-style" one is skipped.
        if (option.startsWith(QLatin1Char('-')) && QStringView(option).mid(dashes) == name)
            return option;
    }
    return name;
}

// The parser's own report names the option between quotes, in English.
CommandLine refusedByParser(const QCommandLineParser& parser, const QStringList& arguments) {
    // The cases below match the English wording of Qt's report. A text that fits neither is passed
    // on unchanged by the last line.
    const QString text = parser.errorText();
    QString name = QRegularExpression(QStringLiteral("'([^']*)'")).match(text).captured(1);
    // Both asGiven() and the comparison with kTimeLimit expect the name without dashes.
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    const QString option = asGiven(arguments, name);
    if (text.startsWith(QLatin1String("Missing value"))) {
        const QString values =
            name == kTimeLimit ? QStringLiteral(": ") + allowedTimeLimits() : QString();
        // Both places are filled in one call, so a "%2" typed by the user inside the option is not
        // itself replaced.
        return refused(QStringLiteral("Die Option „%1“ braucht einen Wert%2.").arg(option, values));
    }
    if (text.startsWith(QLatin1String("Unexpected value")))
        return refused(QStringLiteral("Die Option „%1“ nimmt keinen Wert an.").arg(option));
    return refused(text);
}

} // namespace

// The first check that fails decides the answer: the parser's errors, stray arguments, then help
// and version, and the time values last. A wrong time beside --help therefore still shows the
// help, while an unknown option beside it is refused.
CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // -style and the other options of Qt come with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(kTimeLimit, QString(), QStringLiteral("SEKUNDEN|off")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), kVersion}));
    // QApplication does not exist yet, so its options are still among the arguments. They are
    // declared only to be accepted; their values are not read here.
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() only reports a failure, where process() would print its own text and exit.
    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return refused(QStringLiteral("Die Option „%1“ gibt es nicht.")
                               .arg(asGiven(arguments, unknown.first())));
        return refusedByParser(parser, arguments);
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return refused(
            QStringLiteral("Mavu nimmt nur Optionen an, „%1“ ist keine.").arg(stray.first()));

    CommandLine answer;
    if (parser.isSet(kHelp) || parser.isSet(kVersion)) {
        answer.start = false;
        answer.output = parser.isSet(kHelp) ? QString::fromUtf8(kHelpText)
                                            : QStringLiteral("Mavu " MAVU_VERSION "\n");
        return answer;
    }
    // Given more than once, the last one counts, and each must be right.
    for (const QString& value : parser.values(kTimeLimit)) {
        // With 40 and then 60 the loop ends on 60. A wrong value returns at once, even if a right
        // one follows; with no value the default stays.
        const std::optional<TimeLimit> limit = timeLimitFromOption(value.toStdString());
        if (!limit)
            return refused(
                QStringLiteral("„%1“ ist keine mögliche Zeit für --time-limit; möglich sind %2.")
                    .arg(value, allowedTimeLimits()));
        answer.options.timeLimit = *limit;
    }
    return answer;
}

StartOptions startOptions(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine answer = readCommandLine(arguments);
    if (answer.start)
        return answer.options;
    // An answer fills either the output or the error, so one of these two calls writes nothing.
    std::fputs(answer.output.toUtf8().constData(), stdout);
    std::fputs(answer.error.toUtf8().constData(), stderr);
    std::fflush(stdout);
    std::exit(answer.exitStatus);
}

namespace detail {

namespace {

// The category is copied because the context holds only a pointer, which need not outlive the
// handler's call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function without an object, so what it collects has to live outside
// the class.
std::vector<HeldMessage> g_held;
QtMessageHandler g_passOn = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // What ends a start is the want of a platform to show windows on.
    if (type == QtFatalMsg) {
        std::fputs("mavu: Mavu braucht eine grafische Arbeitsumgebung (X11 oder Wayland), "
                   "hier ist keine erreichbar.\n",
                   stderr);
        // Returning from a fatal message would let Qt abort. _Exit() also skips destructors and
        // exit handlers, and the held messages vanish with the process.
        std::_Exit(1);
    }
    g_held.push_back({type, QByteArray(context.category), text});
}

} // namespace

// DesktopApplication lists this base before QApplication, and bases are constructed in that order.
// Swapped, the handler would come too late for the messages it is meant to hold.
HeldStartMessages::HeldStartMessages() {
    g_passOn = qInstallMessageHandler(holdMessage);
}

void HeldStartMessages::release() {
    // The earlier handler goes back first, so that a message raised during the loop cannot be
    // added to the list being walked.
    qInstallMessageHandler(g_passOn);
    for (const HeldMessage& message : g_held)
        g_passOn(message.type,
                 QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                 message.text);
    g_held.clear();
}

} // namespace detail

// The body runs only after QApplication has been constructed. argc stays a reference because
// QApplication keeps referring to it.
DesktopApplication::DesktopApplication(int& argc, char** argv) : QApplication(argc, argv) {
    release();
}

} // namespace mavu::ui
