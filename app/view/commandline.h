// What the program says on the terminal before its window exists: its answer to
// the command line, read as a desktop program reads it, and the one line it gives
// where no desktop can be reached.
#pragma once

#include "exercise/model/timelimit.h"

#include <QApplication>
#include <QString>
#include <QStringList>

namespace mavu::ui {

// What the program starts with.
struct StartOptions {
    TimeLimit timeLimit = kDefaultTimeLimit;
};

// What a command line asks for: a start with these options, or an answer given in
// place of the start (the help, the version, or what is wrong) with its exit status.
struct CommandLine {
    bool start = true;
    StartOptions options;
    int exitStatus = 0;
    QString output; // for the standard output
    QString error;  // for the standard error
};

// Reads the arguments, the program's name first. Besides the program's own
// options it takes Qt's (-style, -platform, …), which the application takes out.
CommandLine readCommandLine(const QStringList& arguments);

// The options to start with. Where the command line asks for no start, prints
// the answer and ends the process; it needs no desktop for that.
StartOptions startOptions(int argc, char* argv[]);

namespace detail {
// Holds back Qt's messages from its making until release(): a start that fails
// for want of a desktop then shows none of them.
class HeldStartMessages {
protected:
    HeldStartMessages();
    // Passes on what was held, to where it would have gone.
    void release();
};
} // namespace detail

// The program's application. Where it cannot reach a desktop (no X server or
// Wayland compositor, or none that answers) it says so in one German line of
// its own, in place of Qt's report and abort, and ends the process with status 1.
class DesktopApplication : private detail::HeldStartMessages, public QApplication {
public:
    DesktopApplication(int& argc, char** argv);
};

} // namespace mavu::ui
