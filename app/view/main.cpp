#include "app/model/program.h"
#include "app/view/programhost.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // The menu bar stays in the window: a desktop's global menu would be looked up
    // on the session bus at every start, and the window is laid out with its bar.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(mavu::kApplicationTitle.data()));
    // The desktop finds the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lorvek.Mavu"));
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/de.lorvek.Mavu.png").arg(size));
    QApplication::setWindowIcon(icon);
    mavu::ui::ProgramHost::prepareApplication();

    mavu::ui::ProgramHost host;
    host.start();
    return app.exec();
}
