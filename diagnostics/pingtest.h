#pragma once

#include "diagnostictest.h"

#include <cstdint>
#include <memory>
#include <vector>

class DnsPinger;
class IcmpPinger;
class QTimer;
class TcpPinger;

// Latency, jitter and loss to one host by ICMP echo, TCP connect to 443 and a DNS query, one
// probe of each every 100 ms until 1000 ms before the deadline.
class PingTest final : public DiagnosticTest {
    Q_OBJECT

public:
    struct MethodStats {
        std::uint32_t sent = 0;
        std::uint32_t received = 0;
        std::vector<int> samples; // round trips and -1 for losses, in arrival order
        std::uint32_t rttSum = 0;
        std::uint32_t jitterSum = 0;

        void addSample(int rtt);
        // Both are means over the same whole-millisecond replies, kept to the fraction alike: a
        // truncated average (0 for 0.7 ms) beside a fractional jitter reads as a contradiction.
        double averageRtt() const;
        double jitter() const;
        std::uint32_t packetLossPerc() const;
        QJsonObject toJson() const;
    };

    class Result final : public DiagnosticTest::Result {
    public:
        QJsonObject toJson() const override;

        MethodStats icmp;
        MethodStats tcp;
        MethodStats udp;
    };

    PingTest(const QString &host, unsigned durationMs, QObject *parent);
    ~PingTest() override;

protected:
    void onStart() override;
    DiagnosticTest::Result *result() override;

private:
    void onHostResolved(const QHostAddress &address);
    void sendProbes();
    void onReply(MethodStats Result::*method, int rtt);
    void onLost(MethodStats Result::*method);

    IcmpPinger *icmpPinger_;
    TcpPinger *tcpPinger_;
    DnsPinger *dnsPinger_;
    QString host_;
    std::unique_ptr<Result> result_;
    QHostAddress target_;
    QTimer *probeTimer_ = nullptr;
};
