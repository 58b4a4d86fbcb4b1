// The first start's introduction and the guided tour end to end: the window's QML on the real
// controllers, a real settings store and the local services, as a new user meets them.

#include "app/quorvanapp.h"
#include "controllers/appcontroller.h"
#include "platform/emulated/recordingurlopener.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"

#include <QFont>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace {

// A user's click in the middle of an item of the main window.
void click(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    QVERIFY2(item, "a visible item");
    QTRY_VERIFY(item->isVisible() && item->width() > 0);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

class TestTourEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    std::shared_ptr<platform::RecordingUrlOpener> browser = std::make_shared<platform::RecordingUrlOpener>();
    platform::ScopedBacking<platform::UrlOpener> browserBacking{browser};

    AppController *appController() const { return window.singleton<AppController>("AppController"); }
    QQuickItem *modal() const { return window.find("modalGeneralOnboarding")->property("item").value<QQuickItem *>(); }
    QObject *inModal(const char *name) const { return MainWindowSession::findItem(modal(), name); }

    // The tour's tab waiting at the page area's right edge never lies over the scroll bar's
    // handle of a page that scrolls: the bar's track starts below the tab, the page scrolled to
    // its top or its end; and a page keeps its whole track when the tab goes.
    void tabStandsClearOfTheScrollBar()
    {
        QObject *loader = window.find("tooltip");
        QTRY_VERIFY(loader->property("active").toBool() && loader->property("item").value<QQuickItem *>());
        auto *tooltip = loader->property("item").value<QQuickItem *>();
        QQuickItem *tab = MainWindowSession::findItem(tooltip, "rectangleWarning");
        QVERIFY(tab);
        auto *pagesArea = qobject_cast<QQuickItem *>(window.find("pagesLoader"));
        QVERIFY(window.navigate(QStringLiteral("views/GeneralSettings/GeneralSettings.qml"),
                                QStringLiteral("GeneralSettings")));
        auto *page = pagesArea->property("item").value<QQuickItem *>();
        QVERIFY(page);
        QTRY_COMPARE(pagesArea->x(), 0.0);
        QQuickItem *handle = MainWindowSession::findItem(page, "pageScrollHandle");
        QVERIFY(handle && page->property("scrollEnabled").toBool());
        QTRY_VERIFY(handle->isVisible());
        auto *flickable = page->property("flickable").value<QQuickItem *>();
        QVERIFY(flickable);
        const auto scene = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QCOMPARE(scene(tab).right(), scene(page).right());
        for (const bool end : {false, true}) {
            flickable->setProperty("contentY",
                                   end ? flickable->property("contentHeight").toReal() - flickable->height() : 0.0);
            QTRY_VERIFY2(!scene(tab).intersects(scene(handle)),
                         qPrintable(QStringLiteral("the tab (%1 to %2) and the handle (%3 to %4)")
                                        .arg(scene(tab).top())
                                        .arg(scene(tab).bottom())
                                        .arg(scene(handle).top())
                                        .arg(scene(handle).bottom())));
        }
        flickable->setProperty("contentY", 0.0);
        QCOMPARE(page->property("scrollBarTopInset").toReal(), 40.0 + 84 + 8);
        // While the tour runs there is no tab.
        window.find("main")->setProperty("isTutorialRunning", true);
        QTRY_VERIFY(!loader->property("active").toBool());
        QTRY_COMPARE(page->property("scrollBarTopInset").toReal(), 0.0);
        window.find("main")->setProperty("isTutorialRunning", false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        // A first start: neither the introduction nor the tour has been seen.
        window.store->state.general_onboarding_state.set_value(0);
        window.store->state.general_onboarding_survey.erase();
        window.store->state.general_onboarding_create_account_clicked.erase();
        window.store->state.on_boarding.erase();
        window.load();
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase() { window.stop(); }

    // The title parts each language shows, switched live by the real application language.
    void theIntroductionFollowsTheLanguage()
    {
        QObject *host = window.find("modalGeneralOnboarding");
        QTRY_VERIFY(host->property("active").toBool() && modal());
        QVERIFY(!window.find("pagesLoader")->property("active").toBool());
        const struct {
            const char *language;
            bool gameplay;
            bool nextLevel;
            int optimized;
        } table[] = {{"ru_RU", false, true, 70},
                     {"zh_CN", false, false, 120},
                     {"zh_TW", false, false, 120},
                     {"pt_BR", true, true, 120},
                     {"en_US", true, true, 120}};
        window.shot("onboarding-first-page");
        for (const auto &row : table) {
            appController()->setProperty("applicationLanguage", QString::fromLatin1(row.language));
            QCOMPARE(appController()->property("applicationLanguage").toString(), QString::fromLatin1(row.language));
            QCOMPARE(inModal("titleGameplay")->property("visible").toBool(), row.gameplay);
            QCOMPARE(inModal("titleExperience")->property("visible").toBool(), row.gameplay);
            QCOMPARE(inModal("titleOptimized")->property("font").value<QFont>().pixelSize(), row.optimized);
            click(inModal("pageIndicator1"));
            QTRY_COMPARE(inModal("titleNextLevel")->property("visible").toBool(), row.nextLevel);
            click(inModal("pageIndicator0"));
            QTRY_VERIFY(inModal("titleOptimized")->property("visible").toBool());
        }
    }

    // "Create account" keeps the answers, opens the registration page and shows the sign-in page;
    // the introduction stays for the next start.
    void createAccountOpensTheRegistration()
    {
        click(inModal("pageIndicator1"));
        window.shot("onboarding-second-page");
        click(inModal("pageIndicator2"));
        click(inModal("highPingButton"));
        window.shot("onboarding-survey-page");
        // The display face is drawn by the interface's face, its markup too: the survey's title
        // is as wide as its first line in that face (a fallback face is a tenth wider).
        {
            QObject *title = inModal("surveyTitle");
            QVERIFY(title);
            QFont face(QStringLiteral("Ubuntu"));
            face.setPixelSize(36);
            face.setWeight(QFont::Normal);
            const qreal expected =
                QFontMetricsF(face).horizontalAdvance(QStringLiteral("WHY DID YOU PICK US TO LEVEL UP"));
            const qreal drawn = title->property("implicitWidth").toReal();
            QVERIFY2(qAbs(drawn - expected) < 2,
                     qPrintable(QStringLiteral("%1 wide, %2 in Ubuntu").arg(drawn).arg(expected)));
        }
        click(inModal("createAccountButton"));
        QTRY_COMPARE(browser->opened().size(), 1);
        QCOMPARE(
            browser->opened().constFirst().toString(),
            window.services->baseUrl()
                + "/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=onboarding_register&utm_content=alwayson");
        QCOMPARE(window.store->state.general_onboarding_state.value().toInt(), 0);
        QVERIFY(window.store->state.general_onboarding_create_account_clicked.value().toBool());
        QCOMPARE(QJsonDocument::fromJson(window.store->state.general_onboarding_survey.value().toString().toUtf8())
                     .object()
                     .value("highPing")
                     .toBool(),
                 true);
        QTRY_COMPARE(window.currentPage(), QString("Login"));
    }

    // The next start's introduction: answers 2 and 6, then "Login".
    void loginStoresTheSurvey()
    {
        QObject *host = window.find("modalGeneralOnboarding");
        host->setProperty("active", true); // as the next start shows it
        QTRY_VERIFY(modal());
        click(inModal("pageIndicator2"));
        click(inModal("unstableConnectionButton"));
        click(inModal("optimizeServerRoutesButton"));
        click(inModal("nextPageButton"));
        QCOMPARE(window.store->state.general_onboarding_survey.value().toString(),
                 QString(R"({"lowFPS":false,"optimizeServerRoutes":true,"slowPerformance":false,"highPing":false,)"
                         R"("lowestLatency":false,"unstableConnection":true})"));
        QCOMPARE(window.store->state.general_onboarding_state.value().toInt(), 1);
        QTRY_VERIFY(!host->property("active").toBool());
        QTRY_COMPARE(window.currentPage(), QString("Login"));
    }

    // After the sign-in the tour finds every step's element, and a tour left at step 5 is stored
    // as in progress at its index.
    void theTourFindsEveryTargetAndWaitsAtStepFive()
    {
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        // The home page's offer of the tour: 615 r wide, in the window's middle, at both scales.
        QObject *offer = window.find("ftueStartModal");
        QVERIFY(offer);
        for (const double ratio : {1.0, 0.75}) {
            window.find("main")->setProperty("resizeAspectRatio", ratio);
            QTRY_COMPARE(window.find("main")->property("resizeAspectRatio").toDouble(), ratio); // it glides
            offer->setProperty("active", true);
            QObject *offerDialog = nullptr;
            QTRY_VERIFY((offerDialog = offer->property("item").value<QObject *>())
                        && offerDialog->property("opened").toBool());
            auto *offerBox = qobject_cast<QQuickItem *>(offerDialog->property("background").value<QObject *>());
            QVERIFY(offerBox);
            QTRY_COMPARE(qRound(offerBox->mapToScene(QPointF(offerBox->width() / 2, 0)).x()),
                         qRound(offerBox->window()->width() / 2.0));
            QCOMPARE(qRound(offerBox->width()), qRound(615 * ratio));
            // Its picture, notice and buttons stand inside its box, within the content area.
            const QRectF box = offerBox->mapRectToScene(QRectF(0, 0, offerBox->width(), offerBox->height()));
            for (const char *name : {"header", "dynamicWarning1", "seeLaterButton", "startButton"}) {
                auto *part =
                    MainWindowSession::findItem(offerDialog->property("contentItem").value<QQuickItem *>(), name);
                QVERIFY2(part, name);
                const QRectF drawn = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
                QVERIFY2(box.adjusted(12, 12, -12, -12).contains(drawn),
                         qPrintable(QStringLiteral("%1 at %2..%3 in %4..%5 (scale %6)")
                                        .arg(name)
                                        .arg(drawn.left())
                                        .arg(drawn.right())
                                        .arg(box.left())
                                        .arg(box.right())
                                        .arg(ratio)));
            }
            window.shot(ratio < 1 ? "tour-start-modal-small-scale" : "tour-start-modal");
            QVERIFY(QMetaObject::invokeMethod(offerDialog, "close"));
            QTRY_VERIFY(!offer->property("active").toBool());
        }
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("resizeAspectRatio").toDouble(), 1.0);
        QObject *main = window.find("main");
        QObject *pages = window.find("pagesLoader");
        QVERIFY(QMetaObject::invokeMethod(main, "startTutorial"));
        QObject *tour = pages->property("ftueInstance").value<QObject *>();
        QVERIFY(tour);
        for (int index = 0; index < 8; ++index) {
            if (index > 0)
                QVERIFY(QMetaObject::invokeMethod(tour, "incrementIndex"));
            const QString name = QStringLiteral("step%1").arg(index + 1);
            QTRY_VERIFY2(tour->property("currentObject").value<QObject *>()
                             && tour->property("currentObject").value<QObject *>()->objectName() == name,
                         qPrintable(name + " on " + window.currentPage()));
            // The frame stands 5 px outside the target as the user sees it, also on a screen
            // that was still being laid out when the step began.
            auto *target = qobject_cast<QQuickItem *>(tour->property("currentObject").value<QObject *>());
            auto *frame = qobject_cast<QQuickItem *>(
                MainWindowSession::findItem(qobject_cast<QQuickItem *>(tour), "markRectangle"));
            QVERIFY(target && frame);
            const auto targetBox = [&] {
                const QRectF box =
                    target->mapRectToItem(frame->parentItem(), QRectF(0, 0, target->width(), target->height()));
                return QRectF(std::max(box.x() - 5, 0.0), std::max(box.y() - 5, 0.0), box.width() + 10,
                              box.height() + 10)
                    .toRect();
            };
            QTRY_COMPARE_WITH_TIMEOUT(QRectF(frame->x(), frame->y(), frame->width(), frame->height()).toRect(),
                                      targetBox(), 5000);
            // For the pictures only: the step's dialog comes to rest beside the frame first (its
            // place and size animate; at rest two looks in a row find it where it was).
            if (qEnvironmentVariableIsSet("QUORVAN_SHOTS")) {
                QObject *dialog = tour->findChild<QObject *>(QStringLiteral("messageDialog"));
                QVERIFY(dialog);
                QRectF seen;
                QTRY_VERIFY([&] {
                    const QRectF now(dialog->property("x").toReal(), dialog->property("y").toReal(),
                                     dialog->property("width").toReal(), dialog->property("height").toReal());
                    const bool still = now == seen;
                    seen = now;
                    // The target too may still be easing to its size (the search field does).
                    return still
                           && QRectF(frame->x(), frame->y(), frame->width(), frame->height()).toRect() == targetBox();
                }());
            }
            window.shot(qPrintable(QStringLiteral("tour-") + name));
            QCOMPARE(QRectF(frame->x(), frame->y(), frame->width(), frame->height()).toRect(), targetBox());
        }
        for (int index = 7; index > 4; --index)
            QVERIFY(QMetaObject::invokeMethod(tour, "decrementIndex"));
        QCOMPARE(tour->property("currentIndex").toInt(), 4);
        QVERIFY(QMetaObject::invokeMethod(tour, "finishLater"));
        QTRY_VERIFY(!pages->property("ftueInstance").value<QObject *>());
        const QJsonObject stored =
            QJsonDocument::fromJson(window.store->state.on_boarding.value().toString().toUtf8()).object();
        QCOMPARE(stored.value("onboardingInProgress"), QJsonValue(true));
        QCOMPARE(stored.value("step"), QJsonValue(4));
        QVERIFY2(!stored.contains("onboardingCompleted"), qPrintable(QJsonDocument(stored).toJson()));
        QTRY_COMPARE(window.currentPage(), QString("ConnectionPage"));
        QVERIFY(!main->property("isTutorialRunning").toBool());
        tabStandsClearOfTheScrollBar();
        window.logout();
    }
};

QUORVAN_APP_TEST(tst_tourendtoend, TestTourEndToEnd)

#include "tst_tourendtoend.moc"
