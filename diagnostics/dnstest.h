#pragma once

#include "diagnostictest.h"

#include <cstdint>
#include <memory>
#include <vector>

class DnsPinger;
class QTimer;

// The system's DNS resolver against four public ones: one query to each every 100 ms, ranked
// by average round trip at the end, with a speed score for the system's rank.
class DnsTest final : public DiagnosticTest {
    Q_OBJECT

public:
    struct Server {
        QHostAddress address;
        QHostAddress address2;
        QString description;
        QString location;
        bool isSystemDns = false;
        std::uint32_t queriesSent = 0;
        std::uint32_t queriesSuccess = 0;
        std::uint32_t queriesError = 0;
        std::uint32_t rttSum = 0;

        std::uint32_t answers() const { return queriesSuccess + queriesError; }
        float averageRtt() const;
    };

    class Result final : public DiagnosticTest::Result {
    public:
        QJsonObject toJson() const override;
        int speedPercent() const;

        std::vector<Server> servers;
        int systemDnsIndex = -1;
    };

    DnsTest(const QString &domain, unsigned durationMs, QObject *parent);
    ~DnsTest() override;

    // 10/8, 172.16/12, 192.168/16 and fc00::/7.
    static bool isPrivateUse(const QHostAddress &address);
    // The order of the ranking: by average round trip, resolvers that never answered last.
    static void rank(std::vector<Server> &servers);

protected:
    void onStart() override;
    DiagnosticTest::Result *result() override;

private:
    void readSystemDnsServers();
    void sendQueries();
    void onDnsReply(const QHostAddress &server, bool hasIpRecords, int rtt);
    Server *findServer(const QHostAddress &address);

    DnsPinger *pinger_;
    QString domain_;
    std::vector<Server> builtIn_;
    std::unique_ptr<Server> systemServer_;
    std::unique_ptr<Result> result_;
    QTimer *queryTimer_ = nullptr;
};
