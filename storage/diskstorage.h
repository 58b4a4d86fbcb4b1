#pragma once

#include "setting.h"

#include <QDateTime>
#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <mutex>

// The client's one persistent key-value store: "storage.db" in the data directory. Settings are
// members, grouped by their group word; there is no look-up by name at run time. The apps
// registry and the icon cache run their own statements on the same connection, always under
// mutex(). One store per process.
class DiskStorage final : public QObject {
public:
    explicit DiskStorage(QObject *parent = nullptr);
    ~DiskStorage() override;

    // Opens or creates "storage.db" in dir, creates the tables and attaches every setting.
    // On failure returns false with the reason in error; the store must not be used then.
    bool open(const QDir &dir, QString &error);

    // After a failed open(): whether the file exists but is not a sound database (truncated,
    // overwritten), so that setting it aside and starting afresh loses nothing more.
    bool foundDamage() const { return damaged_; }
    // After open(): empty when the file takes writes; otherwise why not, as the driver says it
    // (for the log: the user is told in plain words).
    QString unwritableReason() const { return unwritable_; }
    // Moves a damaged "storage.db" of dir (and its journal) aside under a name of its own
    // beside it, never over an earlier one; the path it now has, or empty when it could not
    // be moved. Call without an open store on that file. `now` names it (tests set it).
    static QString setAsideDamagedFile(const QDir &dir, const QDateTime &now = QDateTime::currentDateTime());

    // Serialises every statement on database(), whoever runs it. Not recursive.
    std::mutex &mutex() const { return mutex_; }
    // Empty until open().
    QSqlDatabase &database() { return database_; }
    // The full path of "storage.db"; empty until open().
    QString filePath() const { return filePath_; }

    // Who tells the user that a change could not be written: called once per run, for the
    // first failed write of a setting, an app's property or an icon's row, with the driver's
    // text, on the thread that wrote. Later failures are only logged by their writers.
    void setWriteFailureHandler(std::function<void(const QString &reason)> handler);
    void reportWriteFailure(const QString &reason);
    // The user has been told already (at the start): later failures are only logged.
    void markWriteFailureTold();

    struct User {
        Setting email;
        Setting auth_token_enc2;
        Setting jwt_token;
        Setting language;
    } user;

    struct General {
        Setting window_size{-1};
        Setting start_automatically{false};
        Setting activate_when_start{true};
        Setting minimize_on_close{false};
        Setting display_notifications{true};
        Setting enable_high_dpi{false};
        Setting quick_keys{false};
    } general;

    struct Routes {
        Setting upper_ping_protocols;
        Setting lower_ping_protocols;
        Setting optimization_accuracy{100};
        Setting smart_optimization2{true};
        Setting realtime_optimization{false};
        Setting high_qos{true};
        Setting dual_bridge{true};
        Setting high_udp_ports{true};
    } routes;

    struct TunnelKick {
        Setting is_enabled{false};
        // Control+Shift+Q as a Qt key combination.
        Setting key_code{0x6000051};
        // Control+Shift.
        Setting modifiers{0x6000000};
    } tunnel_kick;

    struct FpsBoost {
        Setting prioritize_games{false};
        Setting deprioritize_system{false};
        Setting user_asked_to_disabled_eee{false};
    } fps_boost;

    struct TrafficShaper {
        Setting is_enabled{false};
        Setting is_allowed_enable_temporary{false};
        Setting upstream_limit{0};
        Setting downstream_limit{0};
        Setting exceptions_json;
    } traffic_shaper;

    struct RamOptimizer {
        Setting exceptions_json;
    } ram_optimizer;

    struct Replication {
        Setting is_enabled{false};
        Setting mac_addrs;
    } replication;

    struct SysMonitor {
        Setting is_enabled{true};
    } sys_monitor;

    struct InternetDiagnostic {
        Setting custom_servers;
        Setting aws_endpoint;
        Setting games_ping;
        Setting scanner_result;
    } internet_diagnostic;

    struct PacketRedirection {
        Setting method2{QStringLiteral("auto")};
    } packet_redirection;

    struct State {
        Setting recent_apps;
        Setting on_boarding;
        Setting skip_diagnostics_onboarding{false};
        Setting start_count{0};
        Setting beta_survey_shown{false};
        Setting last_session_data;
        Setting total_connections_json;
        // An integer default although the table holds text.
        Setting last_connection_started_events{0};
        Setting scanner_modal_shown_flag{false};
        Setting seen_user_message_ids;
        Setting general_onboarding_survey;
        Setting general_onboarding_state{0};
        Setting general_onboarding_create_account_clicked{false};
        // A boolean kept in a text table: it reads back as "0" or "1".
        Setting dont_show_csat{false};
        Setting remote_banners{QString(QLatin1String(""))};
        Setting oceania_migration_done{false};
        Setting discord_modal_shown{false};
        // The community's Discord host, in front of its invitation path.
        Setting discord_address{QStringLiteral("https://discord.com")};
    } state;

    struct IspContract {
        Setting name{QString(QLatin1String(""))};
    } isp_contract;

    struct CommunityServers {
        Setting favorite;
    } community_servers;

private:
    void checkSoundness();
    void probeWritable();
    bool damaged_ = false;
    QString unwritable_;
    mutable std::mutex mutex_;
    QSqlDatabase database_;
    QString filePath_;
    std::mutex handlerMutex_;
    std::function<void(const QString &)> writeFailureHandler_;
    bool writeFailureTold_ = false;
};

// The packet-redirection method to use: 0 for WinpkFilter, 1 for the NetFilter SDK. The user's
// choice unless it is "auto"; then the remote configuration's default method, else 1.
int effective_packet_redirection_method(const DiskStorage &storage);
// The same with the remote configuration's default method given (empty when no configuration
// has arrived or it names none).
int effective_packet_redirection_method(const DiskStorage &storage, const QString &remoteDefaultMethod);
