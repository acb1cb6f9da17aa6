// The reference: a plain Qt program that shows an empty window of Mavu's size. Like
// Mavu it has no exit logic of its own; the start-up benchmark ends it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(874, 744);
    window.show();
    return app.exec();
}
