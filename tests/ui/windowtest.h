// Shared by the window tests, which run the real program headless.
#pragma once

#include "app/view/programhost.h"

#include <QRect>
#include <QWidget>
#include <QtGlobal>
#include <QtTest>
#include <memory>

namespace mavu::test {

// Once, before the first window: no sound server, as the program must run without
// one, and the program's look.
inline void prepareWindowTests() {
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ui::ProgramHost::prepareApplication();
}

// Waits until the program has started as a user meets it a moment after the start:
// its main window on the screen, the work after the first frame done (which loads
// the sound device and would otherwise hold up whatever a test times at that
// moment) and everything built that comes after that frame (the other pages'
// contents, the second windows).
inline bool waitForStartUp(ui::ProgramHost& host) {
    return QTest::qWaitForWindowExposed(&host.mainWindow()) &&
           QTest::qWaitFor([&] { return host.afterFirstFrameDone(); }) &&
           QTest::qWaitFor([&] { return !host.screen().lateToBuild(); });
}

// The real program for one test function, started, its main window on the screen
// and everything built that comes after the first frame.
inline std::unique_ptr<ui::ProgramHost> startedProgram() {
    auto host = std::make_unique<ui::ProgramHost>();
    host->start();
    if (!waitForStartUp(*host))
        qFatal("the main window did not show");
    return host;
}

// The one control of that name among a window's own controls (not those of a
// window it owns); a missing or doubled name is a fault of the layout.
template <class W = QWidget> W* control(QWidget* inWindow, const QString& name) {
    QList<W*> found;
    for (W* w : inWindow->findChildren<W*>(name))
        if (w->window() == inWindow->window())
            found.append(w);
    if (found.size() != 1)
        qFatal("%lld controls named %s", qlonglong(found.size()), qPrintable(name));
    return found.first();
}

// Where a control lies: its parent and its geometry there. A rect of no size
// gives the position only, for a label that takes the size of its text.
struct Placement {
    const char* name;
    const char* parent;
    QRect rect;
};

// The rows of a table of placements, for a test function's _data().
template <std::size_t N> void placementRows(const Placement (&rows)[N]) {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    for (const Placement& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.parent)
                                << row.rect;
}

// Checks the current row of such a table in a window.
inline void checkPlacement(QWidget* inWindow) {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QWidget* w = control(inWindow, name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    if (rect.size().isEmpty()) {
        QCOMPARE(w->pos(), rect.topLeft());
        // A title must not be cut: it is as large as its text.
        QVERIFY(w->width() >= w->sizeHint().width());
    } else {
        QCOMPARE(w->geometry(), rect);
    }
}

} // namespace mavu::test
