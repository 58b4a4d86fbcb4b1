// The pipe that carries a stream's bytes between two sockets in the kernel: what the second
// socket has no room for waits in it and leaves in order, the first socket's end and emptiness
// read as recv() tells them, and a send into a socket that can send no more is an error the
// caller hears of, never a signal that ends the process.

#include "didezerura/splicepipe.h"
#include "tests/support/testgroup.h"

#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

using didezerura::detail::SplicePipe;

namespace {

// A connected TCP pair on loopback, both ends non-blocking.
struct TcpPair {
    int sender = -1;
    int receiver = -1;
    TcpPair(int receiveBuffer = 0)
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
        sender = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer)
            ::setsockopt(sender, SOL_SOCKET, SO_SNDBUF, &receiveBuffer, sizeof receiveBuffer);
        ::connect(sender, reinterpret_cast<sockaddr *>(&address), sizeof address);
        receiver = ::accept(listener, nullptr, nullptr);
        if (receiveBuffer)
            ::setsockopt(receiver, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        ::close(listener);
        for (const int fd : {sender, receiver})
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    ~TcpPair()
    {
        ::close(sender);
        ::close(receiver);
    }
    bool connected() const { return sender >= 0 && receiver >= 0; }
};

// The first result of `call` that is not "would block", within a few seconds: -1 with EAGAIN when
// none came.
template <class Call>
ssize_t firstNotBlocking(Call call)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        const ssize_t result = call();
        if (result >= 0 || errno != EAGAIN || std::chrono::steady_clock::now() > deadline)
            return result;
        std::this_thread::yield();
    }
}

std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return bytes;
}

} // namespace

class TestSplicePipe final : public QObject {
    Q_OBJECT

private slots:
    void whatDoesNotFitWaitsAndLeavesInOrder()
    {
        TcpPair source;
        // A small destination: most of what the pipe takes must wait in it.
        TcpPair destination(4096);
        QVERIFY2(source.connected() && destination.connected(), "no loopback connection");
        SplicePipe pipe;
        QVERIFY(pipe.open(256 * 1024));
        QVERIFY2(pipe.capacity() >= 64 * 1024, qPrintable(QString("capacity %1").arg(pipe.capacity())));

        // Nothing sent yet: the source would block, as recv() says.
        QCOMPARE(pipe.fill(source.receiver, 65536), ssize_t(-1));
        QCOMPARE(errno, EAGAIN);

        const std::string sent = pattern(200 * 1024);
        std::size_t written = 0, filled = 0;
        std::string got;
        char buffer[65536];
        bool sawBacklog = false;
        // A small receive window opens again on the peer's acknowledgement, which a tight loop can
        // outrun: the loop waits for the sockets when nothing moved.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (got.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
            bool moved = false;
            if (written < sent.size()) {
                const ssize_t n = ::send(source.sender, sent.data() + written, sent.size() - written, MSG_NOSIGNAL);
                if (n > 0) {
                    written += std::size_t(n);
                    moved = true;
                }
            }
            const ssize_t in = pipe.fill(source.receiver, 1 << 20);
            if (in > 0) {
                filled += std::size_t(in);
                moved = true;
            }
            const ssize_t out = pipe.drain(destination.sender);
            QVERIFY2(out >= 0 || errno == EAGAIN, qPrintable(QString("drain failed: %1").arg(errno)));
            sawBacklog = sawBacklog || pipe.held() > 0;
            const ssize_t r = ::recv(destination.receiver, buffer, sizeof buffer, 0);
            if (r > 0) {
                got.append(buffer, std::size_t(r));
                moved = true;
            }
            if (!moved && out <= 0) {
                pollfd fds[2] = {{source.receiver, POLLIN, 0}, {destination.receiver, POLLIN, 0}};
                ::poll(fds, 2, 10);
            }
        }
        QVERIFY2(sawBacklog, "the destination took everything at once: nothing waited in the pipe");
        QCOMPARE(filled, sent.size());
        QCOMPARE(pipe.held(), std::size_t(0));
        QCOMPARE(got.size(), sent.size());
        QVERIFY2(got == sent, "the bytes came out of order or changed");

        // The source's end reads as recv()'s end.
        ::shutdown(source.sender, SHUT_WR);
        QCOMPARE(firstNotBlocking([&] { return pipe.fill(source.receiver, 65536); }), ssize_t(0));
    }

    void aSendThatCannotGoIsAnErrorNotASignal()
    {
        // SIGPIPE as a program gets it by default: a signal raised would end this test's process.
        const auto previous = ::signal(SIGPIPE, SIG_DFL);
        TcpPair source;
        TcpPair destination;
        QVERIFY2(source.connected() && destination.connected(), "no loopback connection");
        SplicePipe pipe;
        QVERIFY(pipe.open(64 * 1024));
        const std::string sent = pattern(1000);
        QCOMPARE(::send(source.sender, sent.data(), sent.size(), MSG_NOSIGNAL), ssize_t(sent.size()));
        QCOMPARE(firstNotBlocking([&] { return pipe.fill(source.receiver, 65536); }), ssize_t(sent.size()));
        ::shutdown(destination.sender, SHUT_WR);
        QCOMPARE(pipe.drain(destination.sender), ssize_t(-1));
        QCOMPARE(errno, EPIPE);
        QCOMPARE(pipe.held(), sent.size());
        sigset_t pending;
        sigemptyset(&pending);
        QCOMPARE(::sigpending(&pending), 0);
        QVERIFY2(!sigismember(&pending, SIGPIPE), "the drain left a SIGPIPE pending for the thread");
        ::signal(SIGPIPE, previous);
    }

    // A peer that closed and then resets what comes after its FIN: the kernel's splice sends the
    // pipe in batches, the first goes, and the reset that comes back before the second raises
    // SIGPIPE while the call returns the first batch's bytes. The drain tells those bytes, then
    // the error, and the process hears no signal.
    void aPeerThatResetsPartWayIsAnErrorNotASignal()
    {
        static volatile sig_atomic_t raised = 0;
        raised = 0;
        struct sigaction counting {};
        struct sigaction previous {};
        counting.sa_handler = [](int) { raised = 1; };
        sigemptyset(&counting.sa_mask);
        QCOMPARE(::sigaction(SIGPIPE, &counting, &previous), 0);
        const auto restore = qScopeGuard([&] { ::sigaction(SIGPIPE, &previous, nullptr); });
        TcpPair source;
        TcpPair destination;
        QVERIFY2(source.connected() && destination.connected(), "no loopback connection");
        SplicePipe pipe;
        QVERIFY(pipe.open(1 << 20));
        const std::size_t want = std::min<std::size_t>(pipe.room(), 512 * 1024);
        QVERIFY2(want > 2 * 65536, qPrintable(QString("a pipe of %1 bytes holds too little").arg(pipe.room())));
        const std::string piece = pattern(65536);
        for (int round = 0; pipe.held() < want && round < 10000; ++round) {
            ::send(source.sender, piece.data(), std::min(piece.size(), want - pipe.held()), MSG_NOSIGNAL);
            pipe.fill(source.receiver, want - pipe.held());
        }
        QCOMPARE(pipe.held(), want);

        ::close(destination.receiver);
        destination.receiver = -1;
        // The FIN has come once the sender's read ends: the peer resets whatever it gets next.
        pollfd finished{destination.sender, POLLIN, 0};
        QVERIFY2(::poll(&finished, 1, 10000) == 1, "the peer's FIN did not come");
        char byte;
        QCOMPARE(::recv(destination.sender, &byte, 1, 0), ssize_t(0));

        ssize_t moved = 0;
        int drains = 0;
        while ((moved = pipe.drain(destination.sender)) > 0 && ++drains < 100) {
        }
        const int code = errno;
        QVERIFY2(!raised,
                 qPrintable(
                     QString("the drain let SIGPIPE reach the process after %1 drains that moved bytes").arg(drains)));
        QCOMPARE(moved, ssize_t(-1));
        QCOMPARE(code, EPIPE);
    }
};

QUORVAN_TEST_GUILESS(tst_splicepipe, TestSplicePipe)
#include "tst_splicepipe.moc"
