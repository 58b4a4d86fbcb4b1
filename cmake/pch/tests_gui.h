// The precompiled header of the test targets that link Qt Widgets, Qt Gui and Qt Network, which
// is most of them (the client's libraries bring the three): qtest.h picks its helpers for those
// modules by their QT_*_LIB macros, so it can be shared only among targets that define the same
// ones. Parsing qtest.h with the three modules' headers was half of such a test unit's compile
// time when it stood outside the shared header.
#pragma once

#include "tests.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
