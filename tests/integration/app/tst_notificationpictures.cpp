// The notification pop-up against the local services: a message's picture comes over https from
// the message service, with the client's certificate trust, and its arrival is reported shown;
// a picture that cannot be fetched closes the pop-up without the don't-show report.
#include "app/qmlsetup.h"
#include "core/errorinterface.h"
#include "tests/support/apptestmain.h"
#include "tests/support/localservices.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

namespace {

// Builds a dialog message whose content is the picture's address. The id in the message should
// equal the one sent beside it in userMessageAdded, as both tests do with 501 and 502.
QJsonObject pictureMessage(qlonglong id, const QString &picture)
{
    return QJsonObject{{"id", id},           {"timestamp", 1767225600},
                       {"type", "dialog"},   {"content_type", "image_url"},
                       {"content", picture}, {"dismiss_action", QJsonObject{{"type", "no_action"}}}};
}

} // namespace

// Both tests drive one pop-up through the shared ErrorInterface: userMessageAdded goes in, and
// userMessageShown or userMessageMuted comes back. Each test makes its own spies, so its counts
// start at zero, but the pop-up's state carries over from one to the next.
class TestNotificationPictures : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalServices> services;
    // Declared before the window, so the engine outlives the objects it created.
    QQmlEngine engine;
    std::unique_ptr<QObject> window;
    // Not owned: it points into the window's object tree and is invalid once the window is reset.
    QObject *dialog = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        services = std::make_unique<LocalServices>();
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
        // Needed before the component is compiled, or its "import quorvan" would not resolve.
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Window
            import quorvan
            Window {
                width: 1000
                height: 700
                visible: true
                property alias dialog: dialog
                Item {
                    id: main
                    property real resizeAspectRatio: 1
                    property string fontAwesome: ""
                    property bool overlay: false
                    property int notificationsLength: 0
                    property int visibility: Window.Windowed
                }
                NotificationsComponent {
                    id: dialog
                }
            })",
                          QUrl());
        // create() returns null when the QML has errors, and the check that follows then prints
        // them.
        window.reset(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        dialog = window->property("dialog").value<QObject *>();
        QVERIFY(dialog);
    }
    void cleanupTestCase()
    {
        // The window goes first, so the services are still running while the pop-up is torn down.
        window.reset();
        services.reset();
    }

    void picturesComeOverHttps()
    {
        ErrorInterface *errors = ErrorInterface::instance();
        QSignalSpy shown(errors, &ErrorInterface::userMessageShown);
        QSignalSpy muted(errors, &ErrorInterface::userMessageMuted);

        Q_EMIT errors->userMessageAdded(501, pictureMessage(501, services->baseUrl() + "/cdn-banners/welcome.png"));
        // The report follows the picture's arrival, hence the long wait. It also ensures that
        // shown.at(0) exists.
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 10000);
        QCOMPARE(shown.at(0).at(0).toLongLong(), 501);
        QVERIFY(dialog->property("opened").toBool());
        QVERIFY(!dialog->property("isLoading").toBool());

        QMetaObject::invokeMethod(dialog, "close");
        // Closing a pop-up whose picture was shown sends the don't-show report, with the message's
        // id.
        QTRY_COMPARE(muted.size(), 1);
        QCOMPARE(muted.at(0).at(0).toLongLong(), 501);
    }

    void aPictureThatFailsMayComeAgain()
    {
        ErrorInterface *errors = ErrorInterface::instance();
        QSignalSpy shown(errors, &ErrorInterface::userMessageShown);
        QSignalSpy muted(errors, &ErrorInterface::userMessageMuted);

        // Nothing listens on loopback port 1: the fetch fails.
        Q_EMIT errors->userMessageAdded(502, pictureMessage(502, QStringLiteral("https://127.0.0.1:1/picture.png")));
        // The failure is awaited before the closing: "opened" is also false before the pop-up has
        // reacted at all, so checking it alone could pass too early.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("pictureFailed").toBool(), 10000);
        QTRY_VERIFY(!dialog->property("opened").toBool());
        // Neither report may have been sent, which leaves message 502 neither shown nor muted.
        QCOMPARE(shown.size(), 0);
        QCOMPARE(muted.size(), 0);
    }
};

QUORVAN_APP_TEST(tst_notificationpictures, TestNotificationPictures)
#include "tst_notificationpictures.moc"
