#include "app/model/program.h"
#include "app/view/commandline.h"
#include "app/view/programhost.h"

#include <QApplication>

#include <unistd.h>
#include <vector>

namespace {

// Set in the program's own second start, so that it scales only once.
constexpr char kScaledToFit[] = "MAVU_SCALED_TO_FIT";

// Qt reads QT_SCALE_FACTOR only as the application starts: a window too large for
// the screen starts the program once more, scaled down as a whole. Returns only
// when that cannot be done.
void restartScaled(double factor, std::vector<char*>& arguments) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 2));
    qputenv(kScaledToFit, "1");
    execv("/proc/self/exe", arguments.data());
}

} // namespace

int main(int argc, char* argv[]) {
    // The menu bar stays in the window: a desktop's global menu would be looked up
    // on the session bus at every start, and the window is laid out with its bar.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const mavu::ui::StartOptions options = mavu::ui::startOptions(argc, argv);
    // QApplication takes its own options out of argv; a restart passes them again.
    std::vector<char*> arguments(argv, argv + argc + 1);
    mavu::ui::DesktopApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(mavu::kApplicationTitle.data()));
    // The desktop finds the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lorvek.Mavu"));
    mavu::ui::ProgramHost::prepareApplication();

    // A window too large for the screen starts the program again scaled, before
    // anything is built; one a few pixels too tall gives them up at its bottom.
    const mavu::ui::WindowFit fit = mavu::ui::ProgramHost::fitToScreen();
    if (fit.scaleFactor > 0 && !qEnvironmentVariableIsSet(kScaledToFit))
        restartScaled(fit.scaleFactor, arguments);
    mavu::ui::ProgramHost host;
    host.trimBottom(fit.trim);
    host.program().exercise().setTimeLimit(options.timeLimit);
    host.start();
    return app.exec();
}
