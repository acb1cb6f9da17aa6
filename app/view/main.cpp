#include "app/model/program.h"
#include "app/view/programhost.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(mavu::kApplicationTitle.data()));
    mavu::ui::ProgramHost::prepareApplication();

    mavu::ui::ProgramHost host;
    host.start();
    return app.exec();
}
