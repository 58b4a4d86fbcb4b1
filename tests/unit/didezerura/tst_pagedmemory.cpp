// The relay's buffers in pages of their own: a buffer keeps its bytes as it grows, and what a
// burst frees goes back to the system but for a small reserve. What a game's side of the engine
// holds for its game counts towards the process's cap once, and its reads stop at its
// connection's bound.

#include "didezerura/gameside.h"
#include "didezerura/pagedmemory.h"
#include "tests/support/testgroup.h"

#include <QScopeGuard>
#include <QTest>

#include <boost/asio/io_context.hpp>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

using namespace didezerura;

Q_DECLARE_METATYPE(std::vector<std::size_t>)

namespace {

// Whether the page at `address` is still mapped in the process.
bool mapped(void *address)
{
    unsigned char resident = 0;
    return ::mincore(address, 1, &resident) == 0 || errno != ENOMEM;
}

// A connection as the game's side sees it: its upstream is full past `bound` bytes, and what
// the side reads stays there. It owns its side, and the side's handlers keep it, as the
// engine's connections do.
struct Connection final : didezerura::detail::GameSide::Owner, std::enable_shared_from_this<Connection> {
    explicit Connection(boost::asio::io_context &io, std::size_t bound) : bound(bound)
    {
        side.emplace(io, *this, nullptr);
    }

    std::shared_ptr<void> keep_alive() override { return shared_from_this(); }
    std::unique_lock<std::mutex> hold_lock() const override { return std::unique_lock(mutex); }
    bool gone() const override { return finished; }
    bool upstream_full() const override { return buffered > bound; }
    void game_bytes(const char *, std::size_t length) override
    {
        buffered += length;
        reads.push_back(length);
    }
    void game_ended(bool, const boost::system::error_code &) override { ended = true; }
    void game_room(bool) override {}
    void game_reset_ready() override {}

    mutable std::mutex mutex;
    std::size_t bound;
    std::size_t buffered = 0;
    std::vector<std::size_t> reads;
    bool ended = false;
    bool finished = false;
    std::optional<didezerura::detail::GameSide> side;
};

// The two ends of a game's stream: [0] the game's, [1] the one the engine's side carries.
struct GamePair {
    GamePair() { QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) == 0); }
    ~GamePair()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    // What the game sends until its socket takes no more.
    std::size_t fill() const
    {
        const std::vector<char> bytes(65536, 'g');
        std::size_t total = 0;
        for (ssize_t n; (n = ::send(ends[0], bytes.data(), bytes.size(), MSG_NOSIGNAL)) > 0;)
            total += std::size_t(n);
        return total;
    }
    int ends[2] = {-1, -1};
};

} // namespace

class TestPagedMemory final : public QObject {
    Q_OBJECT

private slots:
    void growingBufferKeepsItsBytes()
    {
        PagedBytes buffer(4096);
        for (std::size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = char(i * 7);
        buffer.resize(65536);
        for (std::size_t i = 0; i < 4096; ++i)
            QCOMPARE(buffer[i], char(i * 7));
        QCOMPARE(buffer[4096], char(0));
        QCOMPARE(buffer.back(), char(0));
        // A reused block comes back as a new buffer's zeroes, whatever its last owner wrote.
        PagedBytes first(8192, 'x');
        first = {};
        const PagedBytes second(8192);
        QVERIFY(std::all_of(second.begin(), second.end(), [](char c) { return c == 0; }));
    }

    void aBurstGoesBackToTheSystem()
    {
        if (!pages_apart())
            QSKIP("The address sanitizer's build keeps the buffers on its heap");
        const std::size_t keptBefore = kept_page_bytes();
        std::vector<void *> blocks;
        for (int i = 0; i < 200; ++i)
            blocks.push_back(allocate_pages(65536 - 100));
        for (void *block : blocks)
            static_cast<char *>(block)[65535] = 1; // the whole rounded length is the caller's
        for (void *block : blocks)
            free_pages(block, 65536 - 100);
        QVERIFY(kept_page_bytes() <= std::size_t(1) << 20);
        QVERIFY(kept_page_bytes() >= keptBefore);
        int unmapped = 0;
        for (void *block : blocks)
            unmapped += mapped(block) ? 0 : 1;
        QVERIFY2(unmapped >= 200 - 16, qPrintable(QString::number(unmapped)));
    }

    // The game is read in steps of 256 KiB, one a turn (a game's ping on the same thread waits
    // for one turn at most), and after a read that filled the connection's upstream the game
    // waits for room; past the process's cap, in steps of 16 KiB. Each row: the upstream's
    // bound, whether the process is past its cap, and the reads of the first turn.
    void readsStopAtTheUpstreamsBound_data()
    {
        QTest::addColumn<std::size_t>("bound");
        QTest::addColumn<bool>("overCap");
        QTest::addColumn<std::vector<std::size_t>>("reads");
        constexpr std::size_t Read = 256 * 1024, Capped = 16 * 1024, Never = std::size_t(1) << 40;
        QTest::newRow("full after the read") << std::size_t(0) << false << std::vector<std::size_t>{Read};
        QTest::newRow("never full: one read a turn") << Never << false << std::vector<std::size_t>{Read};
        QTest::newRow("past the cap, full after the read")
            << std::size_t(0) << true << std::vector<std::size_t>{Capped};
        QTest::newRow("past the cap, never full") << Never << true << std::vector<std::size_t>{Capped};
    }
    void readsStopAtTheUpstreamsBound()
    {
        QFETCH(std::size_t, bound);
        QFETCH(bool, overCap);
        QFETCH(std::vector<std::size_t>, reads);
        GamePair game;
        const int large = 64 << 20;
        QCOMPARE(::setsockopt(game.ends[0], SOL_SOCKET, SO_SNDBUF, &large, sizeof large), 0);
        const std::size_t sent = game.fill();
        std::size_t wanted = 0;
        for (const std::size_t read : reads)
            wanted += read;
        // A byte more than the turn may take, so that a read too many would find it.
        if (sent <= wanted)
            QSKIP("the system's socket buffers hold too little to show a read too many");
        if (overCap)
            note_held(HeldCap + 1, 0);
        const auto uncap = qScopeGuard([overCap] {
            if (overCap)
                note_held(0, HeldCap + 1);
        });
        boost::asio::io_context io;
        const auto connection = std::make_shared<Connection>(io, bound);
        QCOMPARE(connection->side->assign(game.ends[1]), 0);
        // One turn: the handlers that come before the first read, then the one that reads.
        const auto turn = [&] {
            const std::size_t before = connection->reads.size();
            io.restart();
            while (connection->reads.size() == before && io.poll_one() == 1) {
            }
        };
        connection->side->read();
        turn();
        QCOMPARE(connection->reads, reads);
        if (bound < wanted) {
            // Parked until room is reported: no later turn reads.
            io.restart();
            io.poll();
            QCOMPARE(connection->reads, reads);
            connection->bound = std::size_t(1) << 40;
            connection->side->room();
            turn();
            QVERIFY(connection->reads.size() > reads.size());
        }
        QVERIFY(!connection->ended);
        connection->finished = true;
        connection->side->close();
        io.restart();
        io.poll();
    }

    // What waits for a game that does not read counts as held for games, and is taken off
    // once: when the game takes it, when the side is closed (not again when it is destroyed),
    // or when the side goes without a close with its connection.
    void aGameSidesHeldBytesAreTakenOffOnce_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("closed, then destroyed") << "close";
        QTest::newRow("destroyed without a close") << "destroy";
        QTest::newRow("taken by the game, then closed") << "drain";
    }
    void aGameSidesHeldBytesAreTakenOffOnce()
    {
        QFETCH(QString, end);
        GamePair game;
        const int small = 4096;
        QCOMPARE(::setsockopt(game.ends[1], SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
        const std::size_t before = held_bytes();
        auto io = std::make_unique<boost::asio::io_context>();
        auto connection = std::make_shared<Connection>(*io, std::size_t(1) << 40);
        QCOMPARE(connection->side->assign(game.ends[1]), 0);
        const std::vector<char> bytes(1 << 20, 'd');
        connection->side->write(bytes.data(), bytes.size());
        QVERIFY(connection->side->backlog());
        // What the game's socket did not take, exactly.
        const std::size_t taken = [&] {
            std::vector<char> space(65536);
            std::size_t total = 0;
            for (ssize_t n; (n = ::recv(game.ends[0], space.data(), space.size(), MSG_DONTWAIT)) > 0;)
                total += std::size_t(n);
            return total;
        }();
        QVERIFY(taken > 0 && taken < bytes.size());
        QCOMPARE(held_bytes() - before, bytes.size() - taken);
        if (end == "close") {
            connection->side->close();
            QCOMPARE(held_bytes(), before);
            io->poll(); // the aborted wait for room
            connection.reset();
            QCOMPARE(held_bytes(), before);
        } else if (end == "destroy") {
            // The wait for room keeps the connection until the io_context drops it.
            const std::weak_ptr<Connection> weak = connection;
            connection.reset();
            QCOMPARE(held_bytes() - before, bytes.size() - taken);
            io.reset();
            QVERIFY(weak.expired());
            QCOMPARE(held_bytes(), before);
        } else {
            std::size_t received = taken;
            std::vector<char> space(65536);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    io->poll();
                    for (ssize_t n; (n = ::recv(game.ends[0], space.data(), space.size(), MSG_DONTWAIT)) > 0;)
                        received += std::size_t(n);
                    return !connection->side->backlog();
                },
                10000));
            io->poll();
            for (ssize_t n; (n = ::recv(game.ends[0], space.data(), space.size(), MSG_DONTWAIT)) > 0;)
                received += std::size_t(n);
            QCOMPARE(received, bytes.size());
            QCOMPARE(held_bytes(), before);
            connection->side->close();
            io->poll();
            connection.reset();
            QCOMPARE(held_bytes(), before);
        }
    }
};

QUORVAN_TEST_GUILESS(tst_pagedmemory, TestPagedMemory)
#include "tst_pagedmemory.moc"
