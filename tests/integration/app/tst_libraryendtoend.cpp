// The games library and the request-a-game page end to end, as a signed-in user sees them: the
// window's QML over the real games list of the sign-in, the real game-request controller fed by
// a packet thread, the analytics events as the local services receive them.

#include "app/quorvanapp.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "capture/proxyconnowner.h"
#include "controllers/gamerequestcontroller.h"
#include "devservices/accountendpoints.h"
#include "models/gamerequestmodel.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/winpkfilterthread.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"
#include "tests/support/quietperiod.h"
#include "webservice/mixpanelclient.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <zip.h>

namespace {

// A click on a mouse area, as its handler receives it (the handlers read no event details).
void click(QQuickItem *area)
{
    // In a helper, a failed QVERIFY marks the test as failed and returns from the helper alone, so
    // the caller goes on with its next line. A null area therefore never reaches isVisible() here,
    // but code after a click() call cannot assume that the click happened.
    QVERIFY(area);
    QVERIFY(area->isVisible());
    QVERIFY(MainWindowSession::clickMouseArea(area));
}

// The user's flip of a switch: the new state, then the signal of a user's toggle.
void flip(QQuickItem *toggle)
{
    QVERIFY(toggle);
    QVERIFY(QMetaObject::invokeMethod(toggle, "toggle"));
    QVERIFY(QMetaObject::invokeMethod(toggle, "toggled"));
}

// Reads the names from the archive's directory, which needs no password even where the entries'
// contents are encrypted. An archive that cannot be opened gives an empty list, so a contains()
// check on the result fails instead of crashing.
QStringList entryNames(const QString &path)
{
    QStringList list;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return list;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        list << QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    // Frees the handle without writing anything back, which suits an archive opened read-only.
    zip_discard(archive);
    return list;
}

// Each call makes a new object, so two packets of one process carry different pointers with equal
// pid and file name. The request test relies on this: its rows must not depend on the owner's
// identity in memory.
std::shared_ptr<ProxyConnOwner> owner(std::uint32_t pid, const wchar_t *name)
{
    auto result = std::make_shared<ProxyConnOwner>();
    result->pid = pid;
    result->file_name = name;
    return result;
}

} // namespace

// The slots run in the order of their declaration over one signed-in session, so state such as an
// app's enabled flag carries over from one to the next. Each test therefore navigates to its page
// first and sets the state it needs itself.
class TestLibraryEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    // Handed to the controller through the source set in initTestCase(). The tests emit this
    // object's packet signals themselves, so no real traffic is needed.
    std::shared_ptr<WinpkFilterThread> thread = std::make_shared<WinpkFilterThread>(
        PacketRedirectionMethod::nfsdk, std::make_shared<ProtocolControlBlocks>(), WinpkFilterThread::Backing{});

    QObject *pages() { return window.find("pagesLoader"); }
    // Null while the page is not loaded or is not an item, which lets navigate() poll it.
    QQuickItem *page(const char *name) { return qobject_cast<QQuickItem *>(window.find(name)); }
    QQuickItem *item(const char *pageName, const char *name)
    {
        return MainWindowSession::findItem(page(pageName), name);
    }
    // A fresh page each time: the loader keeps the page on top when asked for it again.
    void navigate(const char *source, const char *name)
    {
        // Going through the home page makes the loader drop the page on top, so a search text or
        // category left by an earlier test is gone.
        if (window.currentPage() == QLatin1String(name))
            QVERIFY(window.navigate("views/HomePage/HomePage.qml", "HomePage"));
        QVERIFY(window.navigate(QString::fromLatin1(source), QString::fromLatin1(name)));
        QTRY_VERIFY(page(name));
        // Waiting for the slide to end keeps clicks and pictures from meeting a page that is still
        // moving.
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0); // the page has slid in
    }
    // Flushes the queued events and returns the categories received so far, oldest choice first.
    // Delivery to the local services takes time, so one call may return a short list; callers poll
    // it, and each poll flushes again.
    QStringList categoriesSent()
    {
        window.app()->analyticsClient()->send_events(0);
        QStringList sent;
        for (const QJsonObject &props : window.receivedEvents("category_clicked"))
            sent << props.value("app_category").toString();
        return sent;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the window starts, so the source is in place whenever the controller asks for
        // it. It is static and captures this object, so cleanupTestCase() has to clear it.
        GameRequestController::setPacketThreadSource([this] { return thread; });
        window.start();
        // Pocket Tactics was set up earlier with automatic routes, so that it can be enabled.
        window.storeAppProperty(4, QStringLiteral("automatic_fs"), 1);
        // Loading comes after the property is stored, so that the app finds it as a setting from
        // an earlier run.
        window.load();
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
        window.signInDemo();
        // A check that fails inside signInDemo() would not stop this function, so the failure is
        // picked up here before the long wait below.
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE_WITH_TIMEOUT(window.app()->status(), AppStatus::running, 30000);
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase()
    {
        // The window stops first, while the packet thread source is still valid; the source is
        // cleared afterwards so that no static function keeps a pointer to this object.
        window.stop();
        GameRequestController::setPacketThreadSource({});
    }

    void theLibraryNarrowsTheRealGamesList()
    {
        navigate("views/GamesLibrary/GamesLibrary.qml", "GamesLibrary");
        auto *model = page("GamesLibrary")->findChild<QAbstractItemModel *>("appsModel");
        QVERIFY(model);
        // The list arrives after the sign-in, so the row count is polled; the names can then be
        // compared at once.
        QTRY_COMPARE(model->rowCount(), 7);
        QCOMPARE(MainWindowSession::column(model, "name"),
                 QStringList({"Chrome", "Demo Arena", "Hero League", "Loopback Launcher", "Mythic Realms",
                              "Pocket Tactics", "Skyline Racing"}));
        window.shot("library-all");

        // Tags count, case does not.
        QQuickItem *field = item("GamesLibrary", "textFieldSearchLibrary");
        // Neither matching name contains "fps", so both rows must come from tags. Likewise
        // "heroes" below is not part of "Hero League".
        field->setProperty("text", "FPS");
        QCOMPARE(MainWindowSession::column(model, "name"), QStringList({"Demo Arena", "Hero League"}));
        field->setProperty("text", "heroes");
        QCOMPARE(MainWindowSession::column(model, "name"), QStringList({"Hero League"}));
        // One character over the limit: of 51 typed, 50 stay, both in the field and in the filter
        // that reaches the model.
        field->setProperty("text", QString(51, QLatin1Char('q')));
        QCOMPARE(field->property("text").toString(), QString(50, QLatin1Char('q')));
        QCOMPARE(model->property("filter").toString(), QString(50, QLatin1Char('q')));
        QVERIFY(page("GamesLibrary")->property("searchNotFound").toBool());
        QVERIFY(item("GamesLibrary", "libraryEmptyState")->isVisible());
        window.shot("library-no-result");

        // The category menu: one event per new choice, none for clearing one; "All" empties the
        // search, also while nothing is chosen.
        auto entry = [this](const char *key) {
            return MainWindowSession::findItem(item("GamesLibrary", (QByteArray("sideMenuEntry_") + key).constData()),
                                               "filterMouseArea");
        };
        click(entry("all"));
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(model->rowCount(), 7);
        QVERIFY(!page("GamesLibrary")->property("searchNotFound").toBool());
        click(entry("launcher"));
        QCOMPARE(MainWindowSession::column(model, "name"), QStringList({"Loopback Launcher"}));
        window.shot("library-launcher");
        // A second click on the chosen entry clears the choice, which brings all seven rows back.
        click(entry("launcher"));
        QCOMPARE(model->rowCount(), 7);
        click(entry("game"));
        QCOMPARE(model->property("category").toString(), QString("game"));
        // The services' games carry the category key the menu filters by.
        QCOMPARE(model->rowCount(), 5);
        click(entry("all"));
        QCOMPARE(model->property("category").toString(), QString());
        // Five clicks give three events: "all" with nothing chosen sends none, "launcher" sends
        // one, "launcher" again clears it and sends none, then "game" and "all" send one each.
        QTRY_COMPARE_WITH_TIMEOUT(categoriesSent(), QStringList({"launcher", "game", "all"}), 15000);

        // A letter leads to its first card as the grid shows it.
        auto *index = item("GamesLibrary", "alphabeticalIndexListView");
        // Slot 0 stands before the letters and also takes digits, so "7" leaves the index at 0. A
        // letter outside A to Z, such as the accented E below, selects nothing and gives -1.
        QCOMPARE(index->property("currentIndex").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(index, "updateCurrentLetterIndex", Q_ARG(QVariant, QString("7"))));
        QCOMPARE(index->property("currentIndex").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(index, "updateCurrentLetterIndex", Q_ARG(QVariant, QString("\u00c9"))));
        QCOMPARE(index->property("currentIndex").toInt(), -1);
        click(MainWindowSession::findItem(item("GamesLibrary", "indexLetter_M"), "indexMouseArea"));
        // With A at 1, M as the thirteenth letter is at 13. This is the position in the letter
        // list, not a row of the model.
        QCOMPARE(index->property("currentIndex").toInt(), 13);
        int row = -1;
        QVERIFY(
            QMetaObject::invokeMethod(model, "getAlphabeticalIndex", Q_RETURN_ARG(int, row), Q_ARG(QChar, QChar('M'))));
        // Rows count from 0: Chrome, Demo Arena, Hero League and Loopback Launcher take 0 to 3, so
        // Mythic Realms, the first name with M, is row 4.
        QCOMPARE(row, 4);
    }

    void theCardMenuDisablesTheGameInTheRegistry()
    {
        navigate("views/GamesLibrary/GamesLibrary.qml", "GamesLibrary");
        auto *model = page("GamesLibrary")->findChild<QAbstractItemModel *>("appsModel");
        QVERIFY(model);
        QTRY_COMPARE(model->rowCount(), 7);
        App *game = window.app()->appsRegistry()->findApp(4);
        QVERIFY(game);
        const int enabledRole = model->roleNames().key("enabled", -1);
        // The row is looked up by name because the model's order is alphabetical and unrelated to
        // the app's id, 4.
        const QModelIndex pocket = model->index(MainWindowSession::column(model, "name").indexOf("Pocket Tactics"), 0);
        // Enabled through the model, so the test starts from an enabled game whatever ran before;
        // the registry's own object then confirms that the change got through.
        model->setData(pocket, true, enabledRole);
        QTRY_VERIFY(game->is_enabled());

        QQuickItem *card = nullptr;
        // The macro evaluates the assignment anew on each try, so the pointer holds the card as
        // soon as the grid has created it.
        QTRY_VERIFY((card = item("GamesLibrary", "gameCard_4")) != nullptr);
        QQuickItem *marker = MainWindowSession::findItem(card, "enabledMarker");
        QVERIFY(marker);
        QTRY_VERIFY(marker->isVisible());
        click(MainWindowSession::findItem(card, "rectThreeDotsMousearea"));
        QObject *menu = card->findChild<QObject *>("menuThreeDots");
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        // The services' category key, in the window's words.
        QObject *label = card->findChild<QObject *>("appText");
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QString("Disable Game"));
        window.shot("library-card-menu");
        QObject *disable = card->findChild<QObject *>("controlDisconnect");
        QVERIFY(disable);
        // Emits the menu item's signal directly, without a mouse event. The checks below then
        // follow the effect from the menu to the registry and back to the card's marker.
        QVERIFY(QMetaObject::invokeMethod(disable, "triggered"));
        QTRY_VERIFY(!menu->property("opened").toBool());
        QTRY_VERIFY(!game->is_enabled());
        QTRY_VERIFY(!marker->isVisible());
    }

    void theTourPointsAtTheTutorialCard()
    {
        navigate("views/GamesLibrary/GamesLibrary.qml", "GamesLibrary");
        QObject *main = window.find("main");
        main->setProperty("isTutorialRunning", true);
        main->setProperty("isTutorialStarted", true);
        QTRY_VERIFY(item("GamesLibrary", "step2")->isVisible());
        // While the tour runs, the grid holds no real game cards and the search field is disabled,
        // so the user cannot filter the list behind the tour.
        QCOMPARE(item("GamesLibrary", "gamesRepeater")->property("count").toInt(), 0);
        QVERIFY(!item("GamesLibrary", "textFieldSearchLibrary")->isEnabled());
        // Resetting this one flag ends the tour, although isTutorialStarted stays true; the cards
        // are then created again, hence the polling.
        main->setProperty("isTutorialRunning", false);
        QTRY_VERIFY(!item("GamesLibrary", "step2")->isVisible());
        QTRY_COMPARE(item("GamesLibrary", "gamesRepeater")->property("count").toInt(), 7);
    }

    void aRequestIsRecordedTickedAndSaved()
    {
        navigate("views/Shared/RequestGamePage.qml", "RequestGamePage");
        auto *controller = window.singleton<GameRequestController>("GameRequestController");
        QVERIFY(controller);
        // Saving needs a password: the same save is tried further down with an empty one and must
        // fail.
        controller->archivePassword = QStringLiteral("abcdefghij");
        QObject *button = item("RequestGamePage", "buttonRequest");
        QVERIFY(!button->property("enabled").toBool());

        flip(item("RequestGamePage", "monitoringActivity"));
        QVERIFY(controller->enabled());
        QVERIFY(thread->packet_notifications_on());
        // The first argument is the IP protocol number, 17 for UDP and 6 for TCP, followed by the
        // two ports and the two addresses.
        const ConnectionInfo udp(17, 5000, 27015, boost::asio::ip::make_address("127.0.0.1"),
                                 boost::asio::ip::make_address("127.0.0.2"));
        const ConnectionInfo tcp(6, 5001, 443, boost::asio::ip::make_address("127.0.0.1"),
                                 boost::asio::ip::make_address("127.0.0.2"));
        Q_EMIT thread->outbound_packet_intercepted(udp, owner(4242, L"racer.exe"), 120);
        Q_EMIT thread->inbound_packet_intercepted(udp, owner(4242, L"racer.exe"), 80);
        Q_EMIT thread->outbound_packet_intercepted(tcp, owner(4243, L"chat.exe"), 60);
        // Three packets make two rows: the outbound and inbound UDP packets of racer.exe share
        // one, and the TCP packet of chat.exe has its own.
        QTRY_COMPARE(controller->requests()->rowCount(), 2);

        QQuickItem *table = item("RequestGamePage", "tasksTableView");
        QQuickItem *firstCell = nullptr;
        QTRY_VERIFY((firstCell = MainWindowSession::findItem(table, "taskCell_0_0")) != nullptr);
        QTRY_COMPARE(MainWindowSession::findItem(firstCell, "textLabel")->property("text").toString(),
                     QString("racer.exe"));
        QQuickItem *box = MainWindowSession::findItem(firstCell, "taskCheckBox");
        QVERIFY(box);
        QVERIFY(QMetaObject::invokeMethod(box, "clickedImpl", Q_ARG(bool, true)));
        QTRY_VERIFY(box->property("checked").toBool());
        QTRY_COMPARE(controller->requests()->numCheckedItems(), 1);
        // A ticked row is not enough; the button also needs the game's name, and it is enabled as
        // soon as the text is set.
        QVERIFY(!button->property("enabled").toBool());
        item("RequestGamePage", "textFieldOfficialName")->setProperty("text", "Racer Deluxe");
        QVERIFY(button->property("enabled").toBool());
        window.shot("request-recording");

        // The name proposed: the date, the locale's time, the milliseconds.
        QObject *dialog = page("RequestGamePage")->findChild<QObject *>("fileDialog");
        QVERIFY(dialog);
        // The time may be written in any locale's form but must not contain a slash, which would
        // split the path. The name ends with the three digits of the milliseconds, without an
        // extension.
        QVERIFY2(QRegularExpression(QStringLiteral("(^|/)quorvan_request__\\d{4}_\\d\\d_\\d\\d__[^/]+_\\d{3}$"))
                     .match(dialog->property("selectedFile").toUrl().toString())
                     .hasMatch(),
                 qPrintable(dialog->property("selectedFile").toUrl().toString()));

        // Saved at exactly the path chosen, "#" and blanks and all.
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/req #1 XXXXXX"));
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("my request #2.zip"));
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(target));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        QCOMPARE(dialog->property("path").toString(), target);
        // Checked without waiting: the archive is written by the time the dialog's signal returns.
        QVERIFY(QFile::exists(target));
        QVERIFY(entryNames(target).contains(QStringLiteral("report.htm")));
        window.app()->analyticsClient()->send_events(0);
        QTRY_COMPARE_WITH_TIMEOUT(window.receivedEvents("game_request_completed").size(), 1, 15000);
        const QJsonObject completed = window.receivedEvents("game_request_completed").constFirst();
        QCOMPARE(completed.value("app_name").toString(), QString("Racer Deluxe"));
        // The flag travels as the text "false", not as a JSON boolean.
        QCOMPARE(completed.value("is_unofficial_game_server").toString(), QString("false"));

        // A save that fails sends nothing.
        controller->archivePassword.clear();
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(folder.filePath(QStringLiteral("second.zip"))));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("second.zip"))));
        // The flush matters here too: an event queued by mistake would otherwise still be waiting
        // and go unnoticed. Absence cannot be polled for, as a QTRY check would pass at once, so
        // the count is watched over a period.
        window.app()->analyticsClient()->send_events(0);
        QVERIFY(staysTrue([this] { return window.receivedEvents("game_request_completed").size() == 1; }));

        // Recording off drops the rows and the button.
        flip(item("RequestGamePage", "monitoringActivity"));
        QVERIFY(!controller->enabled());
        QCOMPARE(controller->requests()->rowCount(), 0);
        QCOMPARE(controller->requests()->numCheckedItems(), 0);
        // The name is still filled in, so the button goes off because of the dropped rows and the
        // ended recording.
        QVERIFY(!button->property("enabled").toBool());
    }
};

// The class is defined in a source file, so the moc output is included after it to supply its
// meta-object.
QUORVAN_APP_TEST(tst_libraryendtoend, TestLibraryEndToEnd)

#include "tst_libraryendtoend.moc"
