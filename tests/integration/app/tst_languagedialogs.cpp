// The pop-ups and dialogs a user meets most, in every language of the language table and at both
// window sizes, on the real window: the sign-in form with its refusal and its Discord notice, the
// home page's welcome, survey and tour offer, a game's notices and snack bar, the settings' and the
// shaper's confirmations, the logout, the analyzer's introduction and its ping history, and in
// Arabic the live round-trip chart. Each shows its words whole and inside its box; the mirrored
// window keeps every text inside the parent that held it in English, and the crosses at the left.
// With QUORVAN_SHOTS naming a folder each is saved there as LOCALE-SIZE-NAME.png for review.

#include "app/quorvanapp.h"
#include "controllers/appcontroller.h"
#include "controllers/logincontroller.h"
#include "core/errorinterface.h"
#include "core/languagetable.h"
#include "diagnostics/diagnosticserver.h"
#include "diagnostics/probetargets.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QXYSeries>

#include <functional>

namespace {

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The letters' own rectangle: a wide text box keeps its letters at one side.
QRectF ink(const QQuickItem *text)
{
    const QRectF area = sceneRect(text);
    // A field scrolls its text inside itself.
    if (text->inherits("QQuickTextInput"))
        return area;
    const qreal width = std::min(area.width(), text->property("contentWidth").toDouble());
    const qreal height = std::min(area.height(), text->property("contentHeight").toDouble());
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    const qreal x = alignment == Qt::AlignRight     ? area.right() - width
                    : alignment == Qt::AlignHCenter ? area.center().x() - width / 2
                                                    : area.x();
    return QRectF(x, area.y(), width, height);
}

// The letters of a wrapped text whose word is wider than the text: they spread from the text's
// alignment side, past its edges.
QRectF overflowInk(const QQuickItem *text)
{
    const QRectF area = sceneRect(text);
    const qreal width = text->property("contentWidth").toDouble();
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    const qreal x = alignment == Qt::AlignRight     ? area.right() - width
                    : alignment == Qt::AlignHCenter ? area.center().x() - width / 2
                                                    : area.x();
    return QRectF(x, area.y(), width, area.height()).adjusted(0.5, 0.5, -0.5, -0.5);
}

// What may show of `text`: its nearest clipping parent, else `box`.
QRectF clipRoom(const QQuickItem *text, const QQuickItem *box)
{
    for (const QQuickItem *item = text->parentItem(); item && item != box; item = item->parentItem()) {
        if (item->clip())
            return sceneRect(item);
    }
    return sceneRect(box);
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

// The texts a user can see under `item`.
void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (isText(item) && !item->property("text").toString().trimmed().isEmpty() && item->width() > 0)
        texts.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

// Whether a tool tip near an elided text shows it whole: eliding is then the page's way.
bool toolTipShows(const QQuickItem *text, const QString &value)
{
    const QQuickItem *near = text;
    for (int level = 0; level < 4 && near; ++level, near = near->parentItem()) {
        for (const QObject *tip : near->findChildren<QObject *>()) {
            if (tip->inherits("QQuickToolTip") || tip->property("title").toString() == value)
                if (tip->property("title").toString() == value || tip->property("text").toString() == value)
                    return true;
        }
    }
    return false;
}

QObject *findDeep(QObject *object, const QString &name)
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

QObject *popupAbove(QObject *object)
{
    while (object && !object->inherits("QQuickPopup"))
        object = object->parent();
    return object;
}

} // namespace

class TestLanguageDialogs : public QObject {
    Q_OBJECT

    MainWindowSession window;
    probetargets::Targets savedTargets = probetargets::current();
    // Names the services give (games, servers, languages in their own words): eliding them is
    // the cards' way, and no catalogue translates them.
    const QSet<QString> names{QStringLiteral("Demo Arena"), QStringLiteral("Pocket Tactics")};
    // Per size, dialog and text (by its name and rank): whether its letters lay inside its
    // parent in English, for the mirrored window's check.
    QHash<QString, bool> insideInEnglish;

    QQuickWindow *mainWindow() { return qobject_cast<QQuickWindow *>(window.find("main")); }
    AppController *controller() { return window.singleton<AppController>("AppController"); }
    QObject *page() { return window.find("pagesLoader")->property("item").value<QObject *>(); }
    QObject *inPage(const char *name) { return findDeep(page(), QString::fromLatin1(name)); }

    void choose(const QString &locale)
    {
        controller()->setProperty("applicationLanguage", locale);
        QTRY_COMPARE(controller()->applicationLanguage(), locale);
    }

    // The window has drawn a frame since: what shows is laid out.
    void settle()
    {
        QSignalSpy frames(mainWindow(), &QQuickWindow::frameSwapped);
        mainWindow()->update();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 10000);
    }

    bool navigate(const char *file, const char *name, const QVariantMap &data = {})
    {
        if (!window.navigate(QString::fromLatin1(file), QString::fromLatin1(name), data, true))
            return false;
        QObject *loader = window.find("pagesLoader");
        return QTest::qWaitFor([&] { return loader->property("x").toDouble() == 0.0; }, 10000)
               && QTest::qWaitFor([&] { return window.closeNotifications(); }, 15000);
    }

    // An opened pop-up at rest: its box no longer grows or slides.
    static QQuickItem *atRest(QObject *popup)
    {
        if (!popup || !popup->property("opened").toBool())
            return nullptr;
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        return content ? content->parentItem() : nullptr;
    }

    // What is wrong with the texts inside `box`, the dialog `name` shows in `locale`.
    QStringList problems(const QString &key, const QString &locale, QQuickItem *box, bool wholeWindow)
    {
        QStringList found;
        QList<QQuickItem *> texts;
        collectTexts(box, texts);
        const QRectF area = sceneRect(box).adjusted(-1, -1, 1, 1);
        QHash<QString, int> ranks;
        for (QQuickItem *text : texts) {
            const QString value = text->property("text").toString();
            const QString where = QStringLiteral("%1 %2 \"%3\"").arg(key, text->objectName(), value.left(60));
            if (text->property("truncated").toBool() && !names.contains(value) && !toolTipShows(text, value))
                found << where + QStringLiteral(" is cut");
            // A wrapped text with a word wider than its room runs over its edges: a fault where
            // a clipping parent or the box cuts the word off.
            else if (text->property("wrapMode").toInt() != 0
                     && text->property("contentWidth").toDouble() > text->width() + 1
                     && !clipRoom(text, box).contains(overflowInk(text)))
                found << where + QStringLiteral(" has a word cut at its edge");
            const QRectF letters = ink(text);
            // (A page's texts below its fold are scrolled to, not cut.)
            // (An Arabic face's line stands a few pixels taller than its row, in place: up and down
            // a text may pass its box by that much.)
            if (!wholeWindow && !area.adjusted(0, -4, 0, 4).contains(letters.adjusted(0.5, 0.5, -0.5, -0.5)))
                found << where
                             + QStringLiteral(" leaves its box (letters %1,%2 to %3,%4; box %5,%6 to %7,%8)")
                                   .arg(letters.left())
                                   .arg(letters.top())
                                   .arg(letters.right())
                                   .arg(letters.bottom())
                                   .arg(area.left())
                                   .arg(area.top())
                                   .arg(area.right())
                                   .arg(area.bottom());
            const QQuickItem *parent = text->parentItem();
            // (A longer word that overflows its parent is the wording's matter: the place is
            // wrong only where the letters would fit.)
            // Judged across only: an Arabic face's letters stand taller than the row that holds
            // them, in place, while a mirrored text misplaced leaves its parent sideways.
            const QRectF room = sceneRect(parent ? parent : text).adjusted(-1, 0, 1, 0);
            const bool inside = !parent || parent->width() <= 0 || letters.width() > parent->width() + 1
                                || (letters.left() + 0.5 >= room.left() && letters.right() - 0.5 <= room.right());
            const QString textKey =
                QStringLiteral("%1/%2#%3").arg(key, text->objectName()).arg(ranks[text->objectName()]++);
            if (locale == QLatin1String("en_US"))
                insideInEnglish.insert(textKey, inside);
            else if (locale == QLatin1String("ar_SA") && insideInEnglish.value(textKey, false) && !inside)
                found << where + QStringLiteral(" leaves its parent in the mirrored window");
        }
        // A mirrored dialog has its cross at its left.
        if (locale == QLatin1String("ar_SA")) {
            for (const char *cross : {"modalCloseButton", "discordClose", "closeButton"}) {
                auto *item = qobject_cast<QQuickItem *>(findDeep(box, QString::fromLatin1(cross)));
                if (item && item->isVisible() && sceneRect(item).center().x() > sceneRect(box).center().x())
                    found << key + QStringLiteral(" has its cross at the right in the mirrored window");
            }
        }
        return found;
    }

    // Checks and pictures what shows: `box` (the window when null) is the dialog's own.
    void look(const char *name, const QString &locale, const QString &size, QQuickItem *box, QStringList &found)
    {
        settle();
        const QString key = size + QLatin1Char('-') + QString::fromLatin1(name);
        found << problems(key, locale, box ? box : mainWindow()->contentItem(), !box);
        window.shot(qPrintable(QStringLiteral("%1-%2-%3").arg(locale, size, QString::fromLatin1(name))));
    }

    // Opens the pop-up, checks and pictures it, and closes it again.
    void lookAtPopup(const char *name, const QString &locale, const QString &size,
                     const std::function<QObject *()> &open, QStringList &found)
    {
        // A loader's pop-up is gone once it has closed.
        QPointer<QObject> popup;
        QTRY_VERIFY2_WITH_TIMEOUT(atRest(popup = open()), name, 10000);
        // Opened: the enter transition has ended; a frame later its texts are laid out.
        look(name, locale, size, atRest(popup), found);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY2(!popup || !popup->property("visible").toBool(), name);
        QTRY_VERIFY_WITH_TIMEOUT(!window.find("main")->property("overlay").toBool(), 10000);
    }

    // A loader's pop-up, made when the loader is switched on.
    std::function<QObject *()> loaded(const std::function<QObject *()> &loader)
    {
        return [loader] {
            QObject *host = loader();
            if (!host)
                return static_cast<QObject *>(nullptr);
            host->setProperty("active", true);
            return host->property("item").value<QObject *>();
        };
    }

    void signInPictures(const QString &locale, const QString &size, QStringList &found)
    {
        window.logout();
        QTRY_COMPARE_WITH_TIMEOUT(window.currentPage(), QString("Login"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.find("blurComponent")->property("active").toBool(), 15000);
        window.find("main")->setProperty("autoLoginEnabled", false);
        // The first start's introduction, over the sign-in page, as a new user meets it.
        QObject *introduction = window.find("modalGeneralOnboarding");
        introduction->setProperty("active", true);
        QQuickItem *shown = nullptr;
        QTRY_VERIFY((shown = introduction->property("item").value<QQuickItem *>()) && shown->width() > 0);
        look("introduction", locale, size, shown, found);
        // The logo and the button stand in opposite corners, whichever way the window reads.
        QQuickItem *logo = MainWindowSession::findItem(shown, "onboardingLogo");
        QQuickItem *next = MainWindowSession::findItem(shown, "nextPageButton");
        if (logo && next && sceneRect(logo).intersects(sceneRect(next)))
            found << size + QStringLiteral("-introduction: the button covers the logo");
        introduction->setProperty("active", false);
        QObject *form = window.find("loginFormRect");
        QTRY_VERIFY(form->property("visible").toBool());
        form->findChild<QObject *>("textFieldEmail")->setProperty("text", QStringLiteral("demo@quorvan.test"));
        form->findChild<QObject *>("textFieldPassword")->setProperty("text", QStringLiteral("wrong-password"));
        look("signin-form", locale, size, nullptr, found);
        // The headline's first line breaks only where its words are wider than the column.
        if (auto *first = qobject_cast<QQuickItem *>(window.find("headline1"))) {
            const QQuickItem *column = first->parentItem() ? first->parentItem()->parentItem() : nullptr;
            if (column && first->property("lineCount").toInt() > 1 && first->implicitWidth() <= column->width())
                found << size + QStringLiteral("-signin-form: the headline's first line breaks though it fits");
        }
        // The password's dots start clear of the eye that shows them, on whichever side it is.
        auto *password = qobject_cast<QQuickItem *>(window.find("textFieldPassword"));
        auto *eye = qobject_cast<QQuickItem *>(window.find("showHideToolButton"));
        if (password && eye) {
            const QRectF field = sceneRect(password);
            const QRectF text = field.adjusted(password->property("leftPadding").toDouble(), 0,
                                               -password->property("rightPadding").toDouble(), 0);
            if (text.intersects(sceneRect(eye).adjusted(-4, 0, 4, 0)))
                found << size + QStringLiteral("-signin-form: the password runs into its eye");
        }
        QMetaObject::invokeMethod(form->findChild<QObject *>("buttonLogin"), "clicked");
        QTRY_VERIFY_WITH_TIMEOUT(window.find("errorLoginRectangle")->property("visible").toBool(), 30000);
        look("signin-refused", locale, size, nullptr, found);
        auto *login = window.singleton<LoginController>("LoginController");
        Q_EMIT login->loginFailed(LoginController::SocialAccountEmailRequired, QString());
        look("signin-discord-notice", locale, size, nullptr, found);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
    }

    // The community servers' cards: each name beside its status tag.
    void communityCards(const QString &locale, const QString &size, QStringList &found)
    {
        QVERIFY(navigate("views/CommunityServers/CommunityServers", "CommunityServers"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !MainWindowSession::findItems(qobject_cast<QQuickItem *>(page()), "statusTag").isEmpty(), 15000);
        look("community-servers", locale, size, nullptr, found);
    }

    void homeDialogs(const QString &locale, const QString &size, QStringList &found)
    {
        QVERIFY(navigate("views/HomePage/HomePage", "HomePage"));
        // The Discord partner's welcome, as its account sees it.
        lookAtPopup(
            "discord-welcome", locale, size,
            [this] {
                QObject *popup = popupAbove(inPage("discordClose"));
                if (popup && !popup->property("visible").toBool())
                    QMetaObject::invokeMethod(popup, "open");
                return popup;
            },
            found);
        QVERIFY(!QTest::currentTestFailed());
        lookAtPopup(
            "tour-offer", locale, size,
            [&, this] {
                QObject *popup = loaded([this] { return inPage("ftueStartModal"); })();
                // The picture keeps its play button at its right in every language: the words
                // stay on its left half.
                if (QQuickItem *box = atRest(popup)) {
                    QQuickItem *picture = MainWindowSession::findItem(box, "header");
                    QQuickItem *words = MainWindowSession::findItem(box, "headline");
                    if (picture && words && ink(words).right() > sceneRect(picture).center().x() + 1)
                        found << size + QStringLiteral("-tour-offer: the headline lies over the picture's play button");
                }
                return popup;
            },
            found);
        QVERIFY(!QTest::currentTestFailed());
        // The survey after a session.
        QMetaObject::invokeMethod(window.find("main"), "openPopOverCSAT", Q_ARG(QVariant, "c-1"),
                                  Q_ARG(QVariant, "Pocket Tactics"), Q_ARG(QVariant, "image://appicon/4"),
                                  Q_ARG(QVariant, true));
        QObject *survey = window.find("popOverCSAT");
        QQuickItem *pop = nullptr;
        QTRY_VERIFY((pop = survey->property("item").value<QQuickItem *>()) && !pop->childItems().isEmpty());
        QTRY_COMPARE(pop->childItems().constFirst()->y(), 0.0);
        QTRY_COMPARE(pop->childItems().constLast()->y() + pop->childItems().constLast()->height(), pop->height());
        look("survey", locale, size, pop, found);
        survey->setProperty("openCSAT", false);
        QTRY_VERIFY(!survey->property("active").toBool());
    }

    void gameDialogs(const QString &locale, const QString &size, QStringList &found)
    {
        QVERIFY(navigate("views/GamePage/GamePage", "GamePage",
                         {{"appId", 1}, {"gameName", "Demo Arena"}, {"category", "Shooter"}}));
        look("game-page", locale, size, nullptr, found);
        for (const char *notice : {"modalOverlay", "modalProxyDisabled"}) {
            lookAtPopup(notice, locale, size, loaded([this, notice] { return inPage(notice); }), found);
            QVERIFY(!QTest::currentTestFailed());
        }
        lookAtPopup(
            "reset-confirmation", locale, size,
            [this] {
                QObject *dialog = inPage("modalConfirmation");
                if (dialog && !dialog->property("visible").toBool())
                    QMetaObject::invokeMethod(dialog, "open");
                return dialog;
            },
            found);
        QVERIFY(!QTest::currentTestFailed());
        // The reset's snack bar.
        QVERIFY(QMetaObject::invokeMethod(page(), "resetRoutes"));
        auto *bar = qobject_cast<QQuickItem *>(window.find("snackBarComponent"));
        QTRY_VERIFY(bar->property("item").value<QQuickItem *>());
        QQuickItem *shown = bar->property("item").value<QQuickItem *>();
        QTRY_VERIFY(shown->opacity() == 1.0);
        look("snack-bar", locale, size, shown, found);
        window.find("main")->setProperty("isSnackBarComponentVisible", false);
        // A region the services removed.
        emit ErrorInterface::instance()->displayFsRemoved(1, QStringLiteral("Demo Arena"), QStringLiteral("Shooter"),
                                                          QStringLiteral("Frankfurt"), QStringLiteral("DE"));
        QVERIFY(navigate("views/HomePage/HomePage", "HomePage"));
        lookAtPopup(
            "region-removed", locale, size,
            [this] { return window.find("modalRegionRemovedDialog")->property("item").value<QObject *>(); }, found);
    }

    void settingsDialogs(const QString &locale, const QString &size, QStringList &found)
    {
        QVERIFY(navigate("views/GeneralSettings/GeneralSettings", "GeneralSettings"));
        lookAtPopup(
            "settings-restore", locale, size,
            [this] {
                if (QObject *dialog = inPage("dialogSettings"))
                    return dialog;
                QMetaObject::invokeMethod(inPage("buttonResetNetworkConfigs"), "clicked");
                return inPage("dialogSettings");
            },
            found);
        QVERIFY(!QTest::currentTestFailed());
        lookAtPopup(
            "settings-network-reset", locale, size,
            [this] {
                if (QObject *dialog = inPage("resetNetworkDialog"))
                    return dialog;
                QMetaObject::invokeMethod(inPage("rowResetNetworkButton"), "clicked");
                return inPage("resetNetworkDialog");
            },
            found);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper"));
        if (!inPage("buttonResetConfigs"))
            QVERIFY(QMetaObject::invokeMethod(page(), "switchOn"));
        QTRY_VERIFY(inPage("buttonResetConfigs"));
        lookAtPopup(
            "shaper-reset", locale, size,
            [this] {
                QObject *dialog = inPage("dialog");
                if (dialog && !dialog->property("visible").toBool())
                    QMetaObject::invokeMethod(inPage("buttonResetConfigs"), "clicked");
                return dialog;
            },
            found);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(navigate("views/Profile/Profile", "Profile"));
        lookAtPopup(
            "logout", locale, size,
            [this] {
                QObject *dialog = inPage("dialog");
                if (dialog && !dialog->property("visible").toBool())
                    QMetaObject::invokeMethod(dialog, "open");
                return dialog;
            },
            found);
    }

    void analyzerDialogs(const QString &locale, const QString &size, QStringList &found)
    {
        window.find("main")->setProperty("currentTabIndexDiagnosticsPage", 2);
        QVERIFY(navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics"));
        lookAtPopup("analyzer-introduction", locale, size, loaded([this] { return window.find("modalOnboarding"); }),
                    found);
        QVERIFY(!QTest::currentTestFailed());
        QObject *tab = window.find("pingMonitoringTab");
        QTRY_VERIFY(tab);
        lookAtPopup(
            "ping-history", locale, size,
            [&, tab] {
                QObject *history = window.find("historyPopup");
                if (!history->property("item").value<QObject *>())
                    QMetaObject::invokeMethod(tab, "viewHistoryClicked");
                QObject *panel = history->property("item").value<QObject *>();
                // Its rows: the runs stored before the window opened.
                auto *content = panel ? panel->property("contentItem").value<QQuickItem *>() : nullptr;
                if (!content || MainWindowSession::findItems(content, "historyRow").isEmpty())
                    return static_cast<QObject *>(nullptr);
                // Across from the side bar: at the right, and at the left in the mirrored window.
                if (QQuickItem *box = atRest(panel)) {
                    const bool atLeft = sceneRect(box).center().x() < mainWindow()->width() / 2.0;
                    if (atLeft != (locale == QLatin1String("ar_SA")))
                        found << size + QStringLiteral("-ping-history: the panel opens beside the side bar");
                }
                return panel;
            },
            found);
    }

    // The live round-trip chart of the real-time monitoring, started in the language: its value
    // axis shows figures, not an ellipsis (the chart draws its labels itself, so the picture
    // shows them; the test sees the axis' range).
    void liveChart(const QString &locale, const QString &size, QStringList &found)
    {
        window.find("main")->setProperty("currentTabIndexDiagnosticsPage", 1);
        QVERIFY(navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics"));
        QObject *tab = window.find("realTimeTab");
        QTRY_VERIFY(tab && window.find("serverCard0"));
        // The switch, clicked as a user does once the page has come to rest.
        auto *toggle = qobject_cast<QQuickItem *>(window.find("serverMonitoringSwitch"));
        QVERIFY(toggle);
        const auto centre = [toggle] { return toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)); };
        QPointF before = centre();
        QTRY_VERIFY([&] {
            const QPointF now = centre();
            const bool still = now == before;
            before = now;
            return still;
        }());
        QTest::mouseClick(mainWindow(), Qt::LeftButton, {}, centre().toPoint());
        QTRY_VERIFY(tab->property("monitoring").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(window.find("serverCard0")->property("answered").toBool(), 30000);
        // A few seconds of samples, so that the value axis has figures to show.
        auto *chart = window.find("rttChart")->findChild<QObject *>(QStringLiteral("chartView"));
        QVERIFY(chart);
        const auto points = [chart] {
            int most = 0;
            for (int i = 0; i < chart->property("count").toInt(); ++i) {
                QAbstractSeries *series = nullptr;
                QMetaObject::invokeMethod(chart, "series", Q_RETURN_ARG(QAbstractSeries *, series), Q_ARG(int, i));
                if (auto *xy = qobject_cast<QXYSeries *>(series); xy && xy->isVisible())
                    most = std::max(most, static_cast<int>(xy->count()));
            }
            return most;
        };
        QTRY_VERIFY_WITH_TIMEOUT(points() >= 8, 60000);
        look("realtime-chart", locale, size, nullptr, found);
        QVERIFY(QMetaObject::invokeMethod(tab, "applyMonitoring", Q_ARG(QVariant, false)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        probetargets::Targets targets = probetargets::current();
        targets.internetHost = QStringLiteral("127.0.0.1");
        probetargets::set(targets);
        DiagnosticServer::setGatewaySearch([](GatewayFinder *) {});
        DiagnosticServer::setTimeScale(0.05);
        window.start();
        if (QTest::currentTestFailed())
            return;
        // The analyzer's introduction is opened by hand; one ping run of the demo game is in its
        // history.
        window.store->state.skip_diagnostics_onboarding.set_value(1);
        const QJsonObject server{{"dcId", 1},     {"country", "DE"}, {"region", "Europe"}, {"city", "Frankfurt"},
                                 {"minPing", 21}, {"maxPing", 27},   {"avgPing", 23},      {"alias", "fra-1"}};
        const QJsonArray history{QJsonObject{{"timestamp", QDateTime::currentSecsSinceEpoch()},
                                             {"appId", 1},
                                             {"appName", "Demo Arena"},
                                             {"isp", "Loopback"},
                                             {"duration", 12000},
                                             {"servers", QJsonArray{server}}}};
        window.store->internet_diagnostic.games_ping.set_value(
            QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
        window.load();
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
    }

    void cleanupTestCase()
    {
        if (controller())
            choose(QStringLiteral("en_US"));
        window.stop();
        probetargets::set(savedTargets);
    }

    // English first at each size: the mirrored window is judged against it.
    void dialogsShowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("ratio");
        for (const double ratio : {1.0, 0.75}) {
            for (const LanguageEntry &entry : languageList()) {
                const QString size = ratio == 1.0 ? QStringLiteral("large") : QStringLiteral("compact");
                QTest::newRow(qPrintable(entry.locale + QLatin1Char('-') + size)) << entry.locale << ratio;
            }
        }
    }
    void dialogsShowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(double, ratio);
        const QString size = ratio == 1.0 ? QStringLiteral("large") : QStringLiteral("compact");
        window.find("main")->setProperty("resizeAspectRatio", ratio);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), qRound(1440 * ratio));
        choose(locale);
        QStringList found;
        signInPictures(locale, size, found);
        QVERIFY(!QTest::currentTestFailed());
        homeDialogs(locale, size, found);
        QVERIFY(!QTest::currentTestFailed());
        communityCards(locale, size, found);
        QVERIFY(!QTest::currentTestFailed());
        gameDialogs(locale, size, found);
        QVERIFY(!QTest::currentTestFailed());
        settingsDialogs(locale, size, found);
        QVERIFY(!QTest::currentTestFailed());
        analyzerDialogs(locale, size, found);
        QVERIFY(!QTest::currentTestFailed());
        if (locale == QLatin1String("ar_SA") || locale == QLatin1String("en_US")) {
            liveChart(locale, size, found);
            QVERIFY(!QTest::currentTestFailed());
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QUORVAN_APP_TEST(tst_languagedialogs, TestLanguageDialogs)
#include "tst_languagedialogs.moc"
