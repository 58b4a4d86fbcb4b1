/*
 * Keeps the user's settings in one SQLite file. open() makes the file private, opens it, checks
 * that it is sound, ties every setting to its table and name, and last tries a write. A file that
 * cannot be read fails open(), with damaged_ telling corruption from other causes; a file that
 * merely cannot be written still opens, with the reason kept in unwritable_. mutex_ guards the
 * database and handlerMutex_ the one-time notice of failed writes.
 */
#include "diskstorage.h"

#include "capture/packetredirectionmethod.h"
#include "core/appservices.h"

#include "core/log.h"
#include "platform/privatepaths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <exception>
#include <stdexcept>

namespace {

// Pairs a table with the one value type its settings have, which is why a group with both texts
// and integers needs two tables.
struct Table {
    QString name;
    Setting::Type type;
};

} // namespace

DiskStorage::DiskStorage(QObject *parent) : QObject(parent) {}

DiskStorage::~DiskStorage()
{
    // The name is saved first, because it can no longer be asked for once the handle is replaced.
    QString connection;
    {
        std::lock_guard lock(mutex_);
        connection = database_.connectionName();
        database_.close();
        // Qt wants no QSqlDatabase handle left on a connection when it is removed, so the member
        // lets go of it here, before removeDatabase().
        database_ = QSqlDatabase();
    }
    // Empty when open() never got as far as adding a connection.
    if (!connection.isEmpty())
        QSqlDatabase::removeDatabase(connection);
}

void DiskStorage::setWriteFailureHandler(std::function<void(const QString &reason)> handler)
{
    // A mutex of its own, so that setting the handler does not wait for a running database
    // operation.
    std::lock_guard lock(handlerMutex_);
    writeFailureHandler_ = std::move(handler);
}

void DiskStorage::reportWriteFailure(const QString &reason)
{
    std::function<void(const QString &)> handler;
    {
        // With no handler set this returns before the flag is raised, so an early failure does not
        // use up the single notice.
        std::lock_guard lock(handlerMutex_);
        // Once per run: a full disk fails every write after the first, and one notice says it.
        if (writeFailureTold_ || !writeFailureHandler_)
            return;
        writeFailureTold_ = true;
        handler = writeFailureHandler_;
    }
    // Called on a copy with the mutex released, so the handler may itself call
    // setWriteFailureHandler() or markWriteFailureTold() without a deadlock.
    handler(reason);
}

namespace {

// SQLite's primary result codes for a file that is not, or no longer, a database.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// SQLite's extended codes keep the primary code in their low byte: 267 & 0xff is 11, so it counts
// as corrupt. A code that is not a number is not damage.
bool isDamageCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == sqliteCorrupt || code == sqliteNotADatabase);
}

} // namespace

// The file is read before any table is made: a truncated file or one overwritten with other
// bytes fails here, told apart from a file that cannot be opened at all (a folder, a lock).
void DiskStorage::checkSoundness()
{
    // open() already holds mutex_ here, so it is not taken again.
    QSqlQuery check(database_);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        // Set before throwing, since the exception carries only text. A locked file also ends up
        // here, but leaves damaged_ false.
        damaged_ = isDamageCode(check.lastError());
        throw std::runtime_error(
            (QStringLiteral("Cannot open `") + filePath_ + QStringLiteral("`: ") + check.lastError().text())
                .toStdString());
    }
    // The check can run without an SQL error and still find damage: it answers with the single row
    // "ok" or with rows that describe problems, the first of which goes into the message.
    if (check.next() && check.value(0).toString() != QLatin1String("ok")) {
        damaged_ = true;
        throw std::runtime_error(
            (QStringLiteral("Cannot open `") + filePath_ + QStringLiteral("`: ") + check.value(0).toString())
                .toStdString());
    }
}

// A read-only file (or folder, or disk) opens and reads well; only a write tells. The probe's
// change is rolled back, so the file stays as it was.
void DiskStorage::probeWritable()
{
    // Takes the mutex itself, so open() must have released it before calling.
    std::lock_guard lock(mutex_);
    QSqlQuery probe(database_);
    QString failure;
    // IMMEDIATE asks for the write lock at once, where a plain BEGIN would put it off; creating
    // the table then needs a real change to the file.
    if (!probe.exec(QStringLiteral("BEGIN IMMEDIATE")))
        failure = probe.lastError().text();
    else if (!probe.exec(QStringLiteral("DROP TABLE IF EXISTS quorvan_write_probe"))
             || !probe.exec(QStringLiteral("CREATE TABLE quorvan_write_probe (x INTEGER)")))
        failure = probe.lastError().text();
    // Without a transaction begun this fails, harmlessly.
    QSqlQuery rollback(database_);
    rollback.exec(QStringLiteral("ROLLBACK"));
    if (!failure.isEmpty()) {
        // Kept and logged rather than thrown: settings that can be read but not saved are still of
        // use, so open() succeeds.
        unwritable_ = QStringLiteral("Cannot write `") + filePath_ + QStringLiteral("`: ") + failure;
        log_error(unwritable_.toStdString());
    }
}

// Uses up the run's single notice: from here on reportWriteFailure() returns without calling the
// handler.
void DiskStorage::markWriteFailureTold()
{
    std::lock_guard lock(handlerMutex_);
    writeFailureTold_ = true;
}

// Returns false with the reason in error when any step throws. True means that the settings can be
// read, not that they can be saved; probeWritable() records that separately.
bool DiskStorage::open(const QDir &dir, QString &error)
{
    try {
        {
            // Held for this block only, because probeWritable() locks the same mutex further down.
            std::lock_guard lock(mutex_);
            const QString path = dir.filePath(QStringLiteral("storage.db"));
            // It holds saved credentials: the file is made owner-only before SQLite would create
            // it with the default mode (its journal takes the same mode), and one an earlier
            // version left readable by others is tightened.
            if (!platform::makePrivateFile(path))
                log_warning(("Cannot make `" + path + "` private to its user").toStdString());
            // With no name given this is Qt's default connection, which a process has only once: a
            // second store opened beside this one would replace it.
            database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            database_.setDatabaseName(path);
            // Set before the file is opened, because checkSoundness() and probeWritable() name the
            // file in their messages.
            filePath_ = path;
            if (!database_.open()) {
                throw std::runtime_error(
                    (QStringLiteral("Cannot open `") + path + QStringLiteral("`: ") + database_.lastError().text())
                        .toStdString());
            }
            checkSoundness();
        }

        // The order below is the order in which the tables are created.
        const Table userText{QStringLiteral("user_text"), Setting::Type::Text};
        const Table userBlob{QStringLiteral("user_blob"), Setting::Type::Blob};
        const Table generalInteger{QStringLiteral("general__integer"), Setting::Type::Integer};
        const Table routesText{QStringLiteral("routes__text"), Setting::Type::Text};
        const Table routesInteger{QStringLiteral("routes__integer"), Setting::Type::Integer};
        const Table tunnelKickInteger{QStringLiteral("tunnel_kick_integer"), Setting::Type::Integer};
        const Table fpsBoostInteger{QStringLiteral("fps_boost__integer"), Setting::Type::Integer};
        const Table packetRedirectionText{QStringLiteral("packet_redirection__text"), Setting::Type::Text};
        const Table stateText{QStringLiteral("state__text"), Setting::Type::Text};
        const Table skipDiagnosticsOnboardingInteger{QStringLiteral("skip_diagnostics_onboarding__integer"),
                                                     Setting::Type::Integer};
        const Table stateInteger{QStringLiteral("state__integer"), Setting::Type::Integer};
        const Table trafficShaperInteger{QStringLiteral("traffic_shaper__integer"), Setting::Type::Integer};
        const Table trafficShaperText{QStringLiteral("traffic_shaper__text"), Setting::Type::Text};
        const Table ramOptimizerText{QStringLiteral("ram_optimizer__text"), Setting::Type::Text};
        const Table replicationInteger{QStringLiteral("replication__integer"), Setting::Type::Integer};
        const Table replicationText{QStringLiteral("replication__text"), Setting::Type::Text};
        const Table sysMonitorInteger{QStringLiteral("sys_monitor__integer"), Setting::Type::Integer};
        const Table internetDiagnosticText{QStringLiteral("internet_diagnostic__text"), Setting::Type::Text};
        const Table ispContractText{QStringLiteral("isp_contract__text"), Setting::Type::Text};
        const Table communityServersText{QStringLiteral("community_servers__text"), Setting::Type::Text};

        // Table and name together identify a saved value, so changing either string would leave
        // values in existing files unread. The same name may recur in different tables, as
        // "is_enabled" and "exceptions_json" do.
        auto attach = [this](Setting &setting, const Table &table, const char *name) {
            setting.attach(this, table.name, QString::fromLatin1(name), table.type);
        };

        attach(user.email, userText, "email");
        // The one setting stored as bytes, and so the only one in the blob table.
        attach(user.auth_token_enc2, userBlob, "auth_token_enc2");
        attach(user.jwt_token, userText, "jwt_token");
        attach(user.language, userText, "language");

        attach(general.window_size, generalInteger, "window_size");
        attach(general.start_automatically, generalInteger, "start_automatically");
        attach(general.activate_when_start, generalInteger, "activate_when_start");
        attach(general.minimize_on_close, generalInteger, "minimize_on_close");
        attach(general.display_notifications, generalInteger, "display_notifications");
        attach(general.enable_high_dpi, generalInteger, "enable_high_dpi");
        attach(general.quick_keys, generalInteger, "quick_keys");

        attach(routes.upper_ping_protocols, routesText, "upper_ping_protocols");
        attach(routes.lower_ping_protocols, routesText, "lower_ping_protocols");
        attach(routes.optimization_accuracy, routesInteger, "optimization_accuracy");
        attach(routes.smart_optimization2, routesInteger, "smart_optimization2");
        attach(routes.realtime_optimization, routesInteger, "realtime_optimization");
        attach(routes.high_qos, routesInteger, "high_qos");
        attach(routes.dual_bridge, routesInteger, "dual_bridge");
        attach(routes.high_udp_ports, routesInteger, "high_udp_ports");

        attach(tunnel_kick.is_enabled, tunnelKickInteger, "is_enabled");
        attach(tunnel_kick.key_code, tunnelKickInteger, "key_code");
        attach(tunnel_kick.modifiers, tunnelKickInteger, "modifiers");

        attach(fps_boost.prioritize_games, fpsBoostInteger, "prioritize_games");
        attach(fps_boost.deprioritize_system, fpsBoostInteger, "deprioritize_system");
        attach(fps_boost.user_asked_to_disabled_eee, fpsBoostInteger, "user_asked_to_disabled_eee");

        attach(packet_redirection.method2, packetRedirectionText, "method2");

        attach(state.recent_apps, stateText, "recent_apps");
        attach(state.on_boarding, stateText, "on_boarding");
        // Belongs to the state group in memory but has a table to itself on disk; moving it to
        // state__integer would lose the saved value.
        attach(state.skip_diagnostics_onboarding, skipDiagnosticsOnboardingInteger, "skip_diagnostics_onboarding");
        attach(state.start_count, stateInteger, "start_count");
        attach(state.beta_survey_shown, stateInteger, "beta_survey_shown");
        attach(state.last_session_data, stateText, "last_session_data");
        attach(state.total_connections_json, stateText, "total_connections_json");
        attach(state.last_connection_started_events, stateText, "last_connection_started_events");
        attach(state.scanner_modal_shown_flag, stateInteger, "scanner_modal_shown_flag");
        attach(state.seen_user_message_ids, stateText, "seen_user_message_ids");
        attach(state.general_onboarding_state, stateInteger, "general_onboarding_state");
        attach(state.general_onboarding_create_account_clicked, stateInteger,
               "general_onboarding_create_account_clicked");
        attach(state.general_onboarding_survey, stateText, "general_onboarding_survey");
        attach(state.dont_show_csat, stateText, "dont_show_csat");
        attach(state.remote_banners, stateText, "remote_banners");
        attach(state.oceania_migration_done, stateInteger, "oceania_migration_done");
        attach(state.discord_modal_shown, stateInteger, "discord_modal_shown");
        attach(state.discord_address, stateText, "discord_address");

        attach(traffic_shaper.is_enabled, trafficShaperInteger, "is_enabled");
        attach(traffic_shaper.is_allowed_enable_temporary, trafficShaperInteger, "is_allowed_enable_temporary");
        attach(traffic_shaper.upstream_limit, trafficShaperInteger, "upstream_limit");
        attach(traffic_shaper.downstream_limit, trafficShaperInteger, "downstream_limit");
        attach(traffic_shaper.exceptions_json, trafficShaperText, "exceptions_json");

        attach(ram_optimizer.exceptions_json, ramOptimizerText, "exceptions_json");

        attach(replication.is_enabled, replicationInteger, "is_enabled");
        attach(replication.mac_addrs, replicationText, "mac_addrs");

        attach(sys_monitor.is_enabled, sysMonitorInteger, "is_enabled");

        attach(internet_diagnostic.custom_servers, internetDiagnosticText, "custom_servers");
        attach(internet_diagnostic.aws_endpoint, internetDiagnosticText, "aws_endpoint");
        attach(internet_diagnostic.games_ping, internetDiagnosticText, "games_ping");
        attach(internet_diagnostic.scanner_result, internetDiagnosticText, "scanner_result");

        attach(isp_contract.name, ispContractText, "name");
        attach(community_servers.favorite, communityServersText, "favorite");
        // Comes last and cannot fail open(): its outcome goes to unwritable_ alone.
        probeWritable();
        return true;
    } catch (const std::exception &e) {
        error = QString::fromStdString(e.what());
        return false;
    }
}

// Picks in order: the user's own choice, then, for "auto", the remote default, and method 1
// wherever the text is empty or cannot be parsed.
int effective_packet_redirection_method(const DiskStorage &storage, const QString &remoteDefaultMethod)
{
    constexpr int netFilterSdk = 1;
    const QString chosen = storage.packet_redirection.method2.value().toString();
    // An explicit choice that cannot be parsed goes straight to method 1; the remote default is
    // consulted for "auto" alone.
    if (chosen != QLatin1String("auto"))
        return parse_packet_redirection_method(chosen).value_or(netFilterSdk);
    if (remoteDefaultMethod.isEmpty())
        return netFilterSdk;
    return parse_packet_redirection_method(remoteDefaultMethod).value_or(netFilterSdk);
}

int effective_packet_redirection_method(const DiskStorage &storage)
{
    const AppServices *services = AppServices::instance();
    // Without services the remote default is empty, so "auto" gives method 1.
    return effective_packet_redirection_method(storage,
                                               services ? services->remoteDefaultPacketRedirectionMethod() : QString());
}

// Renames the damaged database so that a fresh one can be made in its place, and returns the new
// path, or an empty text if the file could not be moved. The database must be closed by then,
// since its files are moved.
QString DiskStorage::setAsideDamagedFile(const QDir &dir, const QDateTime &now)
{
    const QString path = dir.filePath(QStringLiteral("storage.db"));
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString kept;
    // The first try has no number; further ones in the same second end in -2, -3 and so on up to
    // -999, after which kept stays empty and nothing is moved.
    for (int n = 1; n < 1000; ++n) {
        const QString candidate =
            path + QStringLiteral(".damaged-") + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        // The journal's future name must be free as well, or the journal could not follow its file
        // below.
        if (QFileInfo::exists(candidate) || QFileInfo::exists(candidate + QStringLiteral("-journal")))
            continue;
        kept = candidate;
        break;
    }
    // rename() keeps the bytes and never replaces a file of that name (checked above; the
    // folder is the user's own).
    if (kept.isEmpty() || !QFile::rename(path, kept))
        return QString();
    // A journal left by a write that was cut short belongs to the damaged file, not to the
    // fresh one: it goes along, under the name SQLite looks for beside the kept file.
    const QString journal = path + QStringLiteral("-journal");
    // Only a warning, since the database itself has already been moved and the caller needs its
    // new path.
    if (QFileInfo::exists(journal) && !QFile::rename(journal, kept + QStringLiteral("-journal")))
        log_warning(("Cannot move `" + journal + "` beside `" + kept + "`").toStdString());
    return kept;
}
