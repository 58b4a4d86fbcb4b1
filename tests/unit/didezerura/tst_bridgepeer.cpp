// Whose bridge on this machine the engine uses: the local services' user is the one whose socket
// last completed a TLS handshake with their certificate. Whoever holds their port while they are
// away, and fails the handshake in any way, leaves that user as it was: its own listeners stay
// refused, those of the services' user stay used.

#include "didezerura/bridgepeer.h"
#include "didezerura/httpsexchange.h"
#include "tests/support/ownnetwork.h"
#include "tests/support/testcertificate.h"
#include "tests/support/testgroup.h"

#include <QScopeGuard>
#include <QTest>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace std::chrono_literals;

namespace bridgepeertest {

// Up to 8 listeners on loopback made by a child that became user `uid` first: a connection that
// waits on one to be taken is that user's, as a bridge's that the engine asks about. Empty, with
// `why`, when the child could not.
std::vector<int> listenersOf(uid_t uid, int count, std::string *why)
{
    count = std::clamp(count, 1, 8);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        *why = std::string("socketpair: ") + std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls here: the parent may have threads.
        int failed[2] = {0, 0};
        int fds[8];
        int n = 0;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
            failed[0] = 1;
        for (; failed[0] == 0 && n < count; ++n) {
            fds[n] = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in local{};
            local.sin_family = AF_INET;
            local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (fds[n] < 0 || ::bind(fds[n], reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
                || ::listen(fds[n], 8) != 0)
                failed[0] = 2;
        }
        failed[1] = errno;
        char control[CMSG_SPACE(sizeof fds)] = {};
        iovec data{failed, sizeof failed};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        if (failed[0] == 0) {
            message.msg_control = control;
            message.msg_controllen = CMSG_SPACE(sizeof(int) * count);
            cmsghdr *header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int) * count);
            std::memcpy(CMSG_DATA(header), fds, sizeof(int) * count);
        }
        (void)!::sendmsg(pair[1], &message, 0);
        ::_exit(0);
    }
    ::close(pair[1]);
    int failed[2] = {-1, 0};
    char control[CMSG_SPACE(sizeof(int) * 8)] = {};
    iovec data{failed, sizeof failed};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = child > 0 ? ::recvmsg(pair[0], &message, MSG_CMSG_CLOEXEC) : -1;
    ::close(pair[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    std::vector<int> listeners;
    if (got == ssize_t(sizeof failed) && failed[0] == 0)
        for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
                for (std::size_t i = 0; i < (header->cmsg_len - CMSG_LEN(0)) / sizeof(int); ++i) {
                    int fd;
                    std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof fd);
                    listeners.push_back(fd);
                }
    if (int(listeners.size()) != count) {
        *why = got != ssize_t(sizeof failed) ? std::string("the child ended without a word")
               : failed[0] == 1              ? "becoming user " + std::to_string(uid) + ": " + std::strerror(failed[1])
               : failed[0] == 2              ? std::string("listening: ") + std::strerror(failed[1])
                                             : std::string("the listeners did not come");
        for (const int fd : listeners)
            ::close(fd);
        return {};
    }
    return listeners;
}

// What whoever holds the services' port does with the engine's connection.
enum class Holder { Services, ShutsAtOnce, AnswersPlainText, ShowsAnotherCertificate, NeverAnswers };

// A program of user `uid` on a port of 127.0.0.1 that takes one connection and treats it the
// way `holder` does, keeping it open until it goes. It accepts the connection itself: an
// accepted socket belongs to the user of the program that accepted it.
class ServerOf {
public:
    ServerOf(uid_t uid, Holder holder, const TestCertificate &identity) : tls_(asio::ssl::context::tls_server)
    {
        // All that allocates is done before the fork.
        const QByteArray key = identity.key.toPem();
        tls_.use_certificate_chain(asio::buffer(identity.pem.constData(), std::size_t(identity.pem.size())));
        tls_.use_private_key(asio::buffer(key.constData(), std::size_t(key.size())), asio::ssl::context::pem);
        SSL *ssl = SSL_new(tls_.native_handle());
        static const char refusal[] = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
        static const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
        int toChild[2];
        int toParent[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(toParent, O_CLOEXEC) != 0) {
            why_ = std::string("pipe2: ") + std::strerror(errno);
            SSL_free(ssl);
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            // The parent has threads: none of them takes a lock this child needs, and the test
            // ends the child once it is done.
            ::alarm(60);
            int told[3] = {0, 0, 0}; // the port, or the step that failed and its errno
            const auto fail = [&](int step) {
                told[1] = step;
                told[2] = errno;
                (void)!::write(toParent[1], told, sizeof told);
                ::_exit(1);
            };
            if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
                fail(1);
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in local{};
            local.sin_family = AF_INET;
            local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof local;
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0 || ::listen(fd, 4) != 0
                || ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &size) != 0)
                fail(2);
            told[0] = ntohs(local.sin_port);
            (void)!::write(toParent[1], told, sizeof told);
            const int taken = ::accept(fd, nullptr, nullptr);
            if (taken >= 0) {
                switch (holder) {
                case Holder::ShutsAtOnce: ::shutdown(taken, SHUT_WR); break;
                case Holder::AnswersPlainText: (void)!::write(taken, refusal, sizeof refusal - 1); break;
                case Holder::NeverAnswers: break;
                case Holder::Services:
                case Holder::ShowsAnotherCertificate: {
                    SSL_set_fd(ssl, taken);
                    if (SSL_accept(ssl) == 1 && holder == Holder::Services) {
                        char request[4096];
                        if (SSL_read(ssl, request, sizeof request) > 0)
                            SSL_write(ssl, answer, sizeof answer - 1);
                    }
                    break;
                }
                }
            }
            char end;
            (void)!::read(toChild[0], &end, 1);
            ::_exit(0);
        }
        SSL_free(ssl);
        ::close(toChild[0]);
        ::close(toParent[1]);
        toChild_ = toChild[1];
        int told[3] = {0, -1, 0};
        const ssize_t got = child_ > 0 ? ::read(toParent[0], told, sizeof told) : -1;
        ::close(toParent[0]);
        if (child_ < 0)
            why_ = std::string("fork: ") + std::strerror(errno);
        else if (got != ssize_t(sizeof told))
            why_ = "the program of user " + std::to_string(uid) + " ended without a word";
        else if (told[1] != 0)
            why_ = std::string(told[1] == 1 ? "becoming user " + std::to_string(uid) : std::string("listening")) + ": "
                   + std::strerror(told[2]);
        else
            port_ = std::uint16_t(told[0]);
    }
    ~ServerOf()
    {
        if (toChild_ >= 0)
            ::close(toChild_);
        if (child_ > 0) {
            ::kill(child_, SIGTERM);
            ::waitpid(child_, nullptr, 0);
        }
    }

    // 0 when it did not start, with why().
    std::uint16_t port() const { return port_; }
    const std::string &why() const { return why_; }

private:
    asio::ssl::context tls_;
    pid_t child_ = -1;
    int toChild_ = -1;
    std::uint16_t port_ = 0;
    std::string why_;
};

// The engine's exchange with the web service at `port` of 127.0.0.1, run to its end.
didezerura::detail::HttpsResult exchange(asio::io_context &io, asio::ssl::context &trust, std::uint16_t port)
{
    auto https = std::make_shared<didezerura::detail::HttpsExchange>(
        io, trust, std::vector<didezerura::WebServiceEndpoint>{{"127.0.0.1", port}}, 0, 1500ms);
    std::optional<didezerura::detail::HttpsResult> result;
    https->start({"GET", "/v1/ping", {}, {}}, [&](didezerura::detail::HttpsResult done) { result = std::move(done); });
    io.restart();
    while (!result && io.run_one_for(10s) != 0) {
    }
    return result.value_or(didezerura::detail::HttpsResult::failed(didezerura::Error("the exchange never ended")));
}

// What the engine says of a bridge at `port` of 127.0.0.1, reached as it reaches one.
std::optional<std::string> bridgeProblem(asio::io_context &io, std::uint16_t port)
{
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
    return didezerura::detail::bridge_peer_problem(socket);
}

QString shown(const std::optional<std::string> &problem)
{
    return problem ? QString::fromStdString(*problem) : QStringLiteral("(used)");
}

} // namespace bridgepeertest

using namespace bridgepeertest;
Q_DECLARE_METATYPE(bridgepeertest::Holder)

class TestBridgePeer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFailedHandshakeLeavesTheServicesUserAsItWas_data()
    {
        QTest::addColumn<Holder>("holder");
        QTest::newRow("shuts its side at once") << Holder::ShutsAtOnce;
        QTest::newRow("answers in plain text") << Holder::AnswersPlainText;
        QTest::newRow("shows a certificate of its own") << Holder::ShowsAnotherCertificate;
        QTest::newRow("never answers") << Holder::NeverAnswers;
    }
    void aFailedHandshakeLeavesTheServicesUserAsItWas()
    {
        QFETCH(Holder, holder);
        if (const std::optional<std::string> refused = anotherUserRefused())
            QSKIP(qPrintable(QStringLiteral("another user's sockets need leave to become one: %1")
                                 .arg(QString::fromStdString(*refused))));
        std::string why;
        // The services run as one user (their port and a bridge of theirs), the squatter as another
        // (the services' port while they are away, and a bridge's kept port). A bridge is asked
        // about before it takes the connection, as the listener's.
        const std::vector<int> bridges = listenersOf(65533, 1, &why);
        QVERIFY2(!bridges.empty(), why.c_str());
        const std::vector<int> kept = listenersOf(65534, 1, &why);
        QVERIFY2(!kept.empty(), why.c_str());
        const auto closeBridges = qScopeGuard([&] {
            ::close(bridges[0]);
            ::close(kept[0]);
        });
        const auto portOf = [](int fd) {
            sockaddr_in local{};
            socklen_t size = sizeof local;
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &size);
            return std::uint16_t(ntohs(local.sin_port));
        };

        const TestCertificate identity = TestCertificate::loopback();
        asio::io_context io;
        asio::ssl::context trust(asio::ssl::context::tls_client);
        trust.add_certificate_authority(asio::buffer(identity.pem.constData(), std::size_t(identity.pem.size())));
        ServerOf services(65533, Holder::Services, identity);
        QVERIFY2(services.port(), services.why().c_str());
        ServerOf squatter(65534, holder, TestCertificate::loopback());
        QVERIFY2(squatter.port(), squatter.why().c_str());

        const didezerura::detail::HttpsResult verified = exchange(io, trust, services.port());
        QVERIFY2(!verified.error && verified.status == 200,
                 qPrintable(QStringLiteral("the services did not answer: %1 (status %2)")
                                .arg(QString::fromStdString(verified.error.text()))
                                .arg(verified.status)));
        const std::optional<std::string> before = bridgeProblem(io, portOf(bridges[0]));
        QVERIFY2(!before, qPrintable(shown(before)));

        const didezerura::detail::HttpsResult failed = exchange(io, trust, squatter.port());
        QVERIFY2(failed.error,
                 qPrintable(QStringLiteral("the squatter was taken for the services (status %1)").arg(failed.status)));
        // The services' bridge is still theirs; the squatter's is still a stranger's.
        const std::optional<std::string> theirs = bridgeProblem(io, portOf(bridges[0]));
        QVERIFY2(!theirs, qPrintable(shown(theirs)));
        const std::string at = "127.0.0.1:" + std::to_string(portOf(kept[0]));
        QCOMPARE(
            shown(bridgeProblem(io, portOf(kept[0]))),
            QString::fromStdString("The bridge at " + at
                                   + " belongs to user 65534, neither this user nor the local services': not used"));
    }
};

QUORVAN_TEST_GUILESS(tst_bridgepeer, TestBridgePeer)
#include "tst_bridgepeer.moc"
