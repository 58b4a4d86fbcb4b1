#pragma once

#include "diagnostictest.h"

#include <QHostAddress>
#include <QIODevice>
#include <QNetworkRequest>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class TcpPinger;

// The line's download and upload speed against a public speed-test service: configuration and
// server lists, the server with the lowest latency, the latency under load (bufferbloat), then
// the transfers. Ends on its own, by an error or by stop().
class Speedtest final : public DiagnosticTest {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State {
        Ready = 0,
        FetchConfig = 1,
        FetchServers = 2,
        FindBestServer = 3,
        BufferbloatPreTest = 4,
        DownloadPreTest = 5,
        DownloadTest = 6,
        UploadPreTest = 7,
        UploadTest = 8,
        Done = 9,
    };
    Q_ENUM(State)

    struct Config {
        QString ip;
        QString isp;
        double lat = 0;
        double lon = 0;
        int threads = 2;
        std::unordered_set<QString> ignoreIds;
    };

    struct Server {
        QString id;
        QString host;
        QString name;
        QString url;
        QString country;
        double lat = 0;
        double lon = 0;
        double distance = 0;
        int latency = 0;
        int lastLatency = 0;
        std::vector<int> jitterSamples;

        QString describe() const;
    };

    class Result final : public DiagnosticTest::Result {
    public:
        QJsonObject toJson() const override;

        float downloadSpeed = 0;
        float uploadSpeed = 0;
        float downloadVolume = 0;
        float uploadVolume = 0;
        std::vector<float> downloadSamples;
        std::vector<float> uploadSamples;
        QString grade;
        int noloadRtt = 0;
        int downloadRtt = 0;
        int uploadRtt = 0;
        float noloadJitter = 0;
        float downloadJitter = 0;
        float uploadJitter = 0;
        bool hasBufferbloat = false;
        Config config;
        std::vector<Server> servers;
        Server server;
        float serverJitter = 0;
    };

    // Bodies of configurations and server lists above this are refused.
    static constexpr int maxDocumentSize = 512 * 1024;

    explicit Speedtest(int downloadSeconds = 10, int uploadSeconds = 10, bool bufferbloat = true,
                       QObject *parent = nullptr);
    ~Speedtest() override;

    State state() const { return state_; }

    QNetworkRequest makeRequest(const QString &url, int timeoutMs) const;
    void addTransferredBytes(qint64 count);
    // Bytes an upload body handed to the network stack: counted as they are only where the
    // system cannot tell what the server acknowledged (see countAcknowledged).
    void addUploadedBytes(qint64 count);

    static float trimmedMean(const std::vector<float> &values, float dropLowFraction, int dropHigh, int skipFirst);
    static double greatCircleDistance(double lat1, double lon1, double lat2, double lon2);
    static float downloadFileSize(int size);
    static int chooseDownloadSize(float speedMbps, int streams, int seconds);
    // "" when the latencies cannot be graded.
    static QString bufferbloatGrade(int base, int download, int upload);
    static std::optional<Config> parseConfig(const QByteArray &body);
    static std::vector<Server> parseServers(const QByteArray &body, const Config &config);

Q_SIGNALS:
    void stateChanged(Speedtest::State value);
    void configRetrieved(Speedtest::Config config);
    void bestServerFound(Speedtest::Server server);

protected:
    void onStart() override;
    DiagnosticTest::Result *result() override;

private:
    struct ServerSelection {
        int nextIndex = 0;
        int answers = 0;
        int pass = 0;
        int answersTotal = 0;
        std::vector<QNetworkReply *> pending;
    };
    struct TransferPhase {
        int streams = 0;
        int seconds = 0;
        float totalBytes = 0;
        float intervalBytes = 0;
        std::vector<QNetworkReply *> replies;
        std::optional<std::chrono::steady_clock::time_point> firstByteTime;
        std::optional<std::chrono::steady_clock::time_point> lastSampleTime;
        std::vector<float> samples;
        QTimer *timer = nullptr;
    };
    struct BufferbloatState {
        bool active = false;
        TcpPinger *pinger = nullptr;
        QTimer *pacingTimer = nullptr;
        QTimer *baselineTimer = nullptr;
        std::vector<float> rtts;
        std::vector<float> jitters;
        int noloadRtt = 0;
        int downloadRtt = 0;
        int uploadRtt = 0;
        float noloadJitter = 0;
        float downloadJitter = 0;
        float uploadJitter = 0;
    };
    enum class Figure { Baseline, Download, Upload };

    void setState(State state);
    void retryLater(void (Speedtest::*request)());
    void fetchConfig();
    void onConfigReply(QNetworkReply *reply);
    void fetchServers();
    void onServersReply(QNetworkReply *reply, int lists);
    void probeNextServers();
    void probeServer(int index);
    void onLatencyReply(QNetworkReply *reply, QString serverId, std::chrono::steady_clock::time_point sent);
    void findBestServer();
    void startBufferbloat();
    void onServerResolved(bool failed, const QList<QHostAddress> &addresses, int port);
    void startBufferbloatBaseline();
    void startLatencyPinging();
    void stopLatencyPinging(Figure figure);
    void finishBufferbloat();
    void startDownloadPreTest();
    void startDownloadStreams();
    void startDownloadStream();
    QTimer *createPhaseTimer();
    // Cancels the phase's transfers and its sampling; the phase's end handler follows.
    void endPhase(QTimer *timer);
    void onDownloadTimer();
    void onDownloadPreTestDone();
    void onDownloadTestDone();
    void startSampling();
    void takeSample();
    float computeTestSpeed(qint64 ms, int skip);
    void startUploadPreTest();
    void startUploadStreams();
    void startUploadStream();
    void onUploadStreamFinished(QNetworkReply *reply, QIODevice *device, State state);
    void onUploadTimer();
    void onUploadPreTestDone();
    void onUploadTestDone();
    qint64 msSinceFirstByte() const;
    std::optional<std::map<std::uint64_t, std::uint64_t>> uploadConnections() const;
    void startCountingAcknowledged();
    void countAcknowledged();
    void stopCountingAcknowledged();

    State state_ = State::Ready;
    QNetworkAccessManager *network_;
    int uploadSeconds_;
    int downloadSeconds_;
    bool bufferbloatEnabled_;
    QString userAgent_;
    std::unique_ptr<Result> testResult_;
    QTimer *samplingTimer_ = nullptr;
    // While an upload phase counts what the server acknowledged: per connection to the server,
    // the bytes counted so far; the timer asks the system often enough that a stream's last
    // bytes are seen before it closes.
    std::optional<std::map<std::uint64_t, std::uint64_t>> acknowledged_;
    QTimer *acknowledgedTimer_ = nullptr;
    qint64 handedOver_ = 0;
    std::optional<std::chrono::steady_clock::time_point> firstHandOver_;
    bool sawUploadConnection_ = false;
    QHostAddress serverAddress_;
    int serverPort_ = 80;
    int attemptCount_ = 0;
    int serverListIndex_ = 0;
    int downloadSize_ = 350;
    int lookupId_ = -1;
    std::unique_ptr<ServerSelection> selection_;
    std::unique_ptr<TransferPhase> transfer_;
    std::unique_ptr<BufferbloatState> bufferbloat_;
};

// An upload body that never ends: "abcdefghijklmnopqrstuvwxyz{" over and over, at most 4096
// bytes per read, each handed to the speed test that owns it.
class UploadIoDevice final : public QIODevice {
public:
    explicit UploadIoDevice(Speedtest *owner);

    bool isSequential() const override { return true; }
    bool open(OpenMode mode) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    Speedtest *owner_;
};

Q_DECLARE_METATYPE(Speedtest::Config)
Q_DECLARE_METATYPE(Speedtest::Server)
