// Shared by the window tests, which run the real program headless.
#pragma once

#include "app/view/programhost.h"

#include <QWidget>
#include <QtGlobal>

namespace mavu::test {

// Once, before the first window: no sound server, as the program must run without
// one, and the program's look.
inline void prepareWindowTests() {
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ui::ProgramHost::prepareApplication();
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

} // namespace mavu::test
