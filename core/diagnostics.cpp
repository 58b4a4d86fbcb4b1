#include "diagnostics.h"

#include "platform/linux/posixio.h"

#include <QJsonDocument>
#include <QString>

#include <arpa/inet.h>
#include <atomic>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
std::atomic<bool> g_created{false};
}

std::shared_ptr<Diagnostics> Diagnostics::instance()
{
    static std::shared_ptr<Diagnostics> channel(new Diagnostics);
    g_created.store(true);
    return channel;
}

bool Diagnostics::exists()
{
    return g_created.load();
}

Diagnostics::~Diagnostics()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Diagnostics::connect(const std::string &hostPort)
{
    if (isConnected())
        return true;
    std::string host = "127.0.0.1";
    std::string port = std::to_string(defaultPort);
    const auto colon = hostPort.rfind(':');
    if (colon == std::string::npos) {
        if (!hostPort.empty())
            host = hostPort;
    } else {
        if (colon > 0)
            host = hostPort.substr(0, colon);
        if (colon + 1 < hostPort.size())
            port = hostPort.substr(colon + 1);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        log_error("Diagnostics connection error");
        return false;
    }
    int connected = -1;
    for (addrinfo *ai = found; ai && connected < 0; ai = ai->ai_next) {
        const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0)
            continue;
        if (::connect(fd, ai->ai_addr, ai->ai_addrlen) == 0)
            connected = fd;
        else
            ::close(fd);
    }
    ::freeaddrinfo(found);
    if (connected < 0) {
        // Logged outside the lock: this channel may itself be one of the log's writers.
        log_error("Diagnostics connection error");
        return false;
    }
    std::lock_guard lock(mutex_);
    if (fd_ >= 0)
        ::close(connected);
    else
        fd_ = connected;
    return true;
}

bool Diagnostics::isConnected() const
{
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

void Diagnostics::write(int level, const std::string &text)
{
    sendLine("log", std::string(log_level_name(level)) + " " + text);
}

void Diagnostics::send(const std::string &tag, const std::string &message)
{
    sendLine(tag, message);
}

void Diagnostics::send(const char *tag, const char *message)
{
    sendLine(tag ? tag : "", message ? message : "");
}

void Diagnostics::send_json(const char *tag, const QJsonObject &value)
{
    sendLine(tag, QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString());
}

void Diagnostics::send_json(const char *tag, const QJsonArray &value)
{
    sendLine(tag, QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString());
}

void Diagnostics::sendLine(const std::string &tag, const std::string &payload)
{
    std::string line = tag + '\t';
    for (char c : payload)
        line += (c == '\n' || c == '\r') ? ' ' : c;
    line += '\n';
    std::lock_guard lock(mutex_);
    if (fd_ < 0)
        return;
    if (!platform::posixio::sendAll(fd_, line.data(), line.size(), MSG_NOSIGNAL)) {
        ::close(fd_);
        fd_ = -1;
    }
}
