#pragma once

#include "diagnostictest.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

class IcmpPinger;
class QTimer;

// A route trace: ICMP echoes with growing time-to-live, one every 50 ms, over several passes
// until 1000 ms before the deadline, with per-hop figures and the routers' names.
class Mtr final : public DiagnosticTest {
    Q_OBJECT

public:
    enum class Error {
        NoError = 0,
        WaitingReply = 1,
        NoReply = 2,
        Unreacheable = 3,
    };
    Q_ENUM(Error)

    struct Hop {
        QHostAddress address;
        QString host;
        Error error = Error::WaitingReply;
        std::uint32_t sent = 0;
        std::uint32_t recv = 0;
        std::uint32_t rttSum = 0;
        std::uint32_t minRtt = 0;
        std::uint32_t maxRtt = 0;
        std::uint32_t lastRtt = 0;
        bool lost = false;
    };

    class Result final : public DiagnosticTest::Result {
    public:
        QJsonObject toJson() const override;
        std::vector<Hop> hops; // by TTL while the trace runs, from TTL 1 once it ended
    };

    Mtr(const QString &host, unsigned durationMs, QObject *parent);
    ~Mtr() override;

    // The reply class of an echo status: 0 reached, 11 a router's time-exceeded, 3 unreachable,
    // -1 not usable.
    static int classifyIcmpStatus(int status);

protected:
    void onStart() override;
    DiagnosticTest::Result *result() override;

private:
    void onHostResolved(const QHostAddress &address);
    void sendProbe();
    void onEchoReply(std::uint8_t reqTtl, void *data, uint size);
    void onReverseLookupDone(const QHostAddress &address, bool failed, const QString &hostName, const QString &error);
    Hop &hopAt(int ttl);
    int findHop(const QHostAddress &address) const;
    void finalizeHops();

    IcmpPinger *pinger_;
    QString host_;
    std::unique_ptr<Result> result_;
    QHash<QString, QString> names_; // by address text; a null name: looking up, or none found
    QHostAddress target_;
    QList<int> pendingLookups_;
    int nextTtl_ = 1;
    int serverTtl_ = 0;
    bool finalised_ = false;
    QTimer *probeTimer_ = nullptr;
};
