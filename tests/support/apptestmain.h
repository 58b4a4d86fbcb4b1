#pragma once

#include "core/commandlineinterface.h"
#include "app/quorvanapp.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <vector>

// The main of a test in a group (testgroup.h) for tests that need the application object (QML, image providers, the
// writers that emit on it): the object lives for the whole run, built with an empty command
// line (Qt Test's own arguments are not the client's).
#define QUORVAN_APP_TEST(name, TestObject) QUORVAN_TEST_FUNCTION(name, (::testgroup::runOnApp<TestObject>))
// The same with the client's command line: a static `arguments()` of the test object gives the
// options (without the program's name).
#define QUORVAN_APP_TEST_WITH_OPTIONS(name, TestObject)                                                                \
    QUORVAN_TEST_FUNCTION(name, (::testgroup::runOnApp<TestObject, true>))

namespace testgroup {
template <class Test, bool withOptions = false>
int runOnApp(int argc, char **argv)
{
    std::vector<const char *> line{argv[0]};
    if constexpr (withOptions)
        for (const char *option : Test::arguments())
            line.push_back(option);
    CommandLineInterface cli(static_cast<int>(line.size()), line.data());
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
