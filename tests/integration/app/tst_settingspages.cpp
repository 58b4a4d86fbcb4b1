// The traffic shaper, profile and general settings pages end to end: the window's QML against
// the real controllers, the real engine and the local services. Limits and exceptions reach the
// settings store as the shaper keeps them; the contract account's facts, affiliate link and
// signed-in client area come from the services; the route restore, the recorded shortcut and a
// network reset go through the real settings controller; a confirmed logout forgets the sign-in.

#include "app/quorvanapp.h"
#include "controllers/generalsettingscontroller.h"
#include "controllers/logincontroller.h"
#include "core/blurinterface.h"
#include "devservices/accountendpoints.h"
#include "platform/emulated/emulatedcommandrunner.h"
#include "platform/emulated/recordingshutdown.h"
#include "platform/emulated/recordingurlopener.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"
#include "tests/support/quietperiod.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

using devservices::AccountEndpoints;

class TestSettingsPages : public QObject {
    Q_OBJECT

    MainWindowSession window;
    std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();
    std::unique_ptr<platform::ScopedBacking<platform::UrlOpener>> openerBacking;

    QuorvanApp *app() { return window.app(); }
    QObject *find(const char *name) { return window.find(name); }
    QObject *page() { return find("pagesLoader")->property("item").value<QObject *>(); }
    // Through the QObject children and the items (a repeater's rows are only the latter).
    static QObject *findDeep(QObject *object, const QString &name)
    {
        if (!object)
            return nullptr;
        if (object->objectName() == name)
            return object;
        for (QObject *child : object->children()) {
            if (QObject *found = findDeep(child, name))
                return found;
        }
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems()) {
                if (child->parent() != object) {
                    if (QObject *found = findDeep(child, name))
                        return found;
                }
            }
        }
        return nullptr;
    }
    QObject *inPage(const char *name) { return findDeep(page(), QString::fromLatin1(name)); }

    // Once the relay has started and the greeting messages are read, as a user goes on: the
    // pictures show the page and its dialogs with nothing else on top.
    void signIn(const QString &email)
    {
        window.signInAs(email);
        QVERIFY(!QTest::currentTestFailed());
    }

    void navigate(const QString &file, const QString &name)
    {
        QVERIFY(window.navigate(file, name));
        QTRY_VERIFY(page() && page()->objectName() == name);
        QTRY_COMPARE(find("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
    }

    void logout()
    {
        if (window.currentPage() != QLatin1String("Login"))
            window.logout();
    }

    void shot(const char *name) { window.shot(name); }

    // The tweak cards are made anew once the network power-saving check answers, which on a
    // busy machine comes after the page is shown: a switch is found again for every click, and
    // nothing of the page is kept across waiting.
    void clickCardSwitch(const char *card)
    {
        const auto cardSwitch = [&]() -> QQuickItem * {
            return qobject_cast<QQuickItem *>(findDeep(inPage(card), QStringLiteral("cardSwitch")));
        };
        QTRY_VERIFY2(cardSwitch() && cardSwitch()->isVisible() && cardSwitch()->isEnabled(),
                     qPrintable(QStringLiteral("no switch to click on %1").arg(QLatin1String(card))));
        QQuickItem *toggle = cardSwitch();
        QTest::mouseClick(toggle->window(), Qt::LeftButton, {},
                          toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
    }

    static void click(QObject *button)
    {
        QVERIFY(button);
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        openerBacking = std::make_unique<platform::ScopedBacking<platform::UrlOpener>>(opener);
        window.start();
        if (QTest::currentTestFailed())
            return;
        window.load();
        find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1440);
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }
    void cleanup() { logout(); }

    void cleanupTestCase() { window.stop(); }

    void theShaperKeepsLimitsAndExceptions()
    {
        signIn(QStringLiteral("demo@quorvan.test"));
        navigate("views/TrafficShaper/TrafficShaper.qml", "TrafficShaper");
        shot("shaper-off");
        QVERIFY(QMetaObject::invokeMethod(page(), "switchOn"));
        QTRY_VERIFY(inPage("textFieldSearchDownload"));
        QCOMPARE(window.store->traffic_shaper.is_enabled.value().toBool(), true);

        inPage("textFieldSearchDownload")->setProperty("text", "10");
        inPage("textFieldSearchUpload")->setProperty("text", "");
        click(inPage("buttonApplyConfigs"));
        QCOMPARE(window.store->traffic_shaper.downstream_limit.value().toLongLong(), 10485760LL);
        QCOMPARE(window.store->traffic_shaper.upstream_limit.value().toLongLong(), 0LL);

        // More than the shaper holds is held at its largest limit, and shown as such.
        inPage("textFieldSearchDownload")->setProperty("text", "5000");
        click(inPage("buttonApplyConfigs"));
        QCOMPARE(window.store->traffic_shaper.downstream_limit.value().toLongLong(), 4293918720LL);
        QCOMPARE(inPage("textFieldSearchDownload")->property("text").toString(), QString("4095"));
        click(inPage("buttonResetConfigs"));
        QObject *resetDialog = inPage("dialog");
        QTRY_VERIFY(resetDialog->property("opened").toBool());
        shot("shaper-reset-dialog");
        QVERIFY(QMetaObject::invokeMethod(resetDialog, "close"));
        QTRY_VERIFY(!resetDialog->property("opened").toBool());

        QObject *exceptions = inPage("exceptions");
        QVERIFY(exceptions);
        QVERIFY(QMetaObject::invokeMethod(exceptions, "addChosenFile",
                                          Q_ARG(QVariant, QString("file:///C:/Games/App.exe"))));
        const QString stored =
            "[{\"name\":\"App.exe\",\"path\":\"file:///C:/Games/App.exe\",\"type\":\"Application\"}]";
        QCOMPARE(window.store->traffic_shaper.exceptions_json.value().toString(), stored);
        for (const char *file : {"file:///C:/Games/Other.exe", "file:///C:/Program Files/Tool/tool.exe"})
            QVERIFY(QMetaObject::invokeMethod(exceptions, "addChosenFile", Q_ARG(QVariant, QString(file))));
        shot("shaper-on-with-limits-and-exceptions");
        click(inPage("buttonClearConfigs"));
        QObject *clearDialog = inPage("clearDialog");
        QTRY_VERIFY(clearDialog->property("opened").toBool());
        shot("shaper-clear-dialog");
        QVERIFY(QMetaObject::invokeMethod(clearDialog, "close"));
        QTRY_VERIFY(!clearDialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(exceptions, "clearAll"));
        QCOMPARE(window.store->traffic_shaper.exceptions_json.value().toString(), QString("[]"));
    }

    void theContractAccountShowsItsProfileAndLogsOut()
    {
        signIn(QStringLiteral("contract@quorvan.test"));
        // A checkout without the country flags (scripts/flags.sh) has no picture to show.
        if (!QFile::exists(QStringLiteral(":/qt/qml/quorvan/content/assets/images/flags/DE.png")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot open: .*/flags/DE.png")));
        navigate("views/Profile/Profile.qml", "Profile");
        QCOMPARE(inPage("benefitName")->property("text").toString(), QString("Loopback Fibre Gamer"));
        QCOMPARE(inPage("statusText")->property("text").toString(), QString("Unlimited Access"));
        QCOMPARE(inPage("emailText")->property("text").toString(), QString("contract@quorvan.test"));
        const QString link = inPage("referralLinkText")->property("text").toString();
        QVERIFY2(link.startsWith("https://") && link.endsWith("/aff.php?aff=12"), qPrintable(link));
        shot("profile-contract");

        // More Details: the portal is asked with the account's bearer, and its address opens.
        QVERIFY(QMetaObject::invokeMethod(page(), "openClientArea"));
        QTRY_COMPARE_WITH_TIMEOUT(opener->opened().size(), 1, 15000);
        const auto sso = window.services->requests(AccountEndpoints::SsoPath);
        QCOMPARE(sso.size(), 1);
        QVERIFY(sso[0].request.header("Authorization").startsWith("Bearer "));
        QCOMPARE(opener->opened().at(0).toString(), window.services->baseUrl() + "/clientarea");

        // Confirm: logged out, the login page, and no sign-in kept for the next start.
        QSignalSpy loggedOut(window.singleton<LoginController>("LoginController"), &LoginController::loggedOut);
        QObject *dialog = inPage("dialog");
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        shot("profile-logout-dialog");
        QVERIFY(QMetaObject::invokeMethod(dialog, "rightButtonClicked"));
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.size(), 1, 15000);
        QTRY_COMPARE(window.currentPage(), QString("Login"));
        QVERIFY(window.store->user.email.value().toString().isEmpty());
        QVERIFY(window.store->user.auth_token_enc2.value().toString().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::started, 15000);
    }

    void theSettingsPageRestoresRecordsAndResets()
    {
        signIn(QStringLiteral("demo@quorvan.test"));
        auto *settings = window.singleton<GeneralSettingsController>("GeneralSettingsController");
        QVERIFY(settings);
        settings->setProperty("accuracyInRoute", "low");
        settings->setProperty("realTimeOptimization", true);
        navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        shot("settings-top");

        // Route restore: the selectors at once, the switches through the asynchronous writes.
        click(inPage("buttonResetNetworkConfigs"));
        QObject *restore = nullptr;
        QTRY_VERIFY((restore = inPage("dialogSettings")) && restore->property("opened").toBool());
        shot("settings-restore-dialog");
        QVERIFY(QMetaObject::invokeMethod(restore, "rightButtonClicked"));
        QCOMPARE(window.store->routes.optimization_accuracy.value().toInt(), 100);
        QTRY_COMPARE_WITH_TIMEOUT(window.store->routes.realtime_optimization.value().toBool(), false, 10000);
        QTRY_VERIFY(!inPage("dialogSettings"));

        // F12 alone records the function key without modifiers.
        QObject *field = inPage("hotKeyField");
        QVERIFY(field);
        auto *mainWindow = qobject_cast<QQuickWindow *>(find("main"));
        QVERIFY(mainWindow);
        qobject_cast<QQuickItem *>(field)->forceActiveFocus();
        QTRY_VERIFY(field->property("activeFocus").toBool());
        QTest::keyRelease(mainWindow, Qt::Key_F12);
        QCOMPARE(window.store->tunnel_kick.key_code.value().toLongLong(), 16777275LL);
        QCOMPARE(window.store->tunnel_kick.modifiers.value().toLongLong(), 0LL);
        QCOMPARE(field->property("text").toString(), QString("F12"));
        shot("settings-recorded-shortcut");

        // A reset from the page ends in the main window's success text.
        click(inPage("rowResetNetworkButton"));
        QObject *reset = nullptr;
        QTRY_VERIFY((reset = inPage("resetNetworkDialog")) && reset->property("opened").toBool());
        shot("settings-reset-dialog");
        QSignalSpy succeeded(settings, &GeneralSettingsController::networkResetSuccess);
        QVERIFY(QMetaObject::invokeMethod(reset, "rightButtonClicked"));
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.size(), 1, 30000);
        QObject *status = find("modalResetNetworkStatus");
        QTRY_VERIFY(status->property("active").toBool());
        QTRY_COMPARE(status->property("bodyText").toString(),
                     QString("Network configuration has been reset. Restart the computer to complete the process."));
        QObject *statusDialog = status->property("item").value<QObject *>();
        QVERIFY(statusDialog);
        QVERIFY(QMetaObject::invokeMethod(statusDialog, "rightButtonClicked"));
        QTRY_VERIFY(!status->property("active").toBool());

        // A reset whose command crashes ends in its error, closed with "OK" alone.
        {
            auto commands = std::make_shared<platform::EmulatedCommandRunner>();
            commands->script("netsh int ip reset", [](const auto &) {
                return platform::CommandResult{true, false, -1, {}};
            });
            platform::ScopedBacking<platform::CommandRunner> failing(commands);
            QSignalSpy failed(settings, &GeneralSettingsController::networkResetError);
            click(inPage("rowResetNetworkButton"));
            QTRY_VERIFY((reset = inPage("resetNetworkDialog")) && reset->property("opened").toBool());
            QVERIFY(QMetaObject::invokeMethod(reset, "rightButtonClicked"));
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
            QTRY_VERIFY(status->property("active").toBool());
            QTRY_COMPARE(status->property("bodyText").toString(), QString("command #5 failed"));
            QCOMPARE(status->property("buttonLeftText").toString(), QString());
            QCOMPARE(status->property("buttonRightText").toString(), QString("OK"));
            shot("settings-reset-failed");
            QTRY_VERIFY((statusDialog = status->property("item").value<QObject *>()));
            QVERIFY(QMetaObject::invokeMethod(statusDialog, "rightButtonClicked"));
            QTRY_VERIFY(!status->property("active").toBool());
        }

        // Opened from a link to the redirection method, the page glides to its end.
        navigate("views/Help/Help.qml", "Help");
        const QVariantMap scrollData{{"scrollToPacketsRedirection", true}};
        QVERIFY(window.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", scrollData));
        QObject *flickable = page()->property("flickable").value<QObject *>();
        QVERIFY(flickable);
        QTRY_VERIFY_WITH_TIMEOUT(flickable->property("contentY").toDouble() > 0
                                     && !inPage("scrollAnimation")->property("running").toBool(),
                                 5000);
        shot("settings-redirection");

        // A driver that is not there: the user is told, the stored choice stays and the box
        // shows the driver in use.
        QObject *packets = inPage("packetsComboBox");
        QVERIFY(packets);
        QCOMPARE(packets->property("currentText").toString(), QString("Automatic (Recommended)"));
        packets->setProperty("currentIndex", 1);
        QVERIFY(QMetaObject::invokeMethod(packets, "activated", Q_ARG(int, 1)));
        QObject *notice = find("modalDialogForErrorInterface");
        QTRY_VERIFY(notice->property("active").toBool());
        QCOMPARE(notice->property("headerText").toString(), QString("Cannot change packet redirection method"));
        QCOMPARE(notice->property("bodyText").toString(), QString("Legacy - NDIS driver is not available"));
        QTRY_COMPARE(packets->property("currentText").toString(), QString("Beta - WFP"));
        QCOMPARE(window.store->packet_redirection.method2.value().toString(), QString("auto"));
        shot("settings-redirection-refused");
        QObject *dialog = notice->property("item").value<QObject *>();
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "rightButtonClicked"));
        QTRY_VERIFY(!notice->property("active").toBool());
        QCOMPARE(packets->property("currentText").toString(), QString("Beta - WFP"));
    }

    // storage.db stops taking writes (read-only, or a full disk) while the user changes
    // settings: one notice names the file, the switches keep showing what is stored, and the
    // client goes on.
    void aStoreThatCannotBeWrittenIsToldOnce()
    {
        signIn(QStringLiteral("demo@quorvan.test"));
        auto *settings = window.singleton<GeneralSettingsController>("GeneralSettingsController");
        QVERIFY(settings);
        navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        QObject *notice = find("modalDialogForErrorInterface");
        QVERIFY(!notice->property("active").toBool());
        const auto refuseWrites = [this](bool refuse) {
            std::lock_guard lock(window.store->mutex());
            QSqlQuery pragma(window.store->database());
            // SQLite's own refusal of a read-only file (file modes do not hold for root).
            QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only=%1").arg(refuse ? "ON" : "OFF")));
        };
        refuseWrites(true);

        settings->setProperty("minimizeQuorvan", true);
        QTRY_VERIFY(notice->property("active").toBool());
        QCOMPARE(notice->property("headerText").toString(), QString("Settings cannot be saved"));
        const QString text = notice->property("bodyText").toString();
        // In words: the file and what to do; SQLite's own text stays in the log.
        QVERIFY2(text.startsWith("Quorvan cannot write its settings file:\n" + window.store->filePath() + "\n\n"),
                 qPrintable(text));
        QVERIFY2(text.contains("Changes made from now on are not kept."), qPrintable(text));
        QVERIFY2(!text.contains("readonly") && !text.contains("`"), qPrintable(text));
        QCOMPARE(settings->property("minimizeQuorvan").toBool(), false);
        shot("settings-storage-error");
        QObject *dialog = notice->property("item").value<QObject *>();
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "rightButtonClicked"));
        QTRY_VERIFY(!notice->property("active").toBool());

        // Told once: later failed writes are only logged.
        settings->setProperty("displayNotification", false);
        QVERIFY(staysTrue([&] { return !notice->property("active").toBool(); }));
        QCOMPARE(settings->property("displayNotification").toBool(), true);

        refuseWrites(false);
        settings->setProperty("minimizeQuorvan", true);
        QCOMPARE(settings->property("minimizeQuorvan").toBool(), true);
        settings->setProperty("minimizeQuorvan", false);
    }

    // A tweak that needs a restart raises the lasting notice with "Restart"; when Windows
    // refuses to restart, the user is told so in the error dialog and the notice stays.
    void aRestartThatIsRefusedIsTold()
    {
        auto shutdown = std::make_shared<platform::RecordingShutdown>();
        shutdown->setAccept(false);
        const platform::ScopedBacking<platform::Shutdown> shutdownBacking{shutdown};
        signIn(QStringLiteral("demo@quorvan.test"));
        navigate("views/PerformanceBoost/PerformanceBoost.qml", "PerformanceBoost");
        clickCardSwitch("card_disableCoreParking");
        if (QTest::currentTestFailed())
            return;
        QObject *toast = find("toastMessage");
        QTRY_VERIFY(toast->property("visible").toBool());
        QCOMPARE(toast->property("message").toString(), QString("Restart your computer to apply the changes."));
        QCOMPARE(toast->property("buttonMessage").toString(), QString("Restart"));
        QVERIFY(inPage("systemTweaksTab")->property("isCustomButtonSelected").toBool());
        shot("pcboost-restart-notice");

        auto *restart = qobject_cast<QQuickItem *>(findDeep(toast, QStringLiteral("toastAction")));
        QVERIFY(restart);
        QTest::mouseClick(restart->window(), Qt::LeftButton, {},
                          restart->mapToScene(QPointF(restart->width() / 2, restart->height() / 2)).toPoint());
        QObject *notice = find("modalDialogForErrorInterface");
        QTRY_VERIFY(notice->property("active").toBool());
        QCOMPARE(notice->property("headerText").toString(), QString("Failed"));
        QCOMPARE(notice->property("bodyText").toString(), QString("Could not restart computer"));
        QObject *dialog = notice->property("item").value<QObject *>();
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        shot("pcboost-restart-failed");
        QVERIFY(QMetaObject::invokeMethod(dialog, "rightButtonClicked"));
        QTRY_VERIFY(!notice->property("active").toBool());
        QVERIFY2(toast->property("visible").toBool(), "the notice stays until the user closes it");
        // Back to the machine's state: the tweak off again.
        clickCardSwitch("card_disableCoreParking");
    }

    // The busy cover over the settings page, as a proxy restart raises it, in the large and the
    // compact window: the ring and the status line stand at the column's left edge (the column
    // as wide as its widest line), the progress line in its middle; then the check mark.
    void theBusyCoverStandsAtItsColumnsLeftEdge()
    {
        signIn(QStringLiteral("demo@quorvan.test"));
        navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        QObject *loader = find("blurComponent");
        QVERIFY(loader);
        for (const double ratio : {1.0, 0.75}) {
            find("main")->setProperty("resizeAspectRatio", ratio);
            QTRY_COMPARE(find("main")->property("width").toInt(), ratio < 1 ? 1080 : 1440);
            BlurInterface::instance()->postDisplayBlur(QStringLiteral("Restarting Proxy"),
                                                       QStringLiteral("958 KB / 12 MB"));
            QObject *cover = nullptr;
            QTRY_VERIFY((cover = loader->property("item").value<QObject *>()) && cover->property("opened").toBool());
            auto *content = cover->property("contentItem").value<QQuickItem *>();
            auto *ring = qobject_cast<QQuickItem *>(findDeep(content, QStringLiteral("loadingLogo")));
            auto *status = qobject_cast<QQuickItem *>(findDeep(content, QStringLiteral("blurStatus")));
            auto *progress = qobject_cast<QQuickItem *>(findDeep(content, QStringLiteral("blurProgress")));
            QVERIFY(ring && status && progress);
            QCOMPARE(status->property("text").toString(), QString("Restarting Proxy"));
            QTRY_VERIFY(ring->isVisible() && status->width() > 60);
            const QQuickItem *column = status->parentItem();
            const qreal left = column->mapToScene(QPointF(0, 0)).x();
            const qreal ringLeft = ring->mapToScene(QPointF(0, 0)).x();
            const qreal statusLeft = status->mapToScene(QPointF(0, 0)).x();
            const qreal progressMiddle = progress->mapToScene(QPointF(progress->width() / 2, 0)).x();
            QVERIFY2(qAbs(ringLeft - left) < 0.5 && qAbs(statusLeft - left) < 0.5,
                     qPrintable(QStringLiteral("column at %1, ring at %2, status at %3 (scale %4)")
                                    .arg(left)
                                    .arg(ringLeft)
                                    .arg(statusLeft)
                                    .arg(ratio)));
            QVERIFY2(qAbs(progressMiddle - (left + column->width() / 2)) < 0.5,
                     qPrintable(QStringLiteral("progress centred at %1 in a column from %2, %3 wide")
                                    .arg(progressMiddle)
                                    .arg(left)
                                    .arg(column->width())));
            shot(ratio < 1 ? "busy-cover-compact" : "busy-cover-large");
            BlurInterface::instance()->postUpdateProgress(QStringLiteral("12 MB / 12 MB"), true);
            QTRY_VERIFY(cover->property("isCompleted").toBool());
            shot(ratio < 1 ? "busy-cover-completed-compact" : "busy-cover-completed-large");
            BlurInterface::instance()->postHideBlur();
            QTRY_VERIFY(!loader->property("active").toBool());
        }
        find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1440);
    }

    void theHelpPageShowsItsChannels()
    {
        signIn(QStringLiteral("demo@quorvan.test"));
        navigate("views/Help/Help.qml", "Help");
        QCOMPARE(inPage("helpFAQ")->property("helperName").toString(), QString("FAQ"));
        QCOMPARE(inPage("Help")->property("status").toInt(), 1); // the page's picture is ready
        shot("help");

        // The FAQ and then the chat ask the portal for a signed-in link and say so, with the way
        // out on a line of its own under the title.
        for (const char *option : {"helpFAQ", "helpChat"}) {
            auto *area = qobject_cast<QQuickItem *>(findDeep(inPage(option), QStringLiteral("optionArea")));
            QVERIFY(area);
            // The click waits until the tile has come to rest in the window, as a user's would.
            const auto centreOf = [area] { return area->mapToScene(QPointF(area->width() / 2, area->height() / 2)); };
            QPointF centre = centreOf();
            const auto settled = [&] {
                const QPointF now = centreOf();
                const bool still = now == centre;
                centre = now;
                return still && area->width() > 0 && area->window()->contentItem()->contains(now);
            };
            QTRY_VERIFY(settled() && settled());
            QTest::mouseClick(area->window(), Qt::LeftButton, {}, centre.toPoint());
            // Should the bar not come, the message tells where the click went and what it opened.
            const auto clickOutcome = [&] {
                QStringList opened;
                for (const QUrl &url : opener->opened())
                    opened << url.toString();
                return QStringLiteral("%1: no snack bar after the click at (%2, %3) on a tile of %4 x %5; overlay %6, "
                                      "opened [%7]")
                    .arg(QLatin1String(option))
                    .arg(centre.x())
                    .arg(centre.y())
                    .arg(area->width())
                    .arg(area->height())
                    .arg(find("main")->property("overlay").toBool())
                    .arg(opened.join(QStringLiteral(", ")));
            };
            QTRY_VERIFY2(find("main")->property("isSnackBarComponentVisible").toBool(), qPrintable(clickOutcome()));
            auto *aux = qobject_cast<QQuickItem *>(find("toastAuxText"));
            QVERIFY(aux);
            QTRY_VERIFY(aux->isVisible() && aux->height() > 0);
            QVERIFY(aux->property("text").toString().contains(QStringLiteral("proceed without auto-login")));
            QQuickItem *title = aux->parentItem()->childItems().constFirst();
            QCOMPARE(title->property("text").toString(), QString("Authenticating your access"));
            // The bar lays its lines out after its texts came: a bar whose second line stays over
            // its title never gets there.
            const auto titleRect = [&] { return title->mapRectToScene(QRectF(0, 0, title->width(), title->height())); };
            const auto auxRect = [&] { return aux->mapRectToScene(QRectF(0, 0, aux->width(), aux->height())); };
            QTRY_VERIFY2(auxRect().top() >= titleRect().bottom() - 0.5,
                         qPrintable(QStringLiteral("%1: the second line starts at %2, the title ends at %3")
                                        .arg(QLatin1String(option))
                                        .arg(auxRect().top())
                                        .arg(titleRect().bottom())));
            shot(qstrcmp(option, "helpFAQ") == 0 ? "help-authenticating" : "help-authenticating-again");
        }
    }
};

QUORVAN_APP_TEST(tst_settingspages, TestSettingsPages)
#include "tst_settingspages.moc"
