// The lane of bulk turns: a socket that becomes ready while bulk turns wait, and whatever a turn
// posts, run between two turns instead of behind all of them; the turns keep their order, a
// turn that throws does not stop the others, a worker's lane runs them on a thread of its own,
// and turns that never ran let go of what they hold.

#include "didezerura/turnlane.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <boost/asio/posix/stream_descriptor.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using didezerura::detail::TurnLane;
namespace asio = boost::asio;

namespace {

QString order(const std::vector<std::string> &ran)
{
    QStringList names;
    for (const std::string &name : ran)
        names << QString::fromStdString(name);
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestTurnLane final : public QObject {
    Q_OBJECT

private slots:
    void readySocketGoesBeforeTheRestOfTheTurns()
    {
        // A game's ping arrives while eight bulk legs each have a turn waiting.
        int pair[2];
        QVERIFY2(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) == 0,
                 qPrintable(QStringLiteral("socketpair: errno %1").arg(errno)));
        asio::io_context io(1);
        asio::posix::stream_descriptor ping(io, pair[0]);
        std::vector<std::string> ran;
        constexpr int Turns = 8;
        for (int i = 0; i < Turns; ++i)
            TurnLane::of(io).queue([&ran, i] { ran.push_back("bulk" + std::to_string(i)); });
        QVERIFY(::write(pair[1], "p", 1) == 1);
        ping.async_wait(asio::posix::descriptor_base::wait_read, [&](const boost::system::error_code &ec) {
            ran.push_back(ec ? "ping failed: " + ec.message() : "ping");
        });
        io.run();
        ::close(pair[1]);
        QCOMPARE(int(ran.size()), Turns + 1);
        int at = -1;
        for (int i = 0; i < int(ran.size()); ++i)
            if (ran[i] == "ping")
                at = i;
        // The reactor looks for ready sockets between two turns: at most the turn running and the
        // next come first, not all eight.
        QVERIFY2(at >= 0 && at <= 2, qPrintable(QStringLiteral("ran: %1").arg(order(ran))));
    }

    void turnsKeepTheirOrderWithTheirPostsBetween()
    {
        asio::io_context io(1);
        std::vector<std::string> ran;
        TurnLane &lane = TurnLane::of(io);
        lane.queue([&] {
            ran.push_back("a");
            asio::post(io, [&] { ran.push_back("posted by a"); });
            // A turn queued by a turn goes behind those already waiting.
            lane.queue([&] { ran.push_back("d"); });
        });
        lane.queue([&] { ran.push_back("b"); });
        lane.queue([&] {
            ran.push_back("c");
            throw std::runtime_error("a turn failed");
        });
        lane.queue([&] { ran.push_back("e"); });
        try {
            io.run();
            QFAIL("the turn's exception did not reach run()");
        } catch (const std::runtime_error &) {
        }
        // The handler that threw is gone; the lane goes on when the thread runs again.
        io.restart();
        io.run();
        QCOMPARE(order(ran), QStringLiteral("a posted by a b c e d"));
    }

    void ownThreadRunsTheTurnsInOrderOffTheIoThread()
    {
        // An engine worker's lane: its thread takes the bulk turns, the worker's only readiness.
        asio::io_context io(1);
        TurnLane &lane = TurnLane::of(io);
        lane.run_on_own_thread();
        std::mutex mutex;
        std::condition_variable done;
        std::vector<std::string> ran;
        bool offThisThread = true;
        const auto here = std::this_thread::get_id();
        for (const char *name : {"a", "b", "c"})
            lane.queue([&, name] {
                const std::lock_guard lock(mutex);
                offThisThread = offThisThread && std::this_thread::get_id() != here;
                ran.push_back(name);
                done.notify_all();
            });
        {
            std::unique_lock lock(mutex);
            QVERIFY2(done.wait_for(lock, std::chrono::seconds(10), [&] { return ran.size() == 3; }),
                     qPrintable(QStringLiteral("ran after 10 s: %1").arg(order(ran))));
        }
        QCOMPARE(order(ran), QStringLiteral("a b c"));
        QVERIFY(offThisThread);
        // Stopped, it runs nothing more; what was queued is let go with the io_context.
        lane.stop_thread();
        const auto held = std::make_shared<int>(0);
        lane.queue([keep = held, &ran] { ran.push_back("after the stop"); });
        io.run();
        QCOMPARE(order(ran), QStringLiteral("a b c"));
        QCOMPARE(held.use_count(), 2L);
    }

    void turnsThatNeverRanLetGoOfWhatTheyHold()
    {
        const auto held = std::make_shared<int>(0);
        {
            asio::io_context io(1);
            TurnLane::of(io).queue([keep = held] {});
            TurnLane::of(io).queue([keep = held] {});
            QCOMPARE(held.use_count(), 3L);
        }
        QCOMPARE(held.use_count(), 1L);
    }
};

QUORVAN_TEST_GUILESS(tst_turnlane, TestTurnLane)
#include "tst_turnlane.moc"
