// The settings store on a real SQLite file in a temporary directory.
#include "storage/currentlanguage.h"
#include "storage/diskstorage.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Opens or creates the store in the given directory. A failure ends the whole test program through
// qFatal, so callers can use the result without checking it; tests of a failing open() use
// DiskStorage directly.
std::unique_ptr<DiskStorage> openStore(const QString &dir)
{
    auto store = std::make_unique<DiskStorage>();
    QString error;
    if (!store->open(QDir(dir), error))
        qFatal("cannot open the store: %s", qPrintable(error));
    return store;
}

// Runs a statement behind the store's back, as another writer of the file would.
QVariant raw(DiskStorage &store, const QString &sql, const QVariantList &binds = {})
{
    // The statement shares the store's connection with whatever thread is using it, so it runs
    // under the store's own mutex.
    std::lock_guard lock(store.mutex());
    QSqlQuery query(store.database());
    query.prepare(sql);
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    // The first column of the first row, or an invalid QVariant when the statement returns no
    // rows, as an INSERT or DELETE does.
    return query.next() ? query.value(0) : QVariant();
}

// Every setting of the catalogue by "group.name".
Setting &settingOf(DiskStorage &s, const QString &key)
{
    // Built anew on each call because the pointers lead into the store that was passed in; a
    // shared table would point into a store that may be gone.
    const QHash<QString, Setting *> all = {
        {"user.email", &s.user.email},
        {"user.auth_token_enc2", &s.user.auth_token_enc2},
        {"user.jwt_token", &s.user.jwt_token},
        {"user.language", &s.user.language},
        {"general.window_size", &s.general.window_size},
        {"general.start_automatically", &s.general.start_automatically},
        {"general.activate_when_start", &s.general.activate_when_start},
        {"general.minimize_on_close", &s.general.minimize_on_close},
        {"general.display_notifications", &s.general.display_notifications},
        {"general.enable_high_dpi", &s.general.enable_high_dpi},
        {"general.quick_keys", &s.general.quick_keys},
        {"routes.upper_ping_protocols", &s.routes.upper_ping_protocols},
        {"routes.lower_ping_protocols", &s.routes.lower_ping_protocols},
        {"routes.optimization_accuracy", &s.routes.optimization_accuracy},
        {"routes.smart_optimization2", &s.routes.smart_optimization2},
        {"routes.realtime_optimization", &s.routes.realtime_optimization},
        {"routes.high_qos", &s.routes.high_qos},
        {"routes.dual_bridge", &s.routes.dual_bridge},
        {"routes.high_udp_ports", &s.routes.high_udp_ports},
        {"tunnel_kick.is_enabled", &s.tunnel_kick.is_enabled},
        {"tunnel_kick.key_code", &s.tunnel_kick.key_code},
        {"tunnel_kick.modifiers", &s.tunnel_kick.modifiers},
        {"fps_boost.prioritize_games", &s.fps_boost.prioritize_games},
        {"fps_boost.deprioritize_system", &s.fps_boost.deprioritize_system},
        {"fps_boost.user_asked_to_disabled_eee", &s.fps_boost.user_asked_to_disabled_eee},
        {"packet_redirection.method2", &s.packet_redirection.method2},
        {"state.recent_apps", &s.state.recent_apps},
        {"state.on_boarding", &s.state.on_boarding},
        {"state.skip_diagnostics_onboarding", &s.state.skip_diagnostics_onboarding},
        {"state.start_count", &s.state.start_count},
        {"state.beta_survey_shown", &s.state.beta_survey_shown},
        {"state.last_session_data", &s.state.last_session_data},
        {"state.total_connections_json", &s.state.total_connections_json},
        {"state.last_connection_started_events", &s.state.last_connection_started_events},
        {"state.scanner_modal_shown_flag", &s.state.scanner_modal_shown_flag},
        {"state.seen_user_message_ids", &s.state.seen_user_message_ids},
        {"state.general_onboarding_state", &s.state.general_onboarding_state},
        {"state.general_onboarding_create_account_clicked", &s.state.general_onboarding_create_account_clicked},
        {"state.general_onboarding_survey", &s.state.general_onboarding_survey},
        {"state.dont_show_csat", &s.state.dont_show_csat},
        {"state.remote_banners", &s.state.remote_banners},
        {"state.oceania_migration_done", &s.state.oceania_migration_done},
        {"state.discord_modal_shown", &s.state.discord_modal_shown},
        {"state.discord_address", &s.state.discord_address},
        {"traffic_shaper.is_enabled", &s.traffic_shaper.is_enabled},
        {"traffic_shaper.is_allowed_enable_temporary", &s.traffic_shaper.is_allowed_enable_temporary},
        {"traffic_shaper.upstream_limit", &s.traffic_shaper.upstream_limit},
        {"traffic_shaper.downstream_limit", &s.traffic_shaper.downstream_limit},
        {"traffic_shaper.exceptions_json", &s.traffic_shaper.exceptions_json},
        {"ram_optimizer.exceptions_json", &s.ram_optimizer.exceptions_json},
        {"replication.is_enabled", &s.replication.is_enabled},
        {"replication.mac_addrs", &s.replication.mac_addrs},
        {"sys_monitor.is_enabled", &s.sys_monitor.is_enabled},
        {"internet_diagnostic.custom_servers", &s.internet_diagnostic.custom_servers},
        {"internet_diagnostic.aws_endpoint", &s.internet_diagnostic.aws_endpoint},
        {"internet_diagnostic.games_ping", &s.internet_diagnostic.games_ping},
        {"internet_diagnostic.scanner_result", &s.internet_diagnostic.scanner_result},
        {"isp_contract.name", &s.isp_contract.name},
        {"community_servers.favorite", &s.community_servers.favorite},
    };
    // The key must be listed above: an unknown one yields a null pointer here. A new row in
    // catalogueRows() therefore needs its entry in this table too.
    return *all.value(key);
}

// In the order the store creates them, which the test of a fresh directory compares as well as the
// names. The suffix after the last underscore tells the type of the value column.
const QStringList tablesInOrder = {
    "user_text",
    "user_blob",
    "general__integer",
    "routes__text",
    "routes__integer",
    "tunnel_kick_integer",
    "fps_boost__integer",
    "packet_redirection__text",
    "state__text",
    "skip_diagnostics_onboarding__integer",
    "state__integer",
    "traffic_shaper__integer",
    "traffic_shaper__text",
    "ram_optimizer__text",
    "replication__integer",
    "replication__text",
    "sys_monitor__integer",
    "internet_diagnostic__text",
    "isp_contract__text",
    "community_servers__text",
};

// One setting as the file should show it. The tests walk these rows to check defaults, table
// placement and persistence without repeating the list.
struct CatalogueRow {
    // Key for settingOf(), in the form "group.name".
    QString member;
    QString table;
    QString name;
    // Invalid when the setting has no default, which is different from a default that is an empty
    // text.
    QVariant defaultValue;
    // Differs from the default, so that a read that falls back to the default cannot pass for a
    // successful write.
    QVariant written;
};

// The catalogue: every setting with its table, name and default, and a value to write.
const QList<CatalogueRow> &catalogueRows()
{
    // Built on first use and then shared by the tests, since the rows hold no pointer into any
    // store.
    static const QList<CatalogueRow> rows = [] {
        QList<CatalogueRow> list;
        // An invalid QVariant, meaning that the setting has no default at all.
        const QVariant none;
        const QVariant text("some text");
        auto row = [&list](const char *member, const char *table, const char *name, QVariant def, QVariant written) {
            list.append({member, table, name, def, written});
        };
        row("user.email", "user_text", "email", none, text);
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end. The value checks that a blob survives zero and non-text bytes.
        row("user.auth_token_enc2", "user_blob", "auth_token_enc2", none, QByteArray("\x00\x01\xff", 3));
        row("user.jwt_token", "user_text", "jwt_token", none, text);
        row("user.language", "user_text", "language", none, "de_DE");
        // The type of the default counts as well as its value: -1 is an int here, while the flags
        // below have bool defaults, and the catalogue test compares both.
        row("general.window_size", "general__integer", "window_size", -1, 2);
        row("general.start_automatically", "general__integer", "start_automatically", false, true);
        row("general.activate_when_start", "general__integer", "activate_when_start", true, false);
        row("general.minimize_on_close", "general__integer", "minimize_on_close", false, true);
        row("general.display_notifications", "general__integer", "display_notifications", true, false);
        row("general.enable_high_dpi", "general__integer", "enable_high_dpi", false, true);
        row("general.quick_keys", "general__integer", "quick_keys", false, true);
        row("routes.upper_ping_protocols", "routes__text", "upper_ping_protocols", none, "icmp");
        row("routes.lower_ping_protocols", "routes__text", "lower_ping_protocols", none, "ipv4");
        row("routes.optimization_accuracy", "routes__integer", "optimization_accuracy", 100, 50);
        row("routes.smart_optimization2", "routes__integer", "smart_optimization2", true, false);
        row("routes.realtime_optimization", "routes__integer", "realtime_optimization", false, true);
        row("routes.high_qos", "routes__integer", "high_qos", true, false);
        row("routes.dual_bridge", "routes__integer", "dual_bridge", true, false);
        row("routes.high_udp_ports", "routes__integer", "high_udp_ports", true, false);
        row("tunnel_kick.is_enabled", "tunnel_kick_integer", "is_enabled", false, true);
        row("tunnel_kick.key_code", "tunnel_kick_integer", "key_code", 100663377, 42);
        row("tunnel_kick.modifiers", "tunnel_kick_integer", "modifiers", 100663296, 0);
        row("fps_boost.prioritize_games", "fps_boost__integer", "prioritize_games", false, true);
        row("fps_boost.deprioritize_system", "fps_boost__integer", "deprioritize_system", false, true);
        row("fps_boost.user_asked_to_disabled_eee", "fps_boost__integer", "user_asked_to_disabled_eee", false, true);
        row("packet_redirection.method2", "packet_redirection__text", "method2", "auto", "winpkf");
        row("state.recent_apps", "state__text", "recent_apps", none, "1,2,3");
        row("state.on_boarding", "state__text", "on_boarding", none, "{}");
        // This setting belongs to the state group but has a table of its own instead of sharing
        // state__integer.
        row("state.skip_diagnostics_onboarding", "skip_diagnostics_onboarding__integer", "skip_diagnostics_onboarding",
            false, true);
        row("state.start_count", "state__integer", "start_count", 0, 9);
        row("state.beta_survey_shown", "state__integer", "beta_survey_shown", false, true);
        row("state.last_session_data", "state__text", "last_session_data", none, "{}");
        row("state.total_connections_json", "state__text", "total_connections_json", none, "{}");
        // The default is the number 0 although the table holds text, so the type changes once a
        // text has been written and read back.
        row("state.last_connection_started_events", "state__text", "last_connection_started_events", 0, "[]");
        row("state.scanner_modal_shown_flag", "state__integer", "scanner_modal_shown_flag", false, true);
        row("state.seen_user_message_ids", "state__text", "seen_user_message_ids", none, "[1]");
        row("state.general_onboarding_state", "state__integer", "general_onboarding_state", 0, 3);
        row("state.general_onboarding_create_account_clicked", "state__integer",
            "general_onboarding_create_account_clicked", false, true);
        row("state.general_onboarding_survey", "state__text", "general_onboarding_survey", none, "{}");
        // A flag kept in a text table. From the file it comes back as "1" or "0", which
        // booleanInATextTableReadsBackAsText() checks in detail.
        row("state.dont_show_csat", "state__text", "dont_show_csat", false, true);
        // A valid but empty text. Reading this setting unwritten must give a valid value, unlike
        // the rows that use none.
        row("state.remote_banners", "state__text", "remote_banners", QString(""), "[]");
        row("state.oceania_migration_done", "state__integer", "oceania_migration_done", false, true);
        row("state.discord_modal_shown", "state__integer", "discord_modal_shown", false, true);
        row("state.discord_address", "state__text", "discord_address", QString("https://discord.com"),
            "https://discord.example");
        row("traffic_shaper.is_enabled", "traffic_shaper__integer", "is_enabled", false, true);
        row("traffic_shaper.is_allowed_enable_temporary", "traffic_shaper__integer", "is_allowed_enable_temporary",
            false, true);
        row("traffic_shaper.upstream_limit", "traffic_shaper__integer", "upstream_limit", 0, 1000);
        row("traffic_shaper.downstream_limit", "traffic_shaper__integer", "downstream_limit", 0, 2000);
        row("traffic_shaper.exceptions_json", "traffic_shaper__text", "exceptions_json", none, "[]");
        row("ram_optimizer.exceptions_json", "ram_optimizer__text", "exceptions_json", none, "[\"a\"]");
        row("replication.is_enabled", "replication__integer", "is_enabled", false, true);
        row("replication.mac_addrs", "replication__text", "mac_addrs", none, "aa:bb");
        row("sys_monitor.is_enabled", "sys_monitor__integer", "is_enabled", true, false);
        row("internet_diagnostic.custom_servers", "internet_diagnostic__text", "custom_servers", none, "[]");
        row("internet_diagnostic.aws_endpoint", "internet_diagnostic__text", "aws_endpoint", none, "x");
        row("internet_diagnostic.games_ping", "internet_diagnostic__text", "games_ping", none, "{}");
        row("internet_diagnostic.scanner_result", "internet_diagnostic__text", "scanner_result", none, "{}");
        row("isp_contract.name", "isp_contract__text", "name", QString(""), "contract");
        row("community_servers.favorite", "community_servers__text", "favorite", none, "[]");
        return list;
    }();
    return rows;
}

// Counts the rows of all tables together, so that a write landing in a wrong table shows up as
// well as a missing one.
int totalRows(DiskStorage &store)
{
    int rows = 0;
    for (const QString &table : tablesInOrder)
        rows += raw(store, QString("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    return rows;
}

} // namespace

// Tests the store through its public settings, mostly by changing the file with raw() and seeing
// whether a setting answers from its cache or from the file. Apart from the catalogue rows, the
// tests use a directory of their own.
class TestDiskStorage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> catalogueDir;
    // Declared after its directory, so it is destroyed first and the file is closed before the
    // directory is removed.
    std::unique_ptr<DiskStorage> catalogueStore;

private Q_SLOTS:
    void freshDirectoryGetsThePrivateFileAndEveryTable()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        const QString path = QDir(dir.path()).filePath("storage.db");
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // The mask strips the file type bits from the mode. 0600 leaves reading and writing to the
        // owner and nothing to group or others.
        QCOMPARE(info.st_mode & 0777, 0600u);

        QStringList tables;
        QStringList types;
        {
            std::lock_guard lock(store->mutex());
            QSqlQuery query(store->database());
            // Tables created one after another get rising row ids in sqlite_master, so this order
            // is the order of creation.
            QVERIFY(query.exec("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"));
            while (query.next())
                tables << query.value(0).toString();
            for (const QString &table : tables) {
                QSqlQuery columns(store->database());
                // table_info returns one row per column; field 1 is the column's name and field 2
                // its declared type, giving a shape such as "name TEXT,value INTEGER".
                QVERIFY(columns.exec(QString("PRAGMA table_info(%1)").arg(table)));
                QStringList shape;
                while (columns.next())
                    shape << columns.value(1).toString() + ' ' + columns.value(2).toString();
                types << shape.join(',');
            }
        }
        QCOMPARE(tables, tablesInOrder);
        for (int i = 0; i < tables.size(); ++i) {
            // The type follows from the table's name: user_blob is the one exception, a name
            // ending in "integer" holds integers, and what remains holds text. Both
            // tunnel_kick_integer and general__integer match the ending.
            const QString expected = tables[i] == "user_blob"        ? "BLOB"
                                     : tables[i].endsWith("integer") ? "INTEGER"
                                                                     : "TEXT";
            QCOMPARE(types[i], "name TEXT,value " + expected);
        }
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("written");
        // The member doubles as the name of the data row, so a failure tells which setting broke.
        for (const CatalogueRow &row : catalogueRows())
            QTest::newRow(qPrintable(row.member))
                << row.member << row.table << row.name << row.defaultValue << row.written;
    }
    // Each setting reads its default until written, and a write lands in its own table under its
    // own name only. The rows share one store: each touches only its own setting.
    void catalogue()
    {
        QFETCH(QString, member);
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, written);

        // Created by whichever data row runs first, so a single row can also be run alone. Opening
        // one store for the whole catalogue avoids creating all the tables again for each setting.
        if (!catalogueStore) {
            catalogueDir = std::make_unique<QTemporaryDir>();
            catalogueStore = openStore(catalogueDir->path());
        }
        Setting &setting = settingOf(*catalogueStore, member);
        const QVariant value = setting.value();
        // Validity comes first: a setting without a default must read as invalid, and then there
        // is no type or value to compare.
        QCOMPARE(value.isValid(), defaultValue.isValid());
        if (defaultValue.isValid()) {
            // QVariant compares numbers of different types by value, so false would equal 0. The
            // type check keeps a bool default from turning into an int unnoticed.
            QCOMPARE(value.typeId(), defaultValue.typeId());
            QCOMPARE(value, defaultValue);
        }

        // Taken just before the write. A total that grows by exactly one shows that a single row
        // was inserted somewhere, and the query after it shows that this row is in the expected
        // table under the expected name.
        const int before = totalRows(*catalogueStore);
        QVERIFY(setting.set_value(written));
        QCOMPARE(totalRows(*catalogueStore), before + 1);
        QCOMPARE(raw(*catalogueStore, QString("SELECT COUNT(*) FROM %1 WHERE name=?").arg(table), {name}).toInt(), 1);
    }

    void everyValuePersistsAcrossARestart()
    {
        QTemporaryDir dir;
        {
            auto store = openStore(dir.path());
            // All values are written before any is read, so a setting that overwrote another one's
            // row would be found out after the reopening.
            for (const CatalogueRow &row : catalogueRows())
                QVERIFY(settingOf(*store, row.member).set_value(row.written));
        }
        // The first store is gone by now, and with it its cache, so these reads can only be
        // answered from the file.
        auto reopened = openStore(dir.path());
        for (const CatalogueRow &row : catalogueRows()) {
            const QVariant back = settingOf(*reopened, row.member).value();
            const QVariant &written = row.written;
            // The file has no booleans and returns each value in the kind of its column, so both
            // sides are converted to the type that was written before they are compared. A written
            // true may come back as 1 or as "1".
            if (written.typeId() == QMetaType::Bool)
                QCOMPARE(back.toBool(), written.toBool());
            else if (written.typeId() == QMetaType::Int)
                QCOMPARE(back.toInt(), written.toInt());
            else if (written.typeId() == QMetaType::QByteArray)
                QCOMPARE(back.toByteArray(), written.toByteArray());
            else
                QCOMPARE(back.toString(), written.toString());
        }
    }

    void cacheAnswersWritesWithoutAQuery()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        QVERIFY(store->general.window_size.set_value(7));
        // The row goes away without the setting knowing. Reading 7 afterwards proves that the
        // value came from the cache filled by set_value().
        raw(*store, "DELETE FROM general__integer");
        QCOMPARE(store->general.window_size.value(), QVariant(7));

        // Without the cache every read goes to the file and comes back in the column's kind.
        Setting &flag = store->general.start_automatically;
        flag.set_cache_enabled(false);
        QVERIFY(flag.set_value(true));
        const QVariant back = flag.value();
        // The written true has become a plain 1 on its way through the INTEGER column. With the
        // cache on, the caller would have got the bool back unchanged.
        QVERIFY(back.typeId() != QMetaType::Bool);
        QCOMPARE(back.toInt(), 1);
        raw(*store, "DELETE FROM general__integer");
        // With no row and no cache the default answers again, and it is a real bool, not a number.
        QCOMPARE(flag.value(), QVariant(false));
    }

    void settingWithoutDefaultAsksTheFileEachTime()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        Setting &recent = store->state.recent_apps;
        QVERIFY(!recent.value().isValid());
        // Asked twice on purpose: if the first miss were cached, the row inserted next would never
        // be seen.
        QVERIFY(!recent.value().isValid());
        // Added behind the setting's back, so the value can reach the reader only through a new
        // query.
        raw(*store, "INSERT INTO state__text (name, value) VALUES ('recent_apps', '5,6')");
        QCOMPARE(recent.value().toString(), QString("5,6"));
    }

    void eraseBringsTheDefaultBack()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        Setting &size = store->general.window_size;
        QVERIFY(size.set_value(3));
        QCOMPARE(size.value().toInt(), 3);
        QVERIFY(size.erase());
        // Erasing has to drop the cached 3 together with the row, or the old value would go on
        // answering here.
        QCOMPARE(size.value(), QVariant(-1));
        QCOMPARE(raw(*store, "SELECT COUNT(*) FROM general__integer").toInt(), 0);
    }

    void failedReadIsNotCached()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        // Placed in the file before the setting is first read, so that nothing is cached yet when
        // the read fails.
        raw(*store, "INSERT INTO state__integer (name, value) VALUES ('start_count', 12)");
        // Renaming the table makes the next read fail while the row with 12 stays intact and can
        // be brought back.
        raw(*store, "ALTER TABLE state__integer RENAME TO moved_away");
        // A failed read falls back to the default instead of reporting an error to the caller.
        QCOMPARE(store->state.start_count.value(), QVariant(0));
        raw(*store, "ALTER TABLE moved_away RENAME TO state__integer");
        // Had the fallback 0 been cached, this would still be 0. Only a value that was really read
        // may enter the cache.
        QCOMPARE(store->state.start_count.value().toInt(), 12);
    }

    void failedWriteIsReportedAndNotCached()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        LogCapture log;
        Setting &size = store->general.window_size;
        // Creates the row, so the next write of this setting is an UPDATE and runs into the
        // trigger below.
        QVERIFY(size.set_value(3));
        raw(*store,
            "CREATE TRIGGER refuse_update BEFORE UPDATE ON general__integer BEGIN SELECT RAISE(FAIL, 'refused'); END");
        QVERIFY(!size.set_value(4));
        QVERIFY(log.contains("Cannot write `general__integer::window_size`: ", LogError));
        QVERIFY(log.contains("refused"));
        // The refused 4 must not be visible: cache and file still agree on 3.
        QCOMPARE(size.value().toInt(), 3);

        raw(*store,
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON general__integer BEGIN SELECT RAISE(FAIL, 'refused'); END");
        // This setting has no row yet, so its write takes the INSERT path, which the first trigger
        // does not cover.
        Setting &minimize = store->general.minimize_on_close;
        QVERIFY(!minimize.set_value(true));
        // A first write that fails leaves the setting as if it had never been written, with its
        // default.
        QCOMPARE(minimize.value(), QVariant(false));

        // The count before the write fails: nothing is written, the cache stays.
        raw(*store, "ALTER TABLE general__integer RENAME TO moved_away");
        // The earlier failures are removed from the log so that the check finds only the message
        // of this write.
        log.clear();
        QVERIFY(!size.set_value(5));
        QVERIFY(log.contains("Cannot get quantity of `general__integer::window_size`: ", LogError));
        // The table cannot be read under its name at this point, so the 3 can only come from the
        // cache.
        QCOMPARE(size.value().toInt(), 3);
    }

    // A store that cannot be written at all, as a read-only file leaves it: every write fails,
    // the user is told once, and what the file holds keeps answering.
    void aReadOnlyFileIsToldOnceAndKeepsItsValues()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        QCOMPARE(store->filePath(), QDir(dir.path()).filePath("storage.db"));
        QVERIFY(store->general.window_size.set_value(3));
        // SQLite's own refusal, which a read-only file gives too (file modes do not hold for root).
        raw(*store, "PRAGMA query_only=ON");
        QStringList told;
        // Installed after the successful write, so that what it collects comes from the refused
        // statements below.
        store->setWriteFailureHandler([&](const QString &reason) { told << reason; });
        LogCapture log;

        // The three calls take different paths: an update of a row that exists, an insert of one
        // that does not, and an erase. All must fail, yet the handler is called for the first
        // alone.
        QVERIFY(!store->general.window_size.set_value(4));
        QVERIFY(!store->general.minimize_on_close.set_value(true));
        QVERIFY(!store->general.window_size.erase());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("Cannot write `general__integer::window_size`: "), qPrintable(told.first()));
        QVERIFY(log.contains("Cannot erase `general__integer::window_size`: ", LogError));
        // The failed erase emptied the cache, so this 3 is read from the file. The connection
        // refuses writes but still answers queries.
        QCOMPARE(store->general.window_size.value().toInt(), 3);
        QCOMPARE(store->general.minimize_on_close.value().toBool(), false);
    }

    void writesThatSucceedTellNobody()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        int told = 0;
        store->setWriteFailureHandler([&](const QString &) { ++told; });
        // The write and the erase both go through while a handler is installed, so a report on
        // success would be counted.
        QVERIFY(store->general.window_size.set_value(3));
        QVERIFY(store->general.window_size.erase());
        QCOMPARE(told, 0);
    }

    void failedEraseClearsTheCache()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        LogCapture log;
        Setting &size = store->general.window_size;
        // Writes the row and caches 3, which gives the erase both something to delete and
        // something to forget.
        QVERIFY(size.set_value(3));
        raw(*store,
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON general__integer BEGIN SELECT RAISE(FAIL, 'refused'); END");
        // Makes the file differ from the cache, 8 against 3, so the final read tells which of the
        // two answered.
        raw(*store, "UPDATE general__integer SET value=8 WHERE name='window_size'");
        QVERIFY(!size.erase());
        QVERIFY(log.contains("Cannot erase `general__integer::window_size`: ", LogError));
        // An erase empties the cache even if the row could not be deleted. The setting then
        // reports what the file really holds, not the value from before.
        QCOMPARE(size.value().toInt(), 8);
    }

    void duplicateRowsAreReadOnceAndUpdatedTogether()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        // The tables have no unique key on the name, so a file can hold the same setting twice.
        raw(*store, "INSERT INTO state__text (name, value) VALUES ('recent_apps', '1'), ('recent_apps', '2')");
        const QString first = store->state.recent_apps.value().toString();
        // Either row may answer, since the order of rows with equal names is not fixed. The test
        // asks only that one whole value comes back.
        QVERIFY(first == "1" || first == "2");
        // The update matches by name and so changes both rows. Afterwards there are still two,
        // both with 3, and it no longer matters which one a read finds.
        QVERIFY(store->state.recent_apps.set_value("3"));
        QCOMPARE(raw(*store, "SELECT COUNT(*) FROM state__text WHERE name='recent_apps'").toInt(), 2);
        QCOMPARE(raw(*store, "SELECT COUNT(*) FROM state__text WHERE value='3'").toInt(), 2);
    }

    void booleanInATextTableReadsBackAsText()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        Setting &csat = store->state.dont_show_csat;
        // With the cache on, the bool just written would be handed back and the file's form would
        // stay hidden.
        csat.set_cache_enabled(false);
        QVERIFY(csat.set_value(true));
        // The column is declared TEXT, so SQLite stores the number 1 as the text "1".
        QCOMPARE(csat.value().typeId(), int(QMetaType::QString));
        QCOMPARE(csat.value().toString(), QString("1"));
        QVERIFY(csat.value().toBool());
        QVERIFY(csat.set_value(false));
        QCOMPARE(csat.value().toString(), QString("0"));
        // A text "0" converts to false in QVariant, so callers that use toBool() get the right
        // answer from either kind of column.
        QVERIFY(!csat.value().toBool());
    }

    void settingsOfTheSameNameAreIndependent()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        // Several groups have a setting called is_enabled. They are kept apart by their tables, so
        // setting one must not show in another.
        QVERIFY(store->traffic_shaper.is_enabled.set_value(true));
        QVERIFY(store->sys_monitor.is_enabled.set_value(false));
        QVERIFY(store->ram_optimizer.exceptions_json.set_value("[1]"));
        auto reopened = openStore(dir.path());
        QCOMPARE(reopened->traffic_shaper.is_enabled.value().toBool(), true);
        QCOMPARE(reopened->sys_monitor.is_enabled.value().toBool(), false);
        // Never written, so it still gives its default after the restart; a lookup by name alone
        // could have found the true of the traffic shaper.
        QCOMPARE(reopened->tunnel_kick.is_enabled.value(), QVariant(false));
        QCOMPARE(reopened->replication.is_enabled.value(), QVariant(false));
        QCOMPARE(reopened->ram_optimizer.exceptions_json.value().toString(), QString("[1]"));
        // The RAM optimizer's setting of the same name was written, this one was not, and it has
        // no default.
        QVERIFY(!reopened->traffic_shaper.exceptions_json.value().isValid());
    }

    void misuseIsAProgrammingError()
    {
        // Its settings exist as members, but they are attached to a storage only by open(). Until
        // then each use throws instead of returning a default, which would hide the mistake.
        DiskStorage unopened;
        // Runs the call and compares the whole text of the exception. The QFAIL inside returns
        // from the lambda only, but it still marks the test as failed.
        auto expectLogicError = [](const std::function<void()> &call, const char *text) {
            try {
                call();
                QFAIL("no exception");
            } catch (const std::logic_error &e) {
                QCOMPARE(QString(e.what()), QString(text));
            }
        };
        const char *notAttached = "The setting has not been attached to a storage";
        expectLogicError([&] { unopened.general.window_size.value(); }, notAttached);
        expectLogicError([&] { unopened.general.window_size.set_value(1); }, notAttached);
        expectLogicError([&] { unopened.general.window_size.erase(); }, notAttached);

        QTemporaryDir dir;
        auto store = openStore(dir.path());
        Setting stray;
        // 7 is not among the known types. It is refused when the setting is attached, before any
        // table could be created with a wrong column.
        expectLogicError([&] { stray.attach(store.get(), "stray", "x", static_cast<Setting::Type>(7)); },
                         "Unknown SQLite data type");
    }

    void unusableFileFailsTheOpen_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::newRow("not a database") << false;
        QTest::newRow("a directory") << true;
    }
    void unusableFileFailsTheOpen()
    {
        QFETCH(bool, directory);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("storage.db");
        if (directory) {
            // A directory in the place of the file: the path is taken, but there is no file to
            // open.
            QVERIFY(QDir(dir.path()).mkdir("storage.db"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // As large as a common database page but without SQLite's header, so it cannot pass
            // for an empty new file.
            file.write(QByteArray(4096, 'x'));
        }
        DiskStorage store;
        QString error;
        QVERIFY(!store.open(QDir(dir.path()), error));
        // Two messages are accepted because SQLite may look at the content only with the first
        // statement. In that case open() succeeds at first and the failure appears while the first
        // setting, user_text::email, is set up.
        QVERIFY2(error.startsWith("Cannot open `" + path + "`: ")
                     || error.startsWith("Cannot init setting `user_text::email`: "),
                 qPrintable(error));
        // Only a file that is there but not a database may be set aside.
        QCOMPARE(store.foundDamage(), !directory);
    }

    void aDamagedFileIsSetAsideWhole()
    {
        QTemporaryDir dir;
        const QByteArray noise(4096, 'x');
        // The two files get different contents, their own names after the noise, so that a mix-up
        // between database and journal would show.
        for (const QString name : {"storage.db", "storage.db-journal"}) {
            QFile file(QDir(dir.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(noise + name.toUtf8());
        }
        const QString first = DiskStorage::setAsideDamagedFile(QDir(dir.path()));
        // The rest of the name is the time of the call, which the test cannot know in advance;
        // keptFilesNeverShareAName() passes a fixed time and checks the full name.
        QVERIFY(first.startsWith(QDir(dir.path()).filePath("storage.db.damaged-")));
        QFile kept(first);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), noise + "storage.db");
        // The journal moves along under the same new name, so the pair stays together. If it
        // stayed behind, SQLite could take it for the journal of the next storage.db.
        QVERIFY(QFile::exists(first + "-journal"));
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath("storage.db-journal")));

        // A second damage within the same second keeps the first one's file.
        QFile again(QDir(dir.path()).filePath("storage.db"));
        // The first call moved storage.db away, so this creates a new damaged one, this time
        // without a journal.
        QVERIFY(again.open(QIODevice::WriteOnly));
        again.write(noise);
        again.close();
        const QString second = DiskStorage::setAsideDamagedFile(QDir(dir.path()));
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);
        QVERIFY(QFile::exists(first));
        // An empty name tells the caller that no file was moved.
        QVERIFY(DiskStorage::setAsideDamagedFile(QDir(dir.path())).isEmpty()); // nothing left to move
    }

    // A file that opens and reads, but whose check finds it unsound, is damaged too: it is set
    // aside like one that is no database at all.
    void aFileItsCheckFindsUnsoundIsDamaged()
    {
        QTemporaryDir dir;
        // Creates a sound file and closes it at once, so that the bytes changed below are not held
        // or overwritten by an open connection.
        openStore(dir.path()).reset();
        QFile file(QDir(dir.path()).filePath("storage.db"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The header's count of free pages, which the check counts itself: no read trips on it.
        QVERIFY(file.seek(36));
        // SQLite keeps this number as four bytes with the highest first, so the header now claims
        // five free pages that the file does not have.
        QCOMPARE(file.write(QByteArray::fromHex("00000005")), qint64(4));
        file.close();
        DiskStorage store;
        QString error;
        QVERIFY(!store.open(QDir(dir.path()), error));
        // The text comes from SQLite's own check, so it shows that the check refused the file, not
        // a failing read.
        QVERIFY2(error.contains("freelist"), qPrintable(error));
        QVERIFY(store.foundDamage());
    }

    // However often the settings are damaged within one second, each kept file gets a name of
    // its own, and none takes a name whose journal another damaged file left.
    void keptFilesNeverShareAName()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        // A fixed time makes the names predictable; the calls below all fall into this one second.
        const QDateTime second(QDate(2026, 12, 28), QTime(1, 2, 3));
        const QString stem = folder.filePath("storage.db.damaged-20261228-010203");
        const auto damage = [&](const QByteArray &bytes) {
            QFile file(folder.filePath("storage.db"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // A journal without its database, under the name that the second kept file would otherwise
        // take.
        QFile orphan(stem + "-2-journal");
        QVERIFY(orphan.open(QIODevice::WriteOnly));
        orphan.close();
        QStringList kept;
        for (const QByteArray bytes : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
            damage(bytes);
            // The call moves storage.db away, so each turn starts with an empty place for the next
            // damaged file.
            kept << DiskStorage::setAsideDamagedFile(folder, second);
        }
        // The first file gets the plain name. For the second that name is taken and "-2" has the
        // orphan journal, so it becomes "-3", and the third finds "-4". Using "-2" would pair a
        // database with a journal that is not its own.
        QCOMPARE(kept, (QStringList{stem, stem + "-3", stem + "-4"}));
        for (int i = 0; i < kept.size(); ++i) {
            QFile file(kept[i]);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Checks that no later file replaced an earlier one: each name still holds the bytes
            // it was given.
            QCOMPARE(file.readAll(), (QList<QByteArray>{"first", "second", "third"}).at(i));
        }
        // Another second starts over.
        damage("fourth");
        // One second later the time part differs, so the plain name is free again and no number is
        // added.
        QCOMPARE(DiskStorage::setAsideDamagedFile(folder, second.addSecs(1)),
                 folder.filePath("storage.db.damaged-20261228-010204"));
    }

    void aSoundFileIsWritable()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        QVERIFY(!store->foundDamage());
        // An empty reason means that the store can be written. The question is answered by a trial
        // write, whose table the next check looks for.
        QCOMPARE(store->unwritableReason(), QString());
        // The probe leaves nothing behind.
        QCOMPARE(raw(*store, "SELECT COUNT(*) FROM sqlite_master WHERE name='quorvan_write_probe'").toInt(), 0);
    }

    void effectiveMethod_data()
    {
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<bool>("haveRemote");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("method");
        const QVariant unset;
        // The result is 0 for winpkf and 1 for everything else. An invalid chosen value leaves the
        // setting unwritten, so its default "auto" applies.
        QTest::newRow("auto, no configuration") << unset << false << "" << 1;
        QTest::newRow("auto, empty remote text") << QVariant("auto") << true << "" << 1;
        QTest::newRow("auto, remote winpkf") << unset << true << "winpkf" << 0;
        QTest::newRow("auto, remote nfsdk") << unset << true << "nfsdk" << 1;
        QTest::newRow("auto, remote unknown") << unset << true << "bogus" << 1;
        // The remote text is compared with its case, so "WINPKF" counts as unknown and gives 1.
        QTest::newRow("auto, remote upper case") << unset << true << "WINPKF" << 1;
        QTest::newRow("winpkf ignores the remote") << QVariant("winpkf") << true << "nfsdk" << 0;
        QTest::newRow("nfsdk") << QVariant("nfsdk") << true << "winpkf" << 1;
        // "Auto" is not "auto", so the remote winpkf is not consulted. The result is 1, where a
        // match without regard to case would give 0.
        QTest::newRow("other text") << QVariant("Auto") << true << "winpkf" << 1;
    }
    void effectiveMethod()
    {
        QFETCH(QVariant, chosen);
        QFETCH(bool, haveRemote);
        QFETCH(QString, remote);
        QFETCH(int, method);
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        if (chosen.isValid())
            QVERIFY(store->packet_redirection.method2.set_value(chosen));
        // Without a configuration a null text is passed, which must act like the call below that
        // leaves the argument out.
        QCOMPARE(effective_packet_redirection_method(*store, haveRemote ? remote : QString()), method);
        if (!haveRemote)
            QCOMPARE(effective_packet_redirection_method(*store), method);
    }

    void currentLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("code");
        // Taken from the code under test, so the rows say "the default language" without fixing
        // which one that is.
        const QString fallback = defaultLanguage().code;
        // The setting stores a locale and the table turns it into a language code: pt_BR becomes
        // pt.
        QTest::newRow("locale") << QVariant("pt_BR") << "pt";
        QTest::newRow("chinese traditional") << QVariant("zh_TW") << "zh_Hant";
        // The code itself is not a valid stored value. Only the locale is looked up, so "pt" ends
        // at the default like an unknown language.
        QTest::newRow("a code, not a locale") << QVariant("pt") << fallback;
        QTest::newRow("not in the table") << QVariant("fr_FR") << fallback;
        QTest::newRow("empty") << QVariant("") << fallback;
        QTest::newRow("never chosen") << QVariant() << fallback;
    }
    void currentLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, code);
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        if (stored.isValid())
            QVERIFY(store->user.language.set_value(stored));
        // The leading colons are needed because this test has the same name and would hide the
        // free function.
        QCOMPARE(::currentLanguage(*store).code, code);
    }

    // Settings are read and written from several threads at once. Each round clears the row so
    // that the readers are busy querying the file when the new value is written; the value
    // written last must be the one that stays.
    void concurrentReadersSeeTheLastWrite()
    {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        // Spares SQLite the wait for the disk at each of the many writes; surviving a power loss
        // does not matter here.
        raw(*store, "PRAGMA synchronous=OFF");
        Setting &count = store->state.start_count;
        // The race depends on timing, so it is tried 60 times. The value is the round number,
        // which makes a leftover from an earlier round differ from the one expected.
        for (int round = 1; round <= 60; ++round) {
            std::atomic<bool> done{false};
            std::vector<std::thread> readers;
            for (int i = 0; i < 2; ++i) {
                readers.emplace_back([&] {
                    // The readers query without a pause until the write is over, so that some
                    // reads are likely to be under way when it happens.
                    while (!done.load())
                        count.value();
                });
            }
            // Drops both the row and the cached value, which sends the readers back to the file.
            QVERIFY(count.erase());
            QVERIFY(count.set_value(round));
            done = true;
            for (auto &reader : readers)
                reader.join();
            // Read after the readers have ended, so nothing can change it any more. A reader that
            // queried before the write and stored its old result in the cache afterwards would
            // leave a wrong value here.
            QCOMPARE(count.value().toInt(), round);
        }
    }
};

QUORVAN_TEST_GUILESS(tst_diskstorage, TestDiskStorage)
#include "tst_diskstorage.moc"
