// The base of the window tests that run the whole program: the application made
// ready once, and a fresh program, started and on the screen, for every test
// function. Qt Test finds initTestCase(), init() and cleanup() by name, so a test
// class that needs more declares its own and calls these first.
#pragma once

#include "tests/ui/windowtest.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

namespace mavu::test {

class ProgramTest : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // The one control of that name in the main window.
    template <class W = QWidget> W* widget(const QString& name) {
        return control<W>(&m_host->mainWindow(), name);
    }

    std::unique_ptr<ui::ProgramHost> m_host;
};

} // namespace mavu::test
