// The reference: a plain Qt program that shows an empty window of Mavu's size and
// ends at its first paint.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
class Empty : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_painted) {
            m_painted = true;
            std::puts("painted");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Empty w;
    w.resize(874, 744);
    w.show();
    return app.exec();
}
