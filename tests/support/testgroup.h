#pragma once

// Several Qt Test classes in one executable, each still its own ctest: the executable takes the
// test's name as its first argument ("tst_log") and hands the rest to Qt Test. A test file
// registers its class with one of the macros below in place of QTEST_MAIN and its kin;
// tests/support/testgroupmain.cpp is the executable's main.

#include <QTest>

#include <QCoreApplication>

namespace testgroup {

using Runner = int (*)(int argc, char **argv);

// Called from static initialisers; the name must be unique within the executable.
bool add(const char *name, Runner runner);

template <class Application, class Test>
int runOn(int argc, char **argv)
{
    Application app(argc, argv);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

} // namespace testgroup

#define QUORVAN_TEST_CONCAT2(a, b) a##b
#define QUORVAN_TEST_CONCAT(a, b) QUORVAN_TEST_CONCAT2(a, b)

// A test whose main is a function of the test file: int fn(int argc, char **argv).
#define QUORVAN_TEST_FUNCTION(name, fn)                                                                                \
    static const bool QUORVAN_TEST_CONCAT(quorvanTestRegistered_, __COUNTER__) = ::testgroup::add(#name, &fn);

// What QTEST_GUILESS_MAIN does, for a test in a group.
#define QUORVAN_TEST_GUILESS(name, TestObject)                                                                         \
    QUORVAN_TEST_FUNCTION(name, (::testgroup::runOn<QCoreApplication, TestObject>))

// What QTEST_MAIN does for a test that needs widgets, for a test in a group (the test includes
// <QApplication>).
#define QUORVAN_TEST_GUI(name, TestObject) QUORVAN_TEST_FUNCTION(name, (::testgroup::runOn<QApplication, TestObject>))
