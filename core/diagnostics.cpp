#include "diagnostics.h"

#include "guithread.h"
#include "protectedliteral.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QThreadPool>
#include <QtDebug>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <fcntl.h>

#include <chrono>
#include <cstring>
#include <exception>
#include <functional>

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

std::atomic<bool> g_created{false};
std::mutex dialogsLock;
Diagnostics::Dialogs dialogs;

Diagnostics::Dialogs currentDialogs()
{
    std::lock_guard guard(dialogsLock);
    return dialogs;
}

constexpr std::size_t greetingLimit = 32;
const char *const protocolError = "A protocol error has occurred. Ensure to use a compatible server";

std::atomic<std::int64_t> g_deadlineMs{Diagnostics::attemptDeadlineMs};

// What the user reads when the attempt failed: what happened, in words, never a step's name.
QString plainConnectFailure(const std::string &host, const std::string &port, bool reached, bool unanswered,
                            const char *failedStep, const boost::system::error_code &failure)
{
    const QString server = QString::fromStdString(host) + QLatin1Char(':') + QString::fromStdString(port);
    if (unanswered && reached)
        return QCoreApplication::translate(
                   "Diagnostics",
                   "The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a "
                   "diagnostics server and that it runs, then start again.")
            .arg(server);
    if (unanswered)
        return QCoreApplication::translate(
                   "Diagnostics",
                   "The diagnostics server %1 did not answer. Make sure that the address is right and that the "
                   "server runs, then start again.")
            .arg(server);
    if (std::strcmp(failedStep, "resolve") == 0)
        return QCoreApplication::translate(
                   "Diagnostics",
                   "The address of the diagnostics server %1 was not found. Make sure that the address is right.")
            .arg(QString::fromStdString(host));
    if (std::strcmp(failedStep, "read_until") == 0) {
        // More than a greeting's bytes without its end: not a server of this protocol.
        if (failure == asio::error::not_found)
            return QString::fromLatin1(protocolError);
        return QCoreApplication::translate("Diagnostics",
                                           "The diagnostics server %1 closed the connection without answering.")
            .arg(server);
    }
    return QCoreApplication::translate(
               "Diagnostics",
               "The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the "
               "server runs, then start again.")
        .arg(server, QString::fromStdString(failure.message()));
}

} // namespace

struct Diagnostics::Channel {
    explicit Channel(asio::io_context &io) : socket(io) {}
    tcp::socket socket;
};

void DiagnosticsAttempt::cancel()
{
    cancelled_ = true;
    std::lock_guard guard(interruptLock_);
    if (interrupt_)
        interrupt_();
}

std::shared_ptr<Diagnostics> Diagnostics::instance()
{
    static std::shared_ptr<Diagnostics> channel(new Diagnostics);
    g_created.store(true);
    return channel;
}

std::shared_ptr<Diagnostics> Diagnostics::create()
{
    return std::shared_ptr<Diagnostics>(new Diagnostics);
}

bool Diagnostics::exists()
{
    return g_created.load();
}

void Diagnostics::setAttemptDeadline(std::chrono::milliseconds deadline)
{
    g_deadlineMs = deadline.count();
}

std::chrono::milliseconds Diagnostics::attemptDeadline()
{
    return std::chrono::milliseconds(g_deadlineMs.load());
}

void Diagnostics::setDialogs(Dialogs value)
{
    std::lock_guard guard(dialogsLock);
    dialogs = std::move(value);
}

const char *Diagnostics::handshakeToken()
{
    return QUORVAN_PROTECTED_LITERAL(0x5a3c91e7d2406b8full, "QUORVAN-DIAG");
}

Diagnostics::Diagnostics() : io_context(std::make_unique<asio::io_context>()) {}

Diagnostics::~Diagnostics()
{
    if (sender_thread.joinable()) {
        {
            std::lock_guard lock(queue_mutex);
            active = false;
        }
        queue_cv.notify_all();
        // A write to a server that stopped reading would hold the join: end it.
        if (socket) {
            boost::system::error_code ignored;
            socket->socket.shutdown(tcp::socket::shutdown_both, ignored);
        }
        sender_thread.join();
    }
    connected_ = false;
    if (socket) {
        boost::system::error_code ignored;
        socket->socket.close(ignored);
    }
    socket.reset();
}

std::pair<std::string, std::string> Diagnostics::splitAddress(const std::string &hostPort)
{
    std::string host;
    std::string port;
    const auto colon = hostPort.rfind(':');
    if (colon == std::string::npos) {
        port = hostPort;
    } else {
        host = hostPort.substr(0, colon);
        port = hostPort.substr(colon + 1);
    }
    if (host.empty())
        host = "localhost";
    if (port.empty())
        port = std::to_string(defaultPort);
    return {host, port};
}

bool Diagnostics::acceptsGreeting(const std::string &line)
{
    const std::size_t tokenLength = std::strlen(handshakeToken());
    if (line.size() < tokenLength + 3)
        return false;
    return line.compare(0, tokenLength, handshakeToken()) == 0 && line.compare(tokenLength + 1, 2, "v1") == 0;
}

bool Diagnostics::connect(const std::string &hostPort)
{
    if (isConnected())
        return true;
    const auto [host, port] = splitAddress(hostPort);
    qDebug().noquote() << QStringLiteral("Diagnostics: connect to %1:%2")
                              .arg(QString::fromStdString(host), QString::fromStdString(port));

    auto error = std::make_shared<std::string>("Unknown error occurred");
    auto *attempt = new DiagnosticsAttempt;
    QThreadPool::globalInstance()->start([this, host = host, port = port, attempt, error] {
        try {
            handshake(host, port, attempt, error.get());
        } catch (const std::exception &e) {
            *error = e.what();
        }
        QMetaObject::invokeMethod(attempt, &DiagnosticsAttempt::ended, Qt::QueuedConnection);
        // Last: once this is seen the GUI thread may release the attempt.
        attempt->ended_ = true;
    });

    const Dialogs shown = currentDialogs();
    if (shown.progress) {
        shown.progress(attempt);
    } else {
        QEventLoop loop;
        QObject::connect(attempt, &DiagnosticsAttempt::ended, &loop, &QEventLoop::quit);
        if (!attempt->isEnded())
            loop.exec();
    }
    attempt->cancel();
    while (!attempt->isEnded())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    attempt->deleteLater();

    if (!isConnected()) {
        if (shown.error)
            shown.error(QStringLiteral("Diagnostics connection error"), QString::fromStdString(*error));
        return false;
    }
    return true;
}

void Diagnostics::handshake(const std::string &host, const std::string &port, DiagnosticsAttempt *attempt,
                            std::string *error)
{
    if (attempt->cancelled_)
        return;
    // The steps run asynchronously on this thread, so that Cancel and the deadline end a blocked
    // step by closing the socket through the context; later writes are synchronous and need no
    // thread to run it.
    asio::io_context &io = *io_context;
    io.restart();
    auto channel = std::make_unique<Channel>(io);
    tcp::socket &probe = channel->socket;
    tcp::resolver resolver(io);
    {
        std::lock_guard guard(attempt->interruptLock_);
        attempt->interrupt_ = [&io, &probe, &resolver] {
            asio::post(io, [&probe, &resolver] {
                boost::system::error_code ignored;
                resolver.cancel();
                probe.close(ignored);
            });
        };
    }
    const auto clearInterrupt = [attempt] {
        std::lock_guard guard(attempt->interruptLock_);
        attempt->interrupt_ = nullptr;
    };

    boost::system::error_code failure = asio::error::timed_out;
    const char *failedStep = "connect";
    bool reached = false;
    std::string greeting;
    bool greeted = false;
    asio::streambuf buffer(greetingLimit);
    tcp::resolver::results_type resolved;
    const std::function<void()> connected = [&] {
        qDebug() << "Diagnostics connected, starting handshake";
        reached = true;
        asio::async_read_until(probe, buffer, '\n', [&](const boost::system::error_code &ec3, std::size_t) {
            if (ec3) {
                failure = ec3;
                failedStep = "read_until";
                return;
            }
            greeting.assign(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
            greeted = true;
        });
    };
    // The addresses in turn, each on a socket opened close-on-exec: the client's child
    // processes get no handle on the channel.
    std::function<void(tcp::resolver::results_type::const_iterator)> connectFrom;
    connectFrom = [&](tcp::resolver::results_type::const_iterator next) {
        if (next == resolved.end())
            return;
        boost::system::error_code openError;
        probe.close(openError);
        probe.open(next->endpoint().protocol(), openError);
        if (openError) {
            failure = openError;
            return;
        }
        ::fcntl(probe.native_handle(), F_SETFD, FD_CLOEXEC);
        probe.async_connect(next->endpoint(), [&, next](const boost::system::error_code &ec2) {
            if (!ec2)
                return connected();
            failure = ec2;
            if (ec2 != asio::error::operation_aborted)
                connectFrom(std::next(next));
        });
    };
    resolver.async_resolve(host, port, [&](const boost::system::error_code &ec, tcp::resolver::results_type results) {
        if (ec) {
            failure = ec;
            failedStep = "resolve";
            return;
        }
        resolved = std::move(results);
        connectFrom(resolved.begin());
    });
    if (attempt->cancelled_)
        return clearInterrupt();
    io.run_for(attemptDeadline());
    clearInterrupt();
    if (!greeted) {
        // Still pending: the deadline ended the attempt, not a failed step.
        const bool unanswered = !io.stopped();
        boost::system::error_code ignored;
        resolver.cancel();
        probe.close(ignored);
        // The steps the deadline left pending end here, aborted, while this frame still lives.
        io.restart();
        io.poll();
        const std::string text = unanswered ? std::string("no answer within the deadline")
                                            : std::string(failedStep) + ": " + failure.message();
        log_error("Diagnostics connect error: " + text);
        *error = (attempt->cancelled_ ? QCoreApplication::translate(
                                            "Diagnostics", "Connecting to the diagnostics server %1:%2 was cancelled.")
                                            .arg(QString::fromStdString(host), QString::fromStdString(port))
                                      : plainConnectFailure(host, port, reached, unanswered, failedStep, failure))
                     .toStdString();
        return;
    }

    const std::size_t tokenLength = std::strlen(handshakeToken());
    qDebug().noquote() << "Diagnostics handshake: "
                              + QString::fromStdString(greeting.size() > tokenLength ? greeting.substr(tokenLength)
                                                                                     : std::string());
    boost::system::error_code ec;
    if (!acceptsGreeting(greeting)) {
        asio::write(probe, asio::buffer("KO\n", 3), ec);
        probe.close(ec);
        log_error("Diagnostics protocol error");
        *error = protocolError;
        return;
    }
    qDebug() << "Diagnostics handshake successful";
    asio::write(probe, asio::buffer("OK\n", 3), ec);
    if (ec) {
        const std::string text = "write: " + ec.message();
        log_error("Diagnostics connect error: " + text);
        *error = text;
        return;
    }
    socket = std::move(channel);
    {
        std::lock_guard lock(queue_mutex);
        active = true;
    }
    connected_ = true;
    sender_thread = std::thread([this] { send_loop(); });
}

void Diagnostics::enqueue(const char *tag, const std::string &text)
{
    if (!connected_.load())
        return;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::lock_guard lock(queue_mutex);
    const std::uint64_t seq = next_seq.fetch_add(1);
    if (queue.size() >= queueLimit)
        return;
    std::string body = "|" + std::to_string(now) + "|" + std::to_string(seq) + "|" + (tag ? tag : "") + "|" + text;
    queue.push_back(std::to_string(body.size()) + body);
    queued_ = queue.size();
    queue_cv.notify_one();
}

void Diagnostics::send_loop()
{
    try {
        for (;;) {
            std::string record;
            {
                std::unique_lock lock(queue_mutex);
                queue_cv.wait(lock, [this] { return !queue.empty() || !active; });
                if (!active)
                    return;
                record = std::move(queue.front());
                queue.pop_front();
                queued_ = queue.size();
            }
            boost::system::error_code ec;
            asio::write(socket->socket, asio::buffer(record), ec);
            if (!ec)
                continue;
            bool stopping;
            {
                std::lock_guard lock(queue_mutex);
                stopping = !active;
            }
            connected_ = false;
            if (!stopping) {
                log_error("Diagnostics server error: " + ec.message());
                const QString text =
                    QCoreApplication::translate(
                        "Diagnostics",
                        "The connection to the diagnostics server was lost (%1). The log is no longer sent to it.")
                        .arg(QString::fromStdString(ec.message()));
                const Dialogs shown = currentDialogs();
                if (QCoreApplication *app = QCoreApplication::instance(); app && shown.error)
                    runInGuiThread(app,
                                   [shown, text] { shown.error(QStringLiteral("Diagnostics server error"), text); });
            }
            socket->socket.close(ec);
            return;
        }
    } catch (const std::exception &e) {
        connected_ = false;
        log_error(std::string("Diagnostics sender stopped: ") + e.what());
    }
}

bool Diagnostics::dropIfFull()
{
    if (queued_.load(std::memory_order_relaxed) < queueLimit || !connected_.load(std::memory_order_relaxed))
        return false;
    next_seq.fetch_add(1);
    return true;
}

void Diagnostics::write(int level, const std::string &text)
{
    if (dropIfFull())
        return;
    static constexpr const char *letters[] = {"E", "W", "N", "I", "D"};
    const char *letter = level >= 0 && level < 5 ? letters[level] : "?";
    enqueue("log", std::string(letter) + "|" + QString::fromStdString(text).toStdString());
}

void Diagnostics::send(const std::string &tag, const std::string &message)
{
    enqueue(tag.c_str(), message);
}

void Diagnostics::send(const char *tag, const char *message)
{
    enqueue(tag, message ? message : "");
}

void Diagnostics::send(const char *tag, const QString &message)
{
    enqueue(tag, message.toStdString());
}

void Diagnostics::send_json(const char *tag, const QJsonObject &value)
{
    enqueue(tag, QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)).toStdString());
}

void Diagnostics::send_json(const char *tag, const QJsonArray &value)
{
    enqueue(tag, QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)).toStdString());
}

const char *app_status_name(int status)
{
    static constexpr const char *names[] = {
        "initialized",           "started", "login",     "loading_apps", "discover_network_interfaces", "network_map",
        "waiting_remote_config", "running", "do_logout", "logout"};
    return status >= 0 && status < 10 ? names[status] : "unknown";
}
