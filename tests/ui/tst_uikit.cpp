// The kit under a real renderer: the opacity mask's corners, the region modal's grey flag, and
// pictures of a modal, the toasts, the snack bar, the optimise button and the shared dialogs for
// review; pictures of the route diagram's panel with its choice of connection open and of the
// shape-drawn diagram.
#include "app/qmlsetup.h"
#include "controllers/multiinternetcontroller.h"
#include "models/gamepagenetworkinterfacesmodel.h"
#include "models/networkinterfacesmodel.h"
#include "tests/support/apptestmain.h"

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A window with the main window's members the kit reads; `scene` is the QML inside it.
struct Scene {
    // The scene's text lands directly in the Window's body, so it may hold child objects as well
    // as property declarations of the window, and it can refer to `window`, `main` and the other
    // ids by name. A scene that fails to compile, has another root than a window, or is not
    // exposed in time leaves `window` null. Each test therefore checks `window` before it calls a
    // helper, since the helpers dereference it unchecked.
    explicit Scene(const QByteArray &scene)
    {
        // The path has to be known before setData(), which compiles the text and resolves `import
        // quorvan` at that point.
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        QQmlComponent component(&engine);
        // The newline before the closing brace keeps a `//` comment at the end of a scene from
        // swallowing that brace. The base URL is empty, so files are named by full qrc paths here.
        component.setData(R"(
            import QtQuick
            import QtQuick.Window
            import QtQuick.Controls.Basic
            import quorvan
            Window {
                id: window
                width: 900
                height: 600
                visible: true
                color: "blue"
                // The interface's fonts, as the main window loads them: the pictures show the
                // icons, not empty boxes.
                FontLoader { id: iconFont; source: "qrc:/qt/qml/quorvan/content/fonts/Quorvan-Icons.ttf" }
                FontLoader { source: "qrc:/qt/qml/quorvan/content/fonts/Ubuntu-Regular.ttf" }
                FontLoader { source: "qrc:/qt/qml/quorvan/content/fonts/Ubuntu-Bold.ttf" }
                Item {
                    id: main
                    property real resizeAspectRatio: 1
                    property string fontAwesome: iconFont.name
                    property bool overlay: false
                    property bool blur: false
                    property bool isTutorialRunning: false
                    property bool isSnackBarComponentVisible: true
                    property real resizeAspectRatioDiagram: 1
                    property string sidebarState: "close"
                    property bool isToastAutoHideVisible: false
                    property int radiusWindow: 20
                    property string fontAwesomeCustomQuorvan: iconFont.name
                    function proceedWithoutAutoLogin() {}
                    function startTutorial() {}
                    function showToast() {}
                }
                Item {
                    id: gamePageItem
                    property bool isAutoSelection: false
                }
                QtObject { id: notificationsDialog; property bool visible: false }
                QtObject { id: pagesLoader; function navigate() {} }
            )" + scene + "\n}",
                          QUrl());
        // create() returns null when the text did not compile. The error text is copied now
        // because the component is a local and is gone once the constructor returns.
        object.reset(component.create());
        error = component.errorString();
        // The cast passes a null object through as null. If the window exists but is not exposed
        // within the default wait, `window` becomes null while `error` may be empty: an empty
        // failure message points to the display, not to the QML.
        window = qobject_cast<QQuickWindow *>(object.get());
        if (window && !QTest::qWaitForWindowExposed(window))
            window = nullptr;
    }
    // Searches the QObject tree by objectName and gives null when nothing matches. It finds items
    // only: a Controls popup is a QObject but no QQuickItem, so the tests look popups up with
    // findChild<QObject *>.
    QQuickItem *item(const char *name) const { return window->findChild<QQuickItem *>(name); }
    // The window as drawn, once a frame has been rendered after the last change.
    QImage grab() const
    {
        // update() asks for a frame even if nothing changed; otherwise the wait below could sit
        // out its full two seconds. The wait also runs the event loop, which lets pending bindings
        // and layouts settle. Its result is ignored, as grabWindow() returns a picture either way.
        window->update();
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        swapped.wait(2000);
        // The image is in device pixels: a 900x600 window at ratio 2 gives 1800x1200. Whoever
        // reads it has to scale item coordinates by the ratio first.
        return window->grabWindow();
    }
    // Saves the item with a margin of 8 around it as `name`.png in the folder named by
    // QUORVAN_UI_SHOTS. With the variable unset or a null item it does nothing, so a plain run
    // makes the tests' checks without writing files, and a missing item has to be caught by the
    // caller.
    void shoot(const char *name, QQuickItem *item) const
    {
        const QString dir = qEnvironmentVariable("QUORVAN_UI_SHOTS");
        if (dir.isEmpty() || !item)
            return;
        QDir().mkpath(dir);
        // The frame first: it lays out what a change just moved (a resized window's anchors), and
        // the item's place is read from that layout.
        const QImage image = grab();
        // The bounds are still in logical pixels here. An item at 20,20 of 800x80 becomes an area
        // at 12,12 of 816x96.
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-8, -8, 8, 8);
        const qreal ratio = window->effectiveDevicePixelRatio();
        // The area is scaled to device pixels, widened to whole ones and cut to the window. For
        // the content item of a 900x600 window the margin reaches from -8 to 908, and the cut
        // brings it back to 0 to 900; without it copy() would pad the picture with blank pixels.
        image
            .copy(QRectF(area.topLeft() * ratio, area.size() * ratio)
                      .toAlignedRect()
                      .intersected(QRect(QPoint(), window->size() * ratio)))
            .save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }

    // Members are destroyed in reverse order, so declaring the engine first makes it outlive the
    // objects created from it. Keep `object` below it.
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    // Borrowed from `object`, which owns the window; null means that the scene cannot be used.
    QQuickWindow *window = nullptr;
    QString error;
};

// The pixel that holds the item's point `local`.
QPoint scenePoint(QQuickItem *item, QPointF local, qreal ratio)
{
    // Truncation picks the pixel that contains the point, so callers pass pixel centres: local 0.5
    // in an item at 100 gives 100.5 and pixel 100 at ratio 1, or 201 and pixel 201 at ratio 2. A
    // point on a pixel's border could fall to either side through rounding.
    const QPointF at = item->mapToScene(local) * ratio;
    return QPoint(int(at.x()), int(at.y()));
}

} // namespace

// Each slot builds its own Scene, so no window or popup state passes from one test to the next. A
// failed check returns from the slot at once, and the scene's destructor then clears up. Where a
// slot only takes pictures, its checks make sure that the things to be shown exist, have a size
// and have finished opening.
class TestUiKit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A red picture masked by a white rectangle of radius 6, an item of its own or the rounded
    // corners effect's: the corners outside the radius show the window's blue through, the
    // inside stays red.
    void maskLeavesTheCornersTransparent_data()
    {
        // Both rows name their item "picture" and give it the same place and size, because the
        // probe points in the test are fixed for a 120x80 item.
        QTest::addColumn<QByteArray>("scenery");
        // The mask is hidden so that it does not paint itself over the picture; its enabled layer
        // still supplies the texture that the effect samples.
        QTest::newRow("mask item") << QByteArray(R"(
            Rectangle {
                id: picture
                objectName: "picture"
                x: 100; y: 100; width: 120; height: 80
                color: "red"
                layer.enabled: true
                layer.effect: OpacityMaskComponent { maskSource: mask }
            }
            Rectangle {
                id: mask
                x: 100; y: 100; width: 120; height: 80
                radius: 6
                visible: false
                layer.enabled: true
            })");
        QTest::newRow("rounded corners effect") << QByteArray(R"(
            Rectangle {
                objectName: "picture"
                x: 100; y: 100; width: 120; height: 80
                color: "red"
                layer.enabled: true
                layer.effect: RoundedCornersMask { radius: 6 }
            })");
    }
    void maskLeavesTheCornersTransparent()
    {
        QFETCH(QByteArray, scenery);
        Scene scene(scenery);
        QVERIFY2(scene.window, qPrintable(scene.error));
        // With the software renderer the corners would stay red and the test would fail for a
        // reason that has nothing to do with the mask. The skip applies to the current data row.
        if (scene.window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("no hardware-style renderer here: the software renderer draws no shader");
        QQuickItem *picture = scene.item("picture");
        QVERIFY(picture);
        const qreal ratio = scene.window->effectiveDevicePixelRatio();
        const QImage image = scene.grab();
        // The corner probe lies outside the rounding: from 0.5,0.5 to the arc's centre at 6,6 is
        // about 7.8, more than the radius of 6. The edge probe sits in the topmost row halfway
        // along, where the mask must not eat into or soften the straight side.
        const QColor corner = image.pixelColor(scenePoint(picture, {0.5, 0.5}, ratio));
        const QColor inside = image.pixelColor(scenePoint(picture, {60, 40}, ratio));
        const QColor edge = image.pixelColor(scenePoint(picture, {60, 0.5}, ratio));
        QCOMPARE(inside, QColor(255, 0, 0));
        QCOMPARE(edge, QColor(255, 0, 0));
        // The corner gets a tolerance, whereas the two red points must match exactly.
        QVERIFY2(corner.blue() > 240 && corner.red() < 15, qPrintable(corner.name()));
    }

    // The flag is drawn only through the Colorize at saturation 0: grey, whatever the picture.
    void regionModalFlagIsGrey()
    {
        Scene scene(R"(
            ModalRegionRemovedComponent {
                objectName: "regionModal"
                appId: 0
                appName: "Pocket Tactics"
                category: "Strategy"
                server: "São Paulo"
                countryCode: "BR"
                Component.onCompleted: open()
            })");
        QVERIFY2(scene.window, qPrintable(scene.error));
        QQuickItem *flag = nullptr;
        // The popup's content may appear some time after the window, so the search is repeated,
        // under the content item and then under the window. The assignment sits inside the
        // condition so that the pointer found by the successful try is the one kept.
        QTRY_VERIFY((flag = scene.window->contentItem()->findChild<QQuickItem *>("flagGrey"))
                    || (flag = scene.window->findChild<QQuickItem *>("flagGrey")));
        // An item without a width would give the loops below nothing to sample.
        QTRY_VERIFY(flag->width() > 0);
        const qreal ratio = scene.window->effectiveDevicePixelRatio();
        const QImage image = scene.grab();
        // The picture (a flag, or the default icon with its blue bar) shows without colour: its
        // pixels differ from the dialog's ground in brightness, not in hue. The ground itself
        // has a hue of 6 (0x111317), which edge pixels blend with.
        int coloured = 0;
        int drawn = 0;
        // The spread between the strongest and the weakest channel: 0 for any pure grey, 255 for
        // pure blue, and 0x17 - 0x11 = 6 for the dialog's ground.
        const auto chroma = [](const QColor &c) {
            return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
        };
        // One sample for each logical pixel, at its centre. At ratio 2 that reads one device pixel
        // in four.
        for (int y = 0; y < int(flag->height()); ++y) {
            for (int x = 0; x < int(flag->width()); ++x) {
                const QColor c = image.pixelColor(scenePoint(flag, {x + 0.5, y + 0.5}, ratio));
                // The ground's lightness is (0x11 + 0x17) / 2 = 20, so the limit of 40 counts
                // pixels of the picture and not the bare ground.
                if (c.lightness() > 40)
                    ++drawn;
                // The limit is twice the ground's own spread of 6, which leaves room for blended
                // edges while a real colour still exceeds it.
                if (chroma(c) > 12)
                    ++coloured;
            }
        }
        // Without this check a flag that was not drawn at all would pass the colour check, having
        // no coloured pixels.
        QVERIFY2(drawn > 0, "the flag is drawn");
        QCOMPARE(coloured, 0);
        // The button's label keeps to one line, cut at its end, as the real face lays it out.
        QQuickItem *label = nullptr;
        QTRY_VERIFY((label = scene.window->contentItem()->findChild<QQuickItem *>("routesConfigLabelText"))
                    || (label = scene.window->findChild<QQuickItem *>("routesConfigLabelText")));
        QCOMPARE(label->property("lineCount").toInt(), 1);
        // The content item stands for the whole window: the crop is taken from the window's image,
        // so the popup above the content is in the picture too.
        scene.shoot("region-modal", scene.window->contentItem());
    }

    // Every text of the modal bodies is drawn in the interface's face: a text without a family
    // of its own took the system's default face, and a weight the shipped faces lack must not
    // send it to another family.
    void dialogTextsUseTheInterfaceFace()
    {
        // The display face stands in for Ubuntu as the client sets it up.
        installFontSubstitutions();
        // The popups open themselves once completed, the provider's through its showISPDialog
        // property and the others through open(). The names given here have to match the list in
        // the loop below, which stops at the first one it cannot find.
        Scene scene(R"(
            property real resizeAspectRatio: 1
            ModalComponent {
                objectName: "modal"
                headerText: "Failed"
                bodyText: "Could not open <b>example.test</b> in your browser."
                subBodyText: "Saved routes stay as they are."
                buttonLeftText: "Cancel"
                buttonRightText: "OK"
                controller: null
                Component.onCompleted: open()
            }
            ModalComponentSetRoutesConfirmation {
                objectName: "setRoutes"
                controller: null
                Component.onCompleted: open()
            }
            ModalRegionRemovedComponent {
                objectName: "regionModal"
                appId: 0
                appName: "Pocket Tactics"
                category: "Strategy"
                server: "Recife"
                countryCode: "BR"
                Component.onCompleted: open()
            }
            GeneralModalComponent {
                objectName: "generalModal"
                image: "loading-red-circle.png"
                mainText: "Routes applied"
                secondaryText: "Start the game and enjoy a stable connection."
                secondaryColor: Theme.green.toString()
                buttonText: "Got it"
                Component.onCompleted: open()
            }
            DiscordModal { objectName: "discordModal"; Component.onCompleted: open() }
            ISPModal {
                objectName: "ispModal"
                controller: QtObject { property bool ispContractUpdated: false; property string ispContractImageUrl: "" }
                Component.onCompleted: showISPDialog = true
            }
            FTUEStartModal { objectName: "tourStartModal"; Component.onCompleted: open() }
            ScannerFinishModal { objectName: "scannerFinishModal"; Component.onCompleted: open() }
            ModalOverlay { objectName: "overlayNotice"; Component.onCompleted: open() })");
        QVERIFY2(scene.window, qPrintable(scene.error));
        scene.window->resize(1400, 1000);
        // Wrong faces are gathered over all the dialogs and reported together, so one run shows
        // the full list.
        QStringList otherFaces;
        for (const char *name : {"modal", "setRoutes", "regionModal", "generalModal", "discordModal", "ispModal",
                                 "tourStartModal", "scannerFinishModal", "overlayNotice"}) {
            auto *popup = scene.window->findChild<QObject *>(name);
            QVERIFY2(popup, name);
            // `opened` turns true after the enter transition has ended, when the content has its
            // place and visibility.
            QTRY_VERIFY2(popup->property("opened").toBool(), name);
            auto *content = popup->property("contentItem").value<QQuickItem *>();
            // The walk starts at the content's parent, the popup's own item, so that texts placed
            // beside the content item are covered as well.
            QVERIFY2(content && content->parentItem(), name);
            QList<QQuickItem *> texts;
            // Follows the visual children, because an item's QObject parent can differ from its
            // visual one and findChildren() would then miss it. It is a std::function since the
            // lambda has to call itself.
            const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                // The class is matched by name, which needs no private Qt header and includes
                // types derived from it. Hidden and empty texts are left out, as they draw no
                // glyphs.
                if (item->inherits("QQuickText") && item->isVisible() && !item->property("text").toString().isEmpty())
                    texts.append(item);
                for (QQuickItem *child : item->childItems())
                    collect(child);
            };
            collect(content->parentItem());
            int checked = 0;
            for (QQuickItem *text : std::as_const(texts)) {
                const QFont font = text->property("font").value<QFont>();
                // The glyphs of the icon font are not text.
                if (font.family().startsWith(QLatin1String("Quorvan Icons")))
                    continue;
                ++checked;
                // QFont::family() is the name that was asked for; QFontInfo tells which family the
                // font system really picked. Only the second reveals a fallback, and the message
                // shows both.
                if (QFontInfo(font).family() != QLatin1String("Ubuntu"))
                    otherFaces.append(QStringLiteral("%1: \"%2\" (%3, weight %4) in %5")
                                          .arg(QLatin1String(name), text->property("text").toString(), font.family())
                                          .arg(font.weight())
                                          .arg(QFontInfo(font).family()));
            }
            // Guards against an empty pass: if the walk found no texts, there would be no wrong
            // face to report either.
            QVERIFY2(checked >= 2, name);
        }
        QVERIFY2(otherFaces.isEmpty(), qPrintable(otherFaces.join(QLatin1String("; "))));
    }

    // The checks cover presence, size and opening; how the parts look is left to whoever views the
    // pictures.
    void picturesForReview()
    {
        Scene scene(R"(
            Column {
                x: 20; y: 20; spacing: 20; width: 860
                ToastMessageComponent {
                    objectName: "toast"; width: 800; color: Theme.errorBg; borderColor: Theme.errorFg.toString(); iconColor: Theme.errorFg.toString()
                    message: "Maintenance"; auxMessage: "Frankfurt bridges restart at 03:00 UTC."; buttonMessage: "Restart"
                    iconSource: String.fromCharCode(0xf06a)
                }
                ToastMessageAutoHideComponent {
                    objectName: "autoHideToast"; width: 800; color: Theme.successBg; borderColor: Theme.successFg.toString(); iconColor: Theme.successFg.toString()
                    message: "Routes applied successfully!"; auxMessage: "Start the game and enjoy a stable connection."
                    severity: "success"; iconSource: String.fromCharCode(0xf00c)
                }
                SnackBarComponent {
                    objectName: "snackBar"
                    message: "Language changed"; auxMessage: "Start the game and enjoy a stable connection."
                    severity: "success"; iconSource: String.fromCharCode(0xf00c)
                }
                OptimizeButtonComponent { objectName: "optimizeButton"; width: 800; height: 80; isHomePage: true }
            }
            ModalComponent {
                objectName: "modal"
                headerText: "Reset network configuration"
                bodyText: "Network configuration has been reset. Restart the computer to complete the process."
                subBodyText: "Saved routes stay as they are."
                buttonLeftText: "Cancel"
                buttonRightText: "Restart"
                controller: null
            })");
        QVERIFY2(scene.window, qPrintable(scene.error));
        // The items stand 20 apart in the column, so the margin of 8 around each picture does not
        // reach its neighbour.
        for (const char *name : {"toast", "autoHideToast", "snackBar", "optimizeButton"}) {
            QQuickItem *item = scene.item(name);
            QVERIFY2(item && item->width() > 0 && item->height() > 0, name);
            scene.shoot(name, item);
        }
        // Opened once the toasts are taken: open, it lies over the second toast's picture.
        QObject *modal = scene.object->findChild<QObject *>(QStringLiteral("modal"));
        QVERIFY(modal);
        // invokeMethod() returns false if the modal has no such method, which fails here instead
        // of as a timeout on the next line.
        QVERIFY(QMetaObject::invokeMethod(modal, "open"));
        QTRY_VERIFY(modal->property("opened").toBool());
        scene.shoot("modal", scene.window->contentItem());
    }

    // The shape-drawn diagram with one, two and three routes, the second over two bridges.
    void diagramShapePictures()
    {
        // Each record is an object literal that is pasted into the QML as it stands. The third
        // carries a word in place of a number for one ping.
        const QByteArray records[] = {
            R"({"bsName": "Frankfurt 1", "bsRegion": "EU", "bsRoute": "IPv4 route", "bsPing": "8", "fsPing": "2"})",
            R"({"bsName": "Frankfurt 1", "bsRegion": "EU", "bsRoute": "IPv4 route", "bsPing": "8", "fsPing": "2",
                "bs2Name": "London", "bs2Region": "EU", "bs2Route": "IPv4 route", "bs2Ping": "9"})",
            R"({"bsName": "Amsterdam", "bsRegion": "EU", "bsRoute": "IPv6 route", "bsPing": "12", "fsPing": "timeout"})",
        };
        // The scene is built anew for each count, so the diagram gets its complete model at
        // creation. `n` must not exceed the number of records.
        for (int n = 1; n <= 3; ++n) {
            QByteArray model;
            // Puts a comma before each record but the first: for n = 2 the model becomes "record
            // 0, record 1" inside the brackets.
            for (int i = 0; i < n; ++i)
                model += (i ? ", " : "") + records[i];
            Scene scene(R"(
                Rectangle {
                    objectName: "holder"
                    x: 40; y: 20; width: 500; height: 300
                    color: Theme.bar
                    DiagramShape { objectName: "shape"; gameIcon: "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png"; model: [)"
                        + model + R"(] }
                })");
            QVERIFY2(scene.window, qPrintable(scene.error));
            QQuickItem *shape = scene.item("shape");
            QVERIFY(shape && shape->width() > 0);
            scene.shoot(QByteArray("diagram-shape-" + QByteArray::number(n)).constData(), scene.window->contentItem());
        }
    }

    // The diagram's panel in the tour, in multi-internet mode with two connections and the list of
    // connections open.
    void diagramChooserPicture()
    {
        // These models are declared before the scene and so are destroyed after it: the page does
        // not outlive the data it shows.
        NetworkInterfacesModel interfaces;
        GamePageNetworkInterfacesModel connections(&interfaces);
        MultiInternetController::setApplication(
            {&interfaces, &connections, [](bool) { return true; }, [] { return true; }, nullptr});
        // The controller was given pointers to two locals, so the guard clears them on every way
        // out, a failed check included. It is declared after the models and before the scene,
        // hence it runs when the scene is gone and the models still exist.
        const auto restore = qScopeGuard([] { MultiInternetController::setApplication({}); });
        // The list holds its connections weakly: they live as long as the test.
        std::vector<std::shared_ptr<NetworkInterface>> inUse;
        int id = 2;
        for (const char *name : {"Ethernet", "Wi-Fi"}) {
            // The vector keeps a second reference; with the local one alone the connection would
            // die at the end of each round.
            auto iface = inUse.emplace_back(make_shared_qobject<NetworkInterface>());
            iface->id = id;
            iface->index = id++;
            iface->name = QString::fromLatin1(name);
            iface->useInMultiInternet = true;
            // Sent once the fields are filled in, so that receivers see a complete connection. The
            // first has id and index 2, the second has 3 for both.
            Q_EMIT interfaces.interfaceFound(iface);
        }
        Scene scene(R"(
            DiagramPage {
                objectName: "diagramPage"
                x: 10; y: 10; width: 880; height: implicitHeight
                Component.onCompleted: {
                    main.isTutorialRunning = true
                    GamePageController.automaticFs = false
                }
            })");
        QVERIFY2(scene.window, qPrintable(scene.error));
        QQuickItem *box = scene.item("comboBoxNetworkInterface");
        QVERIFY(box);
        // The box has to be shown and usable before its list is opened; the page sets the tour and
        // selection flags only on completion.
        QTRY_VERIFY(box->isVisible() && box->isEnabled());
        auto *popup = box->property("popup").value<QObject *>();
        QVERIFY(popup);
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        // The whole window is taken because the open list is a popup and is not bounded by the
        // box.
        scene.shoot("diagram-chooser", scene.window->contentItem());
    }

    // The shared dialogs in their states, for review: the survey folded, open, at its limit and
    // after a failed sending; the Discord welcome on its first and fourth feature; the provider's
    // prize closed and revealed; the game page's two notices.
    void sharedDialogsForReview()
    {
        // The survey's state lives in properties of its Loader, and the test steers it from there.
        // The two notices start inactive so that they do not cover the earlier pictures.
        Scene scene(R"(
            Loader {
                id: popOverCSAT
                objectName: "popOverCSAT"
                property var connectionId: "c-1"
                property var appName: "Pocket Tactics"
                property string appIcon: ""
                property bool openCSAT: true
                property bool expanded: false
                property bool answered: false
                property var answeredConnectionId
                property int chosenRating: 0
                active: openCSAT
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 32
                sourceComponent: PopOverCSAT {}
            }
            DiscordModal { objectName: "discordModal" }
            ISPModal {
                objectName: "ispModal"
                controller: QtObject { property bool ispContractUpdated: false; property string ispContractImageUrl: "" }
            }
            Loader { id: overlayNotice; objectName: "overlayNotice"; active: false; sourceComponent: ModalOverlay { Component.onCompleted: open() } }
            Loader { id: proxyNotice; objectName: "proxyNotice"; active: false; sourceComponent: ModalProxyDisabled { Component.onCompleted: open() } }
            )");
        QVERIFY2(scene.window, qPrintable(scene.error));
        scene.window->resize(1000, 900);
        QObject *host = scene.window->findChild<QObject *>("popOverCSAT");
        QVERIFY(host);
        // The item is read afresh on each call, since the Loader replaces or drops it when its
        // `active` changes; null means nothing is loaded.
        const auto popover = [&] { return host->property("item").value<QQuickItem *>(); };
        const auto part = [&](const char *name) {
            return popover() ? popover()->findChild<QQuickItem *>(name) : nullptr;
        };
        QTRY_VERIFY(popover() && part("popOverCSATHeader") && part("popOverCSATHeader")->y() == 0);
        scene.shoot("survey-folded", popover());
        host->setProperty("expanded", true);
        // Waits for the height to reach its final value, so the picture does not catch the survey
        // half unfolded.
        QTRY_COMPARE(popover()->height(), 345.0);
        scene.shoot("survey-open", popover());
        // Raises the button's signal by name, which runs its handler without a mouse event or a
        // position to aim at.
        QMetaObject::invokeMethod(part("addCommentButton"), "clicked");
        part("feedbackText")->setProperty("text", QString(220, QLatin1Char('a')));
        QTRY_COMPARE(popover()->height(), 430.0);
        scene.shoot("survey-limit", popover());
        // Without an account nothing can be sent: the answer fails and Submit comes back.
        QQuickItem *great = nullptr;
        for (QQuickItem *child : popover()->findChildren<QQuickItem *>())
            if (child->objectName() == QLatin1String("rateEmojiButton2"))
                great = child;
        // Second attempt over the visual tree, for a button whose QObject parents do not lead back
        // to the popover. The walk returns null if the button is in neither tree.
        if (!great) {
            std::function<QQuickItem *(QQuickItem *)> walk = [&](QQuickItem *item) -> QQuickItem * {
                if (item->objectName() == QLatin1String("rateEmojiButton2"))
                    return item;
                for (QQuickItem *child : item->childItems())
                    if (QQuickItem *found = walk(child))
                        return found;
                return nullptr;
            };
            great = walk(popover());
        }
        QVERIFY(great);
        great->setProperty("checked", true);
        QMetaObject::invokeMethod(part("sendButton"), "clicked");
        QTRY_VERIFY(part("sendButton")->isEnabled());
        // The checked rating's ground fades in (50 ms): the picture waits for it.
        auto *ground = great->property("background").value<QQuickItem *>();
        QVERIFY(ground);
        QTRY_COMPARE(ground->opacity(), 1.0);
        scene.shoot("survey-failed", popover());
        // The Loader's `active` is bound to this, so the survey is unloaded and stays out of the
        // window pictures below. `great` and `ground` must not be used from here on.
        host->setProperty("openCSAT", false);

        QObject *discord = scene.window->findChild<QObject *>("discordModal");
        QVERIFY(discord);
        QMetaObject::invokeMethod(discord, "open");
        QTRY_VERIFY(discord->property("opened").toBool());
        scene.shoot("discord-tile1", scene.window->contentItem());
        // The index counts from zero: 3 selects the fourth feature.
        discord->setProperty("selectedIndex", 3);
        scene.shoot("discord-tile4", scene.window->contentItem());
        QMetaObject::invokeMethod(discord, "close");
        // `opened` already drops when the exit transition begins; `visible` drops when it has
        // ended, so the next picture holds no remains of this dialog.
        QTRY_VERIFY(!discord->property("visible").toBool());

        QObject *isp = scene.window->findChild<QObject *>("ispModal");
        QVERIFY(isp);
        isp->setProperty("showISPDialog", true);
        QTRY_VERIFY(isp->property("opened").toBool());
        scene.shoot("isp-teaser", scene.window->contentItem());
        QMetaObject::invokeMethod(isp, "reveal");
        QObject *claim = isp->findChild<QObject *>("ispClaim");
        // `claim` is looked up once, right after the call, and the retry only waits for its
        // opacity to reach exactly 1, the end of the fade.
        QTRY_VERIFY(claim && claim->property("opacity").toDouble() == 1.0);
        scene.shoot("isp-revealed", scene.window->contentItem());
        QMetaObject::invokeMethod(isp, "claim");
        QTRY_VERIFY(!isp->property("visible").toBool());

        for (const char *name : {"overlayNotice", "proxyNotice"}) {
            QObject *loader = scene.window->findChild<QObject *>(name);
            QVERIFY(loader);
            loader->setProperty("active", true);
            // The Loader's item is checked before its `opened` is read, because it is null until
            // the notice has been created. The notice opens itself on completion.
            QTRY_VERIFY(loader->property("item").value<QObject *>()
                        && loader->property("item").value<QObject *>()->property("opened").toBool());
            scene.shoot(name, scene.window->contentItem());
            // Unloaded before the next round, so each picture shows one notice.
            loader->setProperty("active", false);
        }
    }
};

QUORVAN_APP_TEST(tst_uikit, TestUiKit)
#include "tst_uikit.moc"
