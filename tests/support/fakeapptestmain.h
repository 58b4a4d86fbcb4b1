#pragma once

#include "core/commandlineinterface.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QTest>

// The main of a test in a group (testgroup.h) for tests of the folders below the application object: a QCoreApplication
// and a FakeAppServices with an empty command line live for the whole run (Qt Test's own
// arguments are not the client's).
#define QUORVAN_FAKE_APP_TEST(name, TestObject) QUORVAN_TEST_FUNCTION(name, (::testgroup::runOnFakeApp<TestObject>))

namespace testgroup {
// Application: QCoreApplication, or QGuiApplication for a test of views.
template <class Test, class Application = QCoreApplication>
int runOnFakeApp(int argc, char **argv)
{
    const char *programOnly[] = {argv[0]};
    CommandLineInterface cli(1, programOnly);
    Application app(argc, argv);
    FakeAppServices services;
    services.setCommandLine(&cli);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
} // namespace testgroup
