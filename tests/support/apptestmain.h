#pragma once

#include "tests/support/testgroup.h"

#include <functional>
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
// Runs `test` while the application object, built with `options` as its command line, is the
// installed one, and answers what `test` answers; the application takes its own arguments out of
// argc and argv first, as QApplication does. The application's header stays in apptestmain.cpp,
// out of the tests that do not use the object themselves.
int runWithApp(int &argc, char **argv, const std::vector<const char *> &options, const std::function<int()> &test);

template <class Test, bool withOptions = false>
int runOnApp(int argc, char **argv)
{
    std::vector<const char *> options;
    if constexpr (withOptions)
        for (const char *option : Test::arguments())
            options.push_back(option);
    return runWithApp(argc, argv, options, [&argc, argv] {
        Test test;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&test, argc, argv);
    });
}
} // namespace testgroup
