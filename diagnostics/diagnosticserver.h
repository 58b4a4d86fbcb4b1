#pragma once

#include "core/rtt_samplesgenerator.h"
#include "platform/hostlookup.h"

#include <QHostAddress>
#include <QPointer>
#include <QString>

#include <boost/circular_buffer.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

class GatewayFinder;
class Pinger;
class QTimer;

// The pinger of a ping method: "TCP", "UDP" (a DNS query) or "ICMP"; any other text logs an
// error and probes by ICMP.
Pinger *create_pinger(const QString &method, QObject *parent);

// The running figures of one monitoring run of a DiagnosticServer. At namespace scope: as a
// nested class with member initialisers it could not be held in the class's std::optional.
struct DiagnosticStatistics {
    struct Figures {
        int min = std::numeric_limits<int>::max();
        int max = std::numeric_limits<int>::min();
        std::uint64_t count = 0;
        std::int32_t sum = 0;

        void add(int value);
        double mean() const { return count ? double(sum) / double(count) : 0.0; }
    };
    std::optional<int> previousRtt;
    Figures rtt;
    std::uint64_t jitterSumCount = 0;
    std::int32_t jitterSum = 0;
    Figures jitter;
    std::uint64_t replies = 0;
    std::uint64_t losses = 0;
    std::uint64_t spikes = 0;
    boost::circular_buffer<int> spikeWindow{10};
};

// One target of the real-time monitoring screen: probed once a second while it runs, with
// live figures, three series (round trip, jitter, loss) and short messages for the log. The
// host "gateway" stands for the default gateway, which the target finds itself.
class DiagnosticServer final : public RTT_SamplesGenerator {
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE writeHost NOTIFY hostChanged)
    Q_PROPERTY(QString pingMethod READ pingMethod CONSTANT)
    Q_PROPERTY(RTT_SamplesGenerator *jitterSource READ jitterSource CONSTANT)
    Q_PROPERTY(RTT_SamplesGenerator *packetLossSource READ packetLossSource CONSTANT)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(int lostPackets READ lostPackets NOTIFY lostPacketsChanged)
    Q_PROPERTY(float packetLossPerc READ packetLossPerc NOTIFY packetLossPercChanged)
    Q_PROPERTY(int minJitter READ minJitter NOTIFY minJitterChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int maxJitter READ maxJitter NOTIFY maxJitterChanged)
    Q_PROPERTY(int spikes READ spikes NOTIFY spikesChanged)

public:
    using Statistics = DiagnosticStatistics;

    DiagnosticServer(const QString &host, const QString &pingMethod, bool is_custom, QObject *parent = nullptr);
    ~DiagnosticServer() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void setHost(const QString &host);
    void setEnabled(bool enabled);
    bool isCustom() const { return custom_; }
    bool isRunning() const { return running_; }

    QString host() const { return host_; }
    QString pingMethod() const { return pingMethod_; }
    RTT_SamplesGenerator *jitterSource() const { return jitterSource_; }
    RTT_SamplesGenerator *packetLossSource() const { return packetLossSource_; }
    bool enabled() const { return enabled_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int lastPing() const { return lastPing_; }
    int lostPackets() const { return lostPackets_; }
    float packetLossPerc() const { return packetLossPerc_; }
    int minJitter() const { return minJitter_; }
    int avgJitter() const { return avgJitter_; }
    int maxJitter() const { return maxJitter_; }
    int spikes() const { return spikes_; }
    Pinger *pinger() const { return pinger_; }

    // The probe period, the gateway retry and the loss-message throttle are multiplied by
    // this; 1 in the product, smaller in tests.
    static void setTimeScale(double scale);
    // Where the gateway search connects to find the route out (a public web host, port 443,
    // in the product).
    static void setGatewayProbe(const QString &host, std::uint16_t port);
    // Starts a search of the default gateway; the finder reports through found/failed. Tests
    // install one that dials nothing and drive the finder's signals themselves.
    using GatewaySearch = std::function<void(GatewayFinder *finder)>;
    static void setGatewaySearch(GatewaySearch search);

Q_SIGNALS:
    void enabledChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void lostPacketsChanged(int value);
    void packetLossPercChanged(float value);
    void minJitterChanged(int value);
    void avgJitterChanged(int value);
    void maxJitterChanged(int value);
    void spikesChanged(int value);
    void rttMeasured(int rtt);
    void logMessage(QString msg);
    void hostChanged(QString host);
    void unreacheable();

private:
    void writeHost(const QString &host);
    void onRttMeasured(int rtt);
    void onTimeout();
    void onLookupFinished(const platform::HostLookup::Result &found);
    void startPinging(const QHostAddress &address);
    void restartGatewayFinder();
    void updatePacketLoss();
    void onSamplesCleared();
    void onGatewayFound(const QString &address);
    void onGatewayFailed(const QString &error);
    void releaseFinder();

    void setValue(int &member, int value, void (DiagnosticServer::*signal)(int));

    Pinger *pinger_;
    RTT_SamplesGenerator *jitterSource_;
    RTT_SamplesGenerator *packetLossSource_;
    QString host_;
    QString pingMethod_;
    bool gatewayMode_;
    bool custom_;
    QTimer *timer_ = nullptr;
    bool running_ = false;
    // The host lookup under way, -1 when none: a stop aborts it rather than leave it running.
    int lookupId_ = -1;
    void abortLookup();
    QPointer<GatewayFinder> gatewayFinder_;
    std::chrono::steady_clock::time_point lastLossMessage_{};
    std::optional<Statistics> stats_;
    bool enabled_ = true;
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int lastPing_ = 0;
    int lostPackets_ = 0;
    float packetLossPerc_ = 0;
    int minJitter_ = 0;
    int avgJitter_ = 0;
    int maxJitter_ = 0;
    int spikes_ = 0;
};
