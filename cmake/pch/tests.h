// Precompiled once and reused by every test target (see cmake/QuorvanBuild.cmake): parsing these
// was most of a test unit's compile time. Only headers that test no per-module macro belong
// here (QT_NETWORK_LIB, QT_GUI_LIB, ...), so that one header serves every test whatever Qt
// modules it links: qtest.h itself stays out, as it tests them (tests_gui.h has it).
// Boost.Asio stays out too: GCC instantiates again in every unit that loads a precompiled header
// the templates its headers asked for, which cost every test unit more than parsing the part of
// Asio it uses costs the units that use it.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <boost/format.hpp>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaObject>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <QtTest/QSignalSpy>
#include <QtTest/qtestcase.h>
