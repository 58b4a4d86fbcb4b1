// The "PC boost" page on the real tweak controller, RAM cleaner and process picker: an emulated
// Windows machine (registry, WMI, power schemes, Windows tools) with a real store, and the real
// processes and memory of this system. A profile reaches the registry and the store, a clean-up
// ends in its snack bar, a child process of the test joins the allow list from the drawer and
// leaves it from the table, and executables dropped on the drawer are listed.
#include "app/qmlsetup.h"
#include "controllers/fpsboostcontroller.h"
#include "controllers/processpicker.h"
#include "controllers/ramoptimizer.h"
#include "platform/emulated/answeringmessagebox.h"
#include "platform/emulated/emulatedcommandrunner.h"
#include "platform/emulated/emulatedregistry.h"
#include "platform/emulated/emulatedversionresources.h"
#include "platform/emulated/emulatedwmi.h"
#include "platform/emulated/recordingshutdown.h"
#include "platform/emulated/windowstools.h"
#include "platform/powerschemes.h"
#include "platform/registryvalues.h"
#include "storage/diskstorage.h"
#include "system/powerconfig.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"
#include "tests/support/viewhost.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqml.h>

#include <memory>

using namespace platform;

namespace {

const std::wstring perflib = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";
const std::wstring parking = L"SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\"
                             L"54533251-82be-4824-96c1-47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583";

// Windows emulated, without an adapter that offers Energy Efficient Ethernet; processes and
// memory are this system's own.
struct Machine {
    // The emulations come first, then the scopes that put them in place, then the tools installed
    // on the command runner. The data directory precedes the store, so the store is destroyed
    // before the directory it was opened in.
    std::shared_ptr<EmulatedWmi> wmi = EmulatedWmi::withStandardClasses();
    std::shared_ptr<EmulatedCommandRunner> commands = std::make_shared<EmulatedCommandRunner>();
    std::shared_ptr<AnsweringMessageBox> boxes = std::make_shared<AnsweringMessageBox>();
    std::shared_ptr<EmulatedRegistry> registry = std::make_shared<EmulatedRegistry>();
    std::shared_ptr<RecordingShutdown> shutdown = std::make_shared<RecordingShutdown>();
    std::shared_ptr<EmulatedVersionResources> versions = std::make_shared<EmulatedVersionResources>();
    std::shared_ptr<EmulatedPowerSchemes> power = std::make_shared<EmulatedPowerSchemes>();
    ScopedBacking<Wmi> wmiScope{wmi};
    ScopedBacking<CommandRunner> commandScope{commands};
    ScopedBacking<MessageBox> boxScope{boxes};
    ScopedBacking<Registry> registryScope{registry};
    ScopedBacking<Shutdown> shutdownScope{shutdown};
    ScopedBacking<VersionResources> versionScope{versions};
    ScopedBacking<PowerSchemes> powerScope{power};
    std::shared_ptr<WindowsTools> tools = WindowsTools::install(*commands);
    TempDataDir home;
    DiskStorage store;

    Machine()
    {
        // This state is static and would outlast a Machine, while each test builds a new one.
        PowerConfig::resetForTests();
        // The directory has to exist before the store is opened in it.
        home.dataDirectory().mkpath(QStringLiteral("."));
        QString error;
        if (!store.open(home.dataDirectory(), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        // From here on code that asks the application services for storage gets this store, so a
        // Machine must exist before the engine creates its controllers.
        FakeAppServices::current()->setStorage(&store);
        writeMachineDword(parking, L"ValueMax", 100);
    }
    // The destructor body runs before the members are destroyed, so the services let go of the
    // store while it is still alive.
    ~Machine() { FakeAppServices::current()->setStorage(nullptr); }
};

// The page inside the members of the main window it reads; the notices it shows are kept.
constexpr const char *host = R"(
import QtQuick
import quorvan
Item {
    id: main
    width: 1500
    height: 1000
    property real resizeAspectRatio: 1
    property bool overlay: false
    // The window's faces, so that the review pictures show glyphs and text as the window does.
    FontLoader { id: iconFontLoader; source: "qrc:/qt/qml/quorvan/content/fonts/Quorvan-Icons.ttf" }
    FontLoader { source: "qrc:/qt/qml/quorvan/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/quorvan/content/fonts/Ubuntu-Bold.ttf" }
    property string fontAwesome: iconFontLoader.name
    property int radiusWindow: 20
    property var toasts: []
    // The kit reads these from the theme, which the window binds.
    Binding { target: Theme; property: "scale"; value: main.resizeAspectRatio }
    Binding { target: Theme; property: "iconFont"; value: main.fontAwesome }
    property alias page: page
    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
        toasts = toasts.concat([contentString + "|" + severity + "|" + auxMessage])
    }
    Item {
        id: navbarLoader
        height: 60
    }
    PerformanceBoost {
        id: page
        y: navbarLoader.height
        width: main.width
        height: main.height - navbarLoader.height
    }
}
)";

// Depth first, with the item itself tested before its children, so the first match in child order
// wins when a name occurs more than once. A null item comes straight back as null.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// By object name among the QObject children, else down the visual tree (a repeater's items, a
// popup's content).
QObject *findObject(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    // Searches all QObject descendants but not the root itself.
    if (QObject *found = root->findChild<QObject *>(name))
        return found;
    auto *item = qobject_cast<QQuickItem *>(root);
    // A popup is not an item, so the visual search starts at its content item. A root without such
    // a property gives null, and the result is then null as well.
    if (!item)
        item = root->property("contentItem").value<QQuickItem *>();
    return findItem(item, name);
}

// Emits the button's clicked signal instead of sending mouse events, so its handlers run whatever
// its position or enabled state. A null button fails the check, which lets callers pass a lookup
// result directly.
void click(QObject *button)
{
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

} // namespace

// Each test gets a fresh emulated machine and a fresh window with the page inside the host item.
// Controls are found by object name and operated through their signals. Results are read from
// three places: the page's properties, the notices the host collects, and the store or registry of
// the machine.
class TestPerfBoostViews : public QObject {
    Q_OBJECT

    std::unique_ptr<Machine> machine;
    // Declared after the machine, so it is also destroyed before it if cleanup has not already
    // done so.
    std::unique_ptr<ViewHost> view;

    QObject *page() { return view->root()->property("page").value<QObject *>(); }
    // The search starts at the page, so items of the host itself are not found.
    QObject *find(const char *name) { return findObject(page(), QString::fromLatin1(name)); }
    // Each entry is the text, the severity and the auxiliary message joined by bars, which is why
    // some tests compare only the beginning.
    QStringList toasts() { return view->root()->property("toasts").toStringList(); }
    QString storedExceptions() { return machine->store.ram_optimizer.exceptions_json.value().toString(); }

    // The RAM cleaner's tab, chosen as a press on its tab button chooses it.
    void showRamTab()
    {
        QObject *tab = find("tabButton1");
        QVERIFY(tab);
        QVERIFY(QMetaObject::invokeMethod(tab, "pressed"));
        QCOMPARE(find("bar")->property("currentIndex").toInt(), 1);
        // The tab has no usable size until the layout has run, and the steps that follow work on
        // items inside it.
        QTRY_VERIFY(find("ramCleanerTab")->property("width").toDouble() > 0);
    }

    // With QUORVAN_SHOTS naming a folder, the window as the step left it is saved there as
    // NAME.png for review.
    void shot(const char *name)
    {
        const QString folder = qEnvironmentVariable("QUORVAN_SHOTS");
        // Without the variable nothing is grabbed or saved, so an ordinary run passes through here
        // at no cost.
        if (folder.isEmpty())
            return;
        QVERIFY(view->window().grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
    }

    // The drawer, opened from the RAM cleaner tab's "Add App".
    void openDrawer(QObject *&drawer)
    {
        // The drawer is the item of a loader and may not exist before the click, so the wait tests
        // for the item before reading its opened property. The result is an out parameter because
        // QVERIFY returns without a value on failure; callers start with null and check it
        // afterwards.
        auto *loader = find("addAppDrawer");
        QVERIFY(loader);
        click(find("addAppButton"));
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QObject *>()
                                     && loader->property("item").value<QObject *>()->property("opened").toBool(),
                                 5000);
        drawer = loader->property("item").value<QObject *>();
    }

private Q_SLOTS:
    void init()
    {
        // The order is required: the machine puts the emulations and the store in place before the
        // engine loads the page and creates the controllers, which would otherwise meet the real
        // system.
        machine = std::make_unique<Machine>();
        view = std::make_unique<ViewHost>();
        // Registered before loading, so that images the page requests while being created are
        // found.
        addImageProviders(view->engine());
        const QString error = view->load(host, QStringLiteral("qrc:/tst_perfboostviews/host.qml"), QSize(1500, 1000));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(view->exposed());
        // Set after loading, so from here on a warning that names the application's own QML fails
        // the test. Qt drops such patterns after each test function, so they are set here for each
        // one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/")));
    }

    void cleanup()
    {
        // The engine and its controllers go first, while the store and the emulations they use
        // still exist.
        view.reset();
        machine.reset();
    }

    void profilesReachTheRegistryAndTheStore()
    {
        // Returns the engine's own instance, the same one the page is bound to, so its state can
        // be compared with what the page shows.
        auto *controller =
            view->engine().singletonInstance<FpsBoostController *>(qmlTypeId("quorvan", 1, 0, "FpsBoostController"));
        QVERIFY(controller);
        // Without an adapter the check takes the Energy Efficient Ethernet card away.
        QTRY_VERIFY_WITH_TIMEOUT(!controller->energyEffEthernetSupported(), 10000);
        QObject *tab = find("systemTweaksTab");
        QVERIFY(tab);

        click(find("highPerformanceButton"));
        QVERIFY2(!find("dialogNetworkConfirmation")->property("visible").toBool(),
                 "nothing to ask without the adapter");
        QVERIFY(tab->property("isHighPerformanceButtonSelected").toBool());
        // The click has written the store and the registry by the time it returns, so these values
        // are compared without waiting.
        QCOMPARE(machine->store.fps_boost.prioritize_games.value().toInt(), 1);
        QCOMPARE(machine->store.fps_boost.deprioritize_system.value().toInt(), 1);
        QCOMPARE(readMachineDword(perflib, L"Disable Performance Counters"), std::optional<std::uint32_t>(1));
        QCOMPARE(toasts().size(), 1);
        QVERIFY(toasts().constFirst().startsWith(QStringLiteral("Restart your computer to apply the changes.|info|")));
        shot("pcboost-tweaks-high");

        // A card's "Not recommended if..." dialog: 667 wide, its text inside it, over the cover.
        QObject *card = find("card_disableWinPerfCounters");
        QVERIFY(card);
        QObject *dialog = findObject(card, QStringLiteral("dialog"));
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The cover is a property of the host's root, so this checks that the dialog reaches out
        // to the window around the page.
        QVERIFY(view->root()->property("overlay").toBool());
        auto *box = qobject_cast<QQuickItem *>(dialog->property("background").value<QObject *>());
        auto *text = qobject_cast<QQuickItem *>(dialog->property("dialogSubBodyText").value<QObject *>());
        QVERIFY(box && text);
        QCOMPARE(qRound(box->width()), 667);
        // Box and text have different parents, so both rectangles are mapped to scene coordinates
        // before they are compared.
        const QRectF drawnBox = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        // Uses the height of the laid-out text, not of its item: text that overflows is drawn
        // below the item's own edge, and the item's height would hide that.
        const QRectF drawnText =
            text->mapRectToScene(QRectF(0, 0, text->width(), text->property("contentHeight").toDouble()));
        QVERIFY2(drawnBox.contains(drawnText), "the dialog's text stays inside the dialog");
        shot("pcboost-not-recommended");
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        // The cover must be gone before the next step, and closing may take a transition.
        QTRY_VERIFY(!view->root()->property("overlay").toBool());

        // The controller reads its tweaks back on a pool thread: the default profile undoes
        // what the controller reports as on, so it is chosen once the report has come.
        QTRY_VERIFY_WITH_TIMEOUT(controller->property("disableWinPerfCounters").toBool(), 10000);
        click(find("defaultButton"));
        QVERIFY(tab->property("isDefaultButtonSelected").toBool());
        QCOMPARE(machine->store.fps_boost.prioritize_games.value().toInt(), 0);
        QCOMPARE(machine->store.fps_boost.deprioritize_system.value().toInt(), 0);
        // A missing value counts as 0, so the tweak may be undone by deleting the value or by
        // writing 0. The write may come after the click returns, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(readMachineDword(perflib, L"Disable Performance Counters").value_or(0), 0u, 10000);
    }

    void aCleanUpEndsInItsSnackBar()
    {
        auto *optimizer = view->engine().singletonInstance<RamOptimizer *>(qmlTypeId("quorvan", 1, 0, "RamOptimizer"));
        QVERIFY(optimizer);
        if (!optimizer->isAvailable())
            QSKIP("the RAM cleaner cannot run on this system");
        showRamTab();
        QObject *card = find("ramStatusCard");
        QVERIFY(card);
        click(findObject(card, "cleanButton"));
        // The clean-up runs on after the click, so the busy state and the cover can be seen here
        // before the notice arrives.
        QVERIFY(find("ramCleanerTab")->property("isCleaning").toBool());
        QVERIFY(view->root()->property("overlay").toBool());
        shot("pcboost-ram-cleaning");
        QTRY_VERIFY_WITH_TIMEOUT(!toasts().isEmpty(), 30000);
        // The real memory of this system is cleaned, so both outcomes are accepted; what matters
        // is that one of the two notices is shown.
        QVERIFY2(toasts().constFirst().startsWith(QStringLiteral("Memory cleaned successfully|success|"))
                     || toasts().constFirst().startsWith(QStringLiteral("Memory could not be cleaned|warning|")),
                 qPrintable(toasts().constFirst()));
        // The busy state is already cleared when the notice appears, so no further wait is needed.
        QVERIFY(!find("ramCleanerTab")->property("isCleaning").toBool());
        QVERIFY(!view->root()->property("overlay").toBool());
    }

    void aChildProcessJoinsAndLeavesTheAllowList()
    {
        QProcess child;
        // Sixty seconds keep the process alive well past the waits of this test; it is killed at
        // the end.
        child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(child.waitForStarted());
        // Resolves the /proc link and any symbolic link behind it to the real executable, the form
        // in which the picker's path is compared below.
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(child.processId())).canonicalFilePath();
        QVERIFY(!exe.isEmpty());

        showRamTab();
        QObject *drawer = nullptr;
        openDrawer(drawer);
        QVERIFY(drawer);
        auto *picker = view->engine().singletonInstance<ProcessPicker *>(qmlTypeId("quorvan", 1, 0, "ProcessPicker"));
        auto *model = qobject_cast<QAbstractItemModel *>(picker->model());
        int row = -1;
        // The lambda scans the whole model again on each attempt, because the process list may
        // still be filling after the drawer has opened.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int i = 0; i < model->rowCount(); ++i) {
                    // Role 256 is Qt::UserRole, and here it yields the executable's path. If
                    // several processes run the same executable, the last row is taken; the path
                    // is the same for each of them.
                    if (model->data(model->index(i, 0), 256).toString() == exe)
                        row = i;
                }
                return row >= 0;
            }(),
            5000);
        auto *list = qobject_cast<QQuickItem *>(findObject(drawer, QStringLiteral("processListView")));
        QVERIFY(list);
        // A list view creates delegates only around its visible part, so the row is scrolled to
        // the top before its delegate is requested.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        QQuickItem *delegate = nullptr;
        // The comma expression repeats the call on each attempt and then tests the pointer, which
        // stays null until the delegate has been created.
        QTRY_VERIFY(
            (QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, row)),
             delegate));
        click(findItem(delegate, QStringLiteral("checkbox")));
        QCOMPARE(picker->numSelected(), 1u);
        shot("pcboost-drawer-processes");
        click(findObject(drawer, QStringLiteral("addToAllowListButton")));
        const QJsonArray stored = QJsonDocument::fromJson(storedExceptions().toUtf8()).array();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0).toObject().value(QStringLiteral("path")).toString(), exe);
        // Adding the selection also closes the drawer, and the loader turns inactive once that is
        // done.
        QTRY_VERIFY(!find("addAppDrawer")->property("active").toBool());
        QVERIFY(toasts().contains(QStringLiteral("Allow list updated!|success|1 App added in allow list.")));

        QQuickItem *deleteButton = nullptr;
        // The assignment sits inside the condition so that each attempt searches again; the row
        // appears only after the list has followed the store. With one entry stored, the first
        // match belongs to it.
        QTRY_VERIFY((deleteButton = findItem(qobject_cast<QQuickItem *>(page()), QStringLiteral("deleteButton"))));
        shot("pcboost-ram-allowlist");
        click(deleteButton);
        // An emptied list is stored as an empty JSON array, not as an empty string.
        QCOMPARE(storedExceptions(), QStringLiteral("[]"));
        child.kill();
        // Waiting after the kill makes sure the process has ended before its QProcess object is
        // destroyed.
        child.waitForFinished();
    }

    // Drags and drops reach the drawer's drop zone as the window gets them from the system.
    void droppedExecutablesAreListed()
    {
        showRamTab();
        QObject *drawer = nullptr;
        openDrawer(drawer);
        QVERIFY(drawer);
        // Switches the drawer to the file source, where the drop zone is shown; its size is
        // awaited because the drop position is computed from it.
        click(findObject(drawer, QStringLiteral("browseFileSourceButton")));
        auto *zone = qobject_cast<QQuickItem *>(findObject(drawer, QStringLiteral("dropZone")));
        QVERIFY(zone);
        QTRY_VERIFY(zone->isVisible() && zone->width() > 0);
        // The events go to the window, so the centre of the zone is given in scene coordinates.
        const QPoint at = zone->mapToScene(QPointF(zone->width() / 2, zone->height() / 2)).toPoint();
        const QColor rest = zone->property("color").value<QColor>();

        QMimeData onlyText;
        onlyText.setUrls({QUrl::fromLocalFile(QStringLiteral("/opt/t/b.txt"))});
        QDragEnterEvent textEnter(at, Qt::CopyAction | Qt::MoveAction, &onlyText, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view->window(), &textEnter);
        // A drag without any executable must not arm the zone, so its colour stays at rest.
        QCOMPARE(zone->property("color").value<QColor>(), rest);
        // Ends the first drag, so that the second enters the zone anew.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&view->window(), &leave);

        QMimeData files;
        // Four files give two entries: b.txt is left out, C.EXE counts despite its capitals and
        // keeps its spelling, and the second a.exe is dropped as a duplicate. The order of first
        // appearance is kept.
        files.setUrls(
            {QUrl::fromLocalFile(QStringLiteral("/opt/t/a.exe")), QUrl::fromLocalFile(QStringLiteral("/opt/t/b.txt")),
             QUrl::fromLocalFile(QStringLiteral("/opt/t/C.EXE")), QUrl::fromLocalFile(QStringLiteral("/opt/t/a.exe"))});
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view->window(), &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY2(zone->property("color").value<QColor>() != rest, "armed");
        // Shift is held, which by custom asks for a move. The zone must still answer with a copy,
        // so that the source is not told its files were moved away.
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&view->window(), &drop);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(zone->property("color").value<QColor>(), rest);
        QCOMPARE(drawer->property("selectedFilePaths").toStringList(),
                 (QStringList{QStringLiteral("/opt/t/a.exe"), QStringLiteral("/opt/t/C.EXE")}));
        shot("pcboost-drawer-files");
    }
};

// QGuiApplication is named because the test opens a window, which a core application cannot. The
// extra brackets keep the comma between the template arguments from splitting the macro's
// argument.
QUORVAN_TEST_FUNCTION(tst_perfboostviews, (::testgroup::runOnFakeApp<TestPerfBoostViews, QGuiApplication>))
#include "tst_perfboostviews.moc"
