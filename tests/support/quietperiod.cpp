#include "quietperiod.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

bool staysTrue(const std::function<bool()> &holds, std::chrono::milliseconds period)
{
    if (!holds())
        return false;
    return !QTest::qWaitFor([&] { return !holds(); }, static_cast<int>(period.count()));
}

bool nothingMoreArrives(const QSignalSpy &spy, std::chrono::milliseconds period)
{
    const qsizetype before = spy.size();
    return staysTrue([&] { return spy.size() == before; }, period);
}

void drainPostedEvents()
{
    // A delivered event may post the next one; a few rounds reach the end of such chains.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
