/*
 * Stores a started program in m_host before each test; cleanup destroys it.
 */
#include "tests/ui/programtest.h"

namespace mavu::test {

void ProgramTest::initTestCase() {
    prepareWindowTests();
}

void ProgramTest::init() {
    m_host = startedProgram();
}

void ProgramTest::cleanup() {
    m_host.reset();
}

} // namespace mavu::test
