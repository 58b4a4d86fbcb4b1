#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class App;
class QJsonArray;
class QNetworkAccessManager;
class QTimer;

// The analytics client of one sign-in. Components queue named events with text properties;
// the client gathers them into batches (at most 50 events, or what 10 seconds bring) and posts
// each batch once to the event service, retrying failed posts with doubling waits. Events are
// never written to disk: deleting the client drops what was not sent.
//
// Before any sign-in there is no client; send_pre_login_event then sends a single event
// straight to the analytics service.
//
// GUI thread only.
class MixpanelClient final : public QObject {
    Q_OBJECT

public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // The waits of the client; tests run them on a scaled clock. Log lines always name the
    // unscaled figures.
    struct Timing {
        std::chrono::milliseconds batch{10000}; // from the first event of a batch to its flush
        std::chrono::milliseconds second{1000}; // one second of the retry waits and the deadline
        // An attempt during which nothing moves for this long fails. Not scaled: a scaled
        // time-out would be shorter than a loopback answer takes on a busy machine.
        std::chrono::milliseconds transfer{30000};
        static Timing scaled(double factor);
        std::chrono::milliseconds of(std::chrono::milliseconds unscaled) const;
    };

    explicit MixpanelClient(QObject *parent = nullptr);
    ~MixpanelClient() override;

    // Sent with every batch, in the order added.
    void add_common_prop(const std::string &key, const std::string &value);
    // Queues one event; never blocks and never fails visibly.
    void make_event(std::string name, Properties properties);
    // Posts the open batch now. With a deadline above 0, events_send_completed is emitted at
    // the latest that many seconds later, and deadline_reached() tells that it came early.
    void send_events(int deadline_seconds);
    // A batch is in flight or events wait in the open batch.
    bool has_pending_events() const;
    bool deadline_reached() const { return deadline_reached_; }

    // Appends "app_id", "app_name" and "app_category" of a game; nothing without one.
    static void add_app_event_props(Properties &properties, const App *app);

    // Sends one event synchronously to the analytics service's tracking address, waiting at
    // most 3000 ms. Needs no client and no account; logs the outcome and never throws.
    static void send_pre_login_event(const std::string &name, const Properties &properties);
    // Aborts the reply unless the peer's chain holds a certificate whose SHA-1 is pinned.
    static void check_certificate(QNetworkReply *reply);

    // Where pre-login events go; the built-in tracking address unless changed. An empty address
    // sends nothing and counts as a failed send.
    static void setPreLoginAddress(const QUrl &address);
    static QUrl preLoginAddress();
    // SHA-1 digests (20 bytes each) of the analytics service's certificates.
    static void setPinnedCertificateDigests(const QList<QByteArray> &digests);
    static QList<QByteArray> pinnedCertificateDigests();

    static constexpr int preLoginTimeoutMs = 3000;
    static constexpr int maxBatchEvents = 50;

    Timing timing;

Q_SIGNALS:
    // Every posted batch finished and no event waits, or the deadline of the last flush passed.
    void events_send_completed();

private:
    void post(const QByteArray &payload, int retry_delay_ms);
    void on_reply(QNetworkReply *reply, const QByteArray &payload, int retry_delay_ms);
    void on_error(QNetworkReply *reply, const QByteArray &payload, int retry_delay_ms, int status);
    void schedule_retry(const QByteArray &payload, int retry_delay_ms);
    void on_send_done();
    void drop_batch();

    QNetworkAccessManager *network_manager_ = nullptr;
    QTimer *batch_timer_ = nullptr;
    Properties common_props_;
    std::unique_ptr<QJsonArray> batch_;
    int pending_sends_ = 0;
    QTimer *deadline_timer_ = nullptr;
    bool deadline_reached_ = false;
};
