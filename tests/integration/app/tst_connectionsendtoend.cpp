// The Connections page end to end, as a signed-in user with an enabled game sees it: the window's
// QML over the real connections model, which the relay's connections of that game fill.

#include "app/quorvanapp.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "controllers/appcontroller.h"
#include "models/connectionsmodel.h"
#include "proxy/connection.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"

#include <QPoint>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <limits>

namespace {

// The text a cell of the tree shows, or a null string while the cell is not shown.
QString cellText(QQuickItem *tree, int row, int column)
{
    QQuickItem *cell = nullptr;
    // The point is (column, row), the reverse of this function's own parameter order:
    // cellText(tree, 0, 3) asks for QPoint(3, 0). The cell is looked up afresh on every call, so a
    // caller that polls never holds on to a cell the view has since replaced.
    QMetaObject::invokeMethod(tree, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(QPoint, QPoint(column, row)));
    QQuickItem *label = MainWindowSession::findItem(cell, "labelTreeView");
    return label ? label->property("text").toString() : QString();
}

} // namespace

// Both tests share one window, started and signed in once by initTestCase(). They hand connections
// straight to the model through raise(), so no game traffic is needed. Each test closes its
// connections at its end, and the second also puts the language back, so that the next one finds
// the window as it expects.
class TestConnectionsEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    // The same pointers that were given to the model, kept so that a test can report each of them
    // closed before it drops them.
    std::vector<std::shared_ptr<Connection>> connections;

    QObject *pages() { return window.find("pagesLoader"); }

    // Sets the language by property name, then waits until the controller itself reports it. That
    // doesn't mean the window has already turned round, so a caller that depends on the direction
    // waits for that too.
    void choose(const QString &locale)
    {
        auto *controller = window.singleton<AppController>("AppController");
        controller->setProperty("applicationLanguage", locale);
        QTRY_COMPARE(controller->applicationLanguage(), locale);
    }

    // Builds a connection with upstream traffic only, remembers it and announces it to the model.
    // Its figures are set before the announcement, and callers then call refreshStatistics()
    // before they look at the tree.
    std::shared_ptr<Connection> raise(App *game, std::uint64_t descriptor, std::uint32_t sent, std::uint32_t rate)
    {
        auto c = std::make_shared<Connection>();
        c->app = game;
        c->descriptor = descriptor;
        // The tree shows this value as "UDP", which the first test checks in column 3.
        c->protocol = 4;
        c->remote_address = boost::asio::ip::make_address("127.0.0.2");
        c->remote_port = 27015;
        c->upstream_bytes = sent;
        // The sample is dated one second back, so it already lies in the past when the caller
        // refreshes the statistics straight away.
        c->upstream_rate.add(rate, ThroughputCounter::currentSecond() - 1);
        connections.push_back(c);
        ConnectionsModel::instance()->onConnectionCreated(c);
        return c;
    }

private Q_SLOTS:
    // The game's properties are stored before load() and the sign-in, as if left by an earlier
    // run. App 1 is the game both tests look up in the registry, and the first of them waits until
    // it is enabled.
    void initTestCase()
    {
        window.start();
        // Demo Arena was set up earlier with automatic routes and left on.
        window.storeAppProperty(1, QStringLiteral("automatic_fs"), 1);
        window.storeAppProperty(1, QStringLiteral("enabled"), 1);
        window.load();
        // The resize need not be finished when the property is set, so the width is awaited before
        // anything is laid out or captured.
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
        window.signInDemo();
        // A failed check inside a helper returns only from that helper. Looking at the recorded
        // failure here stops the setup at once, instead of waiting up to 30 seconds for a status
        // that won't come.
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE_WITH_TIMEOUT(window.app()->status(), AppStatus::running, 30000);
        // The game's icon is fetched after the sign-in: the rows show it once it is there.
        auto *icons = dynamic_cast<QQuickImageProvider *>(window.engine->imageProvider(QStringLiteral("appicon")));
        QVERIFY(icons);
        QTRY_VERIFY_WITH_TIMEOUT(!icons->requestImage(QStringLiteral("1"), nullptr, QSize()).isNull(), 30000);
    }

    // Qt Test calls this before each test function, so the setting is made anew for every one of
    // them.
    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase() { window.stop(); }

    void theTreeFollowsTheGamesConnections()
    {
        App *game = window.app()->appsRegistry()->findApp(1);
        QVERIFY(game);
        QTRY_VERIFY(game->is_enabled());
        QVERIFY(ConnectionsModel::instance());
        QVERIFY(window.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage"));
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0); // the page has slid in
        // Has to be checked before the first raise(): the page shows this part while there is no
        // connection to list.
        QTRY_VERIFY(window.find("connectionsWaitingConnection")->property("active").toBool());
        window.shot("connections-waiting");

        // 1536 bytes are 1536 / 1024 = 1.5 KB, the exact total expected in column 4. The rate of
        // 512 is averaged, so the pattern there accepts any whole number of B/s.
        raise(game, 11, 1536, 512);
        ConnectionsModel::instance()->refreshStatistics();
        // This item becoming active shows that the page has left its waiting state; the tree is
        // looked up only after that.
        QTRY_VERIFY(window.find("connectionsClosed")->property("active").toBool());
        auto *tree = qobject_cast<QQuickItem *>(window.find("treeView"));
        QVERIFY(tree);
        QTRY_COMPARE(tree->property("rows").toInt(), 1);
        QTRY_COMPARE(cellText(tree, 0, 0), QString("Demo Arena"));
        QTRY_COMPARE(cellText(tree, 0, 3), QString("UDP"));
        // The total over the rate (the rate is the relay's average over its last seconds).
        QTRY_VERIFY2(QRegularExpression(QStringLiteral("^1.5 KB\n\\d+ B/s$")).match(cellText(tree, 0, 4)).hasMatch(),
                     qPrintable(cellText(tree, 0, 4)));
        QCOMPARE(cellText(tree, 0, 6), QString("?"));

        // Two more: the game's row holds the busiest, the others come as its children.
        raise(game, 12, 100, 10);
        raise(game, 13, 200, 20);
        ConnectionsModel::instance()->refreshStatistics();
        // Waits for the item to exist first, because the next check dereferences it.
        QTRY_VERIFY(MainWindowSession::findItem(tree, "connectionsCountText"));
        // Three connections are raised, but the one on the game's own row isn't counted: 3 - 1 =
        // 2.
        QTRY_COMPARE(MainWindowSession::findItem(tree, "connectionsCountText")->property("text").toString(),
                     QString("2"));
        QVERIFY(QMetaObject::invokeMethod(tree, "expand", Q_ARG(int, 0)));
        // The game's row plus its two children.
        QTRY_COMPARE(tree->property("rows").toInt(), 3);
        window.shot("connections-live");

        // A child row opens its connection's details.
        QQuickItem *child = nullptr;
        QMetaObject::invokeMethod(tree, "itemAtCell", Q_RETURN_ARG(QQuickItem *, child), Q_ARG(QPoint, QPoint(0, 1)));
        QVERIFY(child);
        // Read from the model rather than assumed to be 12 or 13, so the test doesn't depend on
        // how the children are sorted. Row 1 of the expanded tree is child 0 of the game's row.
        const qulonglong childId = ConnectionsModel::instance()
                                       ->index(0, 0, ConnectionsModel::instance()->index(0, 0))
                                       .data(ConnectionsModel::Id)
                                       .toULongLong();
        // Emits the signal by name, without a mouse event, so the cell's position on screen plays
        // no part.
        QVERIFY(QMetaObject::invokeMethod(child, "clicked"));
        QTRY_COMPARE(window.currentPage(), QString("ConnectionDetails"));
        QObject *details = window.find("ConnectionDetails");
        QVERIFY(details);
        QCOMPARE(details->property("connectionId").toULongLong(), childId);
        QCOMPARE(details->property("gameName").toString(), QString("Demo Arena"));

        for (const auto &c : connections)
            ConnectionsModel::instance()->onConnectionClosed(c);
        connections.clear();
    }

    // A mirrored window runs the table's columns from the right: each cell stands under its own
    // header, the game's column first at the right, and its label within its cell.
    void theMirroredTreeKeepsCellsUnderTheirHeaders()
    {
        App *game = window.app()->appsRegistry()->findApp(1);
        QVERIFY(game);
        // This is the main window, not the AppController that choose() uses; its rightToLeft
        // property tells when the mirroring has taken effect.
        QObject *controller = window.find("main");
        QVERIFY(window.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage"));
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0);
        raise(game, 21, 1536, 512);
        ConnectionsModel::instance()->refreshStatistics();
        QTRY_VERIFY(window.find("connectionsClosed")->property("active").toBool());
        // The tree is already on screen when the language changes, so its existing layout has to
        // turn round.
        choose(QStringLiteral("ar_SA"));
        QTRY_VERIFY(controller->property("rightToLeft").toBool());
        auto *tree = qobject_cast<QQuickItem *>(window.find("treeView"));
        auto *header = qobject_cast<QQuickItem *>(window.find("horizontalHeader"));
        QVERIFY(tree && header);
        QTRY_COMPARE(tree->property("rows").toInt(), 1);
        const auto cellAt = [](QQuickItem *view, int row, int column) {
            QQuickItem *cell = nullptr;
            QMetaObject::invokeMethod(view, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell),
                                      Q_ARG(QPoint, QPoint(column, row)));
            return cell;
        };
        // Tree and header cells have different parents, so their rectangles compare only in scene
        // coordinates.
        const auto sceneRect = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        // Column 6 is the last one the loop visits, and sceneRect() dereferences the cell it is
        // given, so both views must have loaded it first.
        QTRY_VERIFY(cellAt(tree, 0, 6) && cellAt(header, 0, 6));
        window.shot("connections-mirrored");
        // Starts at the largest value so that column 0 passes; after that each centre must be
        // smaller than the last, as in 1300, 1100, 900.
        qreal previous = std::numeric_limits<qreal>::max();
        for (int column = 0; column <= 6; ++column) {
            const QRectF cell = sceneRect(cellAt(tree, 0, column));
            const QRectF head = sceneRect(cellAt(header, 0, column));
            // Comparing both edges checks the width as well as the position; less than one pixel
            // of difference is allowed for rounding.
            QVERIFY2(qAbs(cell.left() - head.left()) < 1 && qAbs(cell.right() - head.right()) < 1,
                     qPrintable(QStringLiteral("column %1: cell %2..%3, header %4..%5")
                                    .arg(column)
                                    .arg(cell.left())
                                    .arg(cell.right())
                                    .arg(head.left())
                                    .arg(head.right())));
            QVERIFY2(cell.center().x() < previous,
                     qPrintable(QStringLiteral("column %1 stands left of the one before it").arg(column)));
            previous = cell.center().x();
            // A cell without such a label is skipped. The half pixel of slack is horizontal only;
            // vertically the label must fit exactly within the cell.
            if (QQuickItem *label = MainWindowSession::findItem(cellAt(tree, 0, column), "labelTreeView"))
                QVERIFY2(cell.adjusted(-0.5, 0, 0.5, 0).contains(sceneRect(label)),
                         qPrintable(QString::number(column)));
        }

        // The details' chart and route table, mirrored too.
        QVERIFY(QMetaObject::invokeMethod(cellAt(tree, 0, 0), "clicked"));
        // With a single connection the game's row opens the details itself, with no child row to
        // expand.
        QTRY_COMPARE(window.currentPage(), QString("ConnectionDetails"));
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0);
        window.shot("connection-details-mirrored");
        // The window outlives this test, so it goes back to a left-to-right language.
        choose(QStringLiteral("en_US"));
        for (const auto &c : connections)
            ConnectionsModel::instance()->onConnectionClosed(c);
        connections.clear();
    }
};

QUORVAN_APP_TEST(tst_connectionsendtoend, TestConnectionsEndToEnd)

#include "tst_connectionsendtoend.moc"
