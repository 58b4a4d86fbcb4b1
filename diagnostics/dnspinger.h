#pragma once

#include "pinger.h"

#include <QString>

#include <cstdint>

class QUdpSocket;

// Round trip of one A query for a well-known host name to a DNS server, whatever the answer
// says: a server that answers "no such name" is working.
class DnsPinger final : public Pinger {
    Q_OBJECT

public:
    explicit DnsPinger(QObject *parent);

    void ping(const QHostAddress &address, std::chrono::milliseconds timeout) override;

    // Scan responses for address records and emit dnsReply after each success.
    void setDetailedReplies(bool on) { detailedReplies_ = on; }
    // The port queries go to: the targets' DNS port (53) unless set.
    void setServerPort(std::uint16_t port) { serverPort_ = port; }
    QString domain() const { return domain_; }

Q_SIGNALS:
    void dnsReply(QHostAddress dns_server, bool has_ip_records, int rtt);
    // A response to a standard query from a server a probe waits for.
    void replyReceived(std::uint16_t query_id, bool has_ip_records, QHostAddress sender, std::uint16_t sender_port);

private:
    void onReadyRead();

    QUdpSocket *socket_;
    QString domain_;
    std::uint16_t nextQueryId_;
    std::uint16_t serverPort_;
    bool detailedReplies_ = false;
};
