#pragma once

#include <QHostAddress>
#include <QObject>

#include <memory>
#include <vector>

class CommunityServer;
class IcmpPinger;

// One run of round-trip measurements to community servers: three ICMP echoes per server, one
// after another, all servers at once; a server's ping is the mean of its answered echoes.
// Add the servers, connect the signals, then start.
class CommunityServersPing : public QObject {
    Q_OBJECT

public:
    explicit CommunityServersPing(QObject *parent);
    ~CommunityServersPing() override;

    // False after the start, and for servers without a global address to ping.
    bool addServer(const std::shared_ptr<CommunityServer> &server);
    void start();

Q_SIGNALS:
    void serverPinged(const std::shared_ptr<CommunityServer> &cs, int rtt);
    void allServersPinged();

private:
    struct ServerPing {
        std::shared_ptr<CommunityServer> server;
        QHostAddress address;
        IcmpPinger *pinger = nullptr;
        int rttSum = 0;
        int replies = 0;
        int attempts = 0;
    };

    void onPingDone(std::size_t index);

    bool started_ = false;
    int finishedServers_ = 0;
    std::vector<ServerPing> servers_;
};
