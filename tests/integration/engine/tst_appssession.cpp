// The games of a signed-in session end to end: the demo sign-in (real engine, local services)
// builds the catalogue's games and community servers, the user's choices become rows of the real
// storage.db at once, and the next sign-in restores them without writing a row.

#include "app/quorvanapp.h"
#include "apps/appsregistry.h"
#include "apps/overwatch.h"
#include "core/commandlineinterface.h"
#include "storage/communityserver.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/signedinsession.h"
#include "tests/support/tempdatadir.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <mutex>

using namespace std::chrono_literals;

// One signed-in session serves the whole class: initTestCase starts it, the test signs in, out and
// in again on the same store, and cleanupTestCase ends it.
class TestAppsSession : public QObject {
    Q_OBJECT

    TempDataDir home;
    std::unique_ptr<SignedInSession> session;
    // Borrowed from the session, so it must not be used after cleanupTestCase resets that.
    DiskStorage *store = nullptr;

    QuorvanApp *app() { return QuorvanApp::instance(); }

    void signIn()
    {
        QVERIFY(session->signIn(20s).has_value());
        QVERIFY(app()->appsRegistry());
    }

    void logout() { QVERIFY(session->logout()); }

    // Reads the stored choices as text, one "id name=value" per row, for example "1 enabled=1".
    // The fixed order lets two snapshots be compared as lists. It takes the store's mutex itself,
    // so call it without holding that lock.
    QStringList rows()
    {
        std::lock_guard lock(store->mutex());
        QSqlQuery query(store->database());
        query.exec("SELECT id, property_name, property_value FROM apps ORDER BY id, property_name");
        QStringList result;
        while (query.next())
            result << QStringLiteral("%1 %2=%3")
                          .arg(query.value(0).toInt())
                          .arg(query.value(1).toString(), query.value(2).toString());
        return result;
    }

    // Counts what the triggers set up in the test have recorded. Without a result, as when the
    // table does not exist, it gives -1, so a 0 really means that nothing was written.
    int rowWrites()
    {
        std::lock_guard lock(store->mutex());
        QSqlQuery query(store->database());
        query.exec("SELECT count(*) FROM temp.apps_writes");
        return query.next() ? query.value(0).toInt() : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SignedInSession>();
        QVERIFY2(session->started(), qPrintable(session->error));
        store = session->store;
        session->startEngine();
    }

    void cleanupTestCase() { session.reset(); }

    void choicesSurviveTheNextSignIn()
    {
        signIn();
        AppsRegistry *registry = app()->appsRegistry();
        QCOMPARE(registry->apps.size(), 7);
        QVERIFY(dynamic_cast<Overwatch *>(registry->findApp(33)));
        QCOMPARE(registry->chromeApp, registry->findApp(6));
        QCOMPARE(registry->communityServers.size(), 3);
        App *arena = registry->findApp(1);
        QVERIFY(arena && arena->rules() && !arena->rules()->empty());
        QVERIFY(arena->file_patterns().count(L"demoarena*"));
        QCOMPARE(arena->udp_routes_for_udp_connection(), 1); // the catalogue's default rule
        QVERIFY(arena->has_game_ping());                     // its datacenters are pinged over UDP with a payload
        QVERIFY(!registry->findApp(3)->has_game_ping());     // pingable, but not allowed
        // The catalogue's defaults are not stored: a first sign-in leaves the table empty until
        // the user chooses something.
        QVERIFY(rows().isEmpty());

        // Every choice is a row at once.
        QVERIFY(arena->set_region(2));
        arena->enable();
        QVERIFY(arena->set_routes_for_udp_connection(1, 2));
        App *racing = registry->findApp(2);
        // A fixed server also turns the automatic choice off, which is the row "2 automatic_fs=0"
        // below.
        racing->set_static_fs(203);
        auto *hero = dynamic_cast<Overwatch *>(registry->findApp(33));
        // One choice gives two rows: the alias of the server and the flag that it is to be used.
        QVERIFY(hero->select_destination_server(1));
        App *realms = registry->findApp(3);
        QVERIFY(realms->set_community_server(5001));
        // Taken before the logout, as the state that the next sign-in has to leave unchanged.
        const QStringList written = rows();
        QVERIFY2(written.contains("1 automatic_fs_region_id=2") && written.contains("1 enabled=1")
                     && written.contains("1 udp_connection__udp_routes=2") && written.contains("2 automatic_fs=0")
                     && written.contains("33 specific_ds_alias=hl-na") && written.contains("33 use_specific_ds=1")
                     && written.contains("3 community_server_id=5001"),
                 qPrintable(written.join('\n')));

        logout();
        {
            // The block gives the lock back before signIn and the row helpers need the store
            // again.
            std::lock_guard lock(store->mutex());
            QSqlQuery query(store->database());
            // Temporary tables and triggers belong to one SQLite connection and leave the file's
            // own schema alone. The count therefore covers writes made through this store's
            // connection.
            QVERIFY(query.exec("CREATE TEMP TABLE apps_writes (n INTEGER)"));
            for (const char *event : {"INSERT", "UPDATE", "DELETE"})
                QVERIFY(query.exec(QStringLiteral("CREATE TEMP TRIGGER apps_%1 AFTER %1 ON main.apps BEGIN "
                                                  "INSERT INTO apps_writes VALUES (1); END")
                                       .arg(QLatin1String(event))));
        }
        signIn();
        // Equal rows alone would not prove this: writing the same value again leaves the table as
        // it was, but still fires the update trigger.
        QCOMPARE(rowWrites(), 0);
        QCOMPARE(rows(), written);
        // The registry and the games are looked up anew, so that the values checked are those
        // restored by the second sign-in and not those of the first session's objects.
        registry = app()->appsRegistry();
        arena = registry->findApp(1);
        QCOMPARE(arena->automatic_fs_region_id(), std::optional<std::int32_t>(2));
        QVERIFY(arena->is_enabled());
        QCOMPARE(arena->udp_routes_for_udp_connection(), 2);
        QCOMPARE(registry->findApp(2)->static_fs(), std::optional<FS_ID>(203));
        // Only the community server's id was chosen for this game; the selection method follows
        // from it.
        QCOMPARE(registry->findApp(3)->route_selection_method(), RouteSelectionMethod::Community);
        hero = dynamic_cast<Overwatch *>(registry->findApp(33));
        QVERIFY(hero->use_specific_ds());
        QCOMPARE(hero->specific_ds_alias(), QString("hl-na"));
    }
};

QUORVAN_APP_TEST(tst_appssession, TestAppsSession)
#include "tst_appssession.moc"
