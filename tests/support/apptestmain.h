#pragma once

#include "core/commandlineinterface.h"
#include "app/quorvanapp.h"
#include "tests/support/testgroup.h"

#include <QTest>

// The main of a test in a group (testgroup.h) for tests that need the application object (QML, image providers, the
// writers that emit on it): the object lives for the whole run, built with an empty command
// line (Qt Test's own arguments are not the client's).
#define QUORVAN_APP_TEST(name, TestObject) QUORVAN_TEST_FUNCTION(name, (::testgroup::runOnApp<TestObject>))

namespace testgroup {
template <class Test>
int runOnApp(int argc, char **argv)
{
    const char *programOnly[] = {argv[0]};
    CommandLineInterface cli(1, programOnly);
    QuorvanApp app(argc, argv, &cli);
    QuorvanApp::setInstance(&app);
    int result = 0;
    {
        Test test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    QuorvanApp::setInstance(nullptr);
    return result;
}
} // namespace testgroup
