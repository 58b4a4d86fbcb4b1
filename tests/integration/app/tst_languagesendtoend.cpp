// Every language of the language table on the real window: a switch retranslates what shows at
// once, and the home page, a game's page, the general settings and the sign-in page then show no text of the
// English catalogue that the language translates, nor a text the switch left as it was in English.
// The sign-in page's drawings carry their words whole in each language. Arabic mirrors the window.

#include "controllers/appcontroller.h"
#include "core/languagetable.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"

#include <QFile>
#include <QGlyphRun>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <functional>

namespace {

// source -> translation of one catalogue.
QHash<QString, QString> readCatalogue(const QString &locale)
{
    QHash<QString, QString> messages;
    QFile file(QStringLiteral(QUORVAN_SOURCE_DIR "/translations/quorvan_%1.ts").arg(locale));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            messages.insert(source, xml.readElementText());
    }
    return messages;
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

// Text items a user can see: shown, not transparent, and inside the window.
void collectTexts(QQuickItem *item, const QRectF &window, QList<QQuickItem *> &texts)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (isText(item) && !item->property("text").toString().trimmed().isEmpty()) {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (area.intersects(window) && area.width() > 0 && area.height() > 0)
            texts.append(item);
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, window, texts);
}

// A text of words: what a switch of language must change when it came from English.
bool isWordy(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    int words = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++words;
    return words >= 2;
}

} // namespace

class TestLanguagesEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    QHash<QString, QString> english;
    // Names that every language writes as they are: the demo catalogue's games and the language
    // box's languages, each in its own words.
    const QSet<QString> names{QStringLiteral("Demo Arena"), QStringLiteral("Pocket Tactics"),
                              QStringLiteral("English (EN-US)"), QString::fromUtf8("Português (PT-BR)"),
                              QString::fromUtf8("Español (ES-ES)"), QString::fromUtf8("Tiếng Việt (VI-VN)"),
                              // The demo community servers, as their owners named them.
                              QStringLiteral("Skyline Racing League"), QStringLiteral("Friday Night Frags"),
                              QStringLiteral("Mythic Realms"), QStringLiteral("Skyline Racing"),
                              QStringLiteral("Emberfall Roleplay"),
                              // The demo catalogue's other games.
                              QStringLiteral("Hero League"), QStringLiteral("Loopback Launcher"),
                              // The services' alert, as their script writes it.
                              QStringLiteral("Frankfurt bridges restart at 03:00 UTC.")};
    // The languages of the longest words, whose texts must fit every page as the English ones do.
    const QSet<QString> longLanguages{QStringLiteral("de_DE"), QStringLiteral("pt_BR"), QStringLiteral("ru_RU"),
                                      QStringLiteral("vi_VN")};
    // The sources the language's catalogue keeps as they are (feature names its glossary keeps).
    QSet<QString> kept;
    // The languages whose sign-in page is checked and pictured too: the two longest Latin ones, a
    // Han, the Hangul and the right-to-left script.
    const QSet<QString> signInLanguages{QStringLiteral("de_DE"), QStringLiteral("pt_BR"), QStringLiteral("zh_CN"),
                                        QStringLiteral("ko_KR"), QStringLiteral("ar_SA")};

    // What the switch from English to `locale` left in English on the page on show.
    QStringList leftInEnglish(const char *pageName, const QString &locale, const QSet<QString> &translated)
    {
        choose(QStringLiteral("en_US"));
        settle();
        const QHash<QQuickItem *, QString> before = visibleTexts();
        choose(locale);
        settle();
        const QHash<QQuickItem *, QString> after = visibleTexts();
        QStringList left;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QString &text = it.value();
            const bool fromCatalogue = translated.contains(text);
            // The same item still showing the same words of the English window: a text the
            // window writes without its catalogue, or content served in English only.
            const bool unchanged =
                before.value(it.key()) == text && isWordy(text) && !names.contains(text) && !kept.contains(text);
            if (fromCatalogue || unchanged)
                left << QStringLiteral("%1: \"%2\" (%3)")
                            .arg(QString::fromLatin1(pageName), text,
                                 fromCatalogue ? QStringLiteral("a source the catalogue translates")
                                               : QStringLiteral("unchanged by the switch"));
        }
        return left;
    }

    // The sign-in page's drawings carry their words as texts over them: each whole (not elided)
    // and inside its drawing, and the language box over the marketing column's side of a
    // mirrored window.
    QStringList signInArtworkProblems(const QString &locale)
    {
        QStringList problems;
        QQuickWindow *main = mainWindow();
        const auto sceneRect = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QList<QQuickItem *> items;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            items << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(main->contentItem());
        int words = 0;
        for (QQuickItem *text : items) {
            const QString name = text->objectName();
            if (name != QLatin1String("badgeSlogan") && name != QLatin1String("technologyLabel")
                && name != QLatin1String("usageFigure") && name != QLatin1String("usageCaption")
                && name != QLatin1String("featureChip"))
                continue;
            ++words;
            const QString where = QStringLiteral("Login %1: \"%2\"").arg(name, text->property("text").toString());
            if (text->property("truncated").toBool())
                problems << where + QStringLiteral(" is cut");
            // The drawing is the image the text lies over (the label's pill stands in between).
            QQuickItem *drawing = text->parentItem();
            while (drawing && !drawing->inherits("QQuickImage"))
                drawing = drawing->parentItem();
            const QRectF area = sceneRect(text);
            const qreal inkWidth = std::min(area.width(), text->property("contentWidth").toDouble());
            const int alignment = text->property("effectiveHorizontalAlignment").toInt();
            const qreal inkX = alignment == Qt::AlignRight     ? area.right() - inkWidth
                               : alignment == Qt::AlignHCenter ? area.center().x() - inkWidth / 2
                                                               : area.x();
            const QRectF inked(inkX, area.y(), inkWidth,
                               std::min(area.height(), text->property("contentHeight").toDouble()));
            if (!drawing || !sceneRect(drawing).adjusted(-0.5, -0.5, 0.5, 0.5).contains(inked))
                problems << where + QStringLiteral(" leaves its drawing");
        }
        if (words != 9)
            problems << QStringLiteral("Login: %1 words over the drawings, not 9").arg(words);
        auto *box = qobject_cast<QQuickItem *>(window.find("languageComboBox"));
        const bool boxAtRight = box && sceneRect(box).center().x() > main->width() / 2.0;
        if (boxAtRight != (locale == QLatin1String("ar_SA")))
            problems << QStringLiteral("Login: the language box stands on the wrong side");
        // A language of tall lines makes the marketing column give way: its badge stays under the
        // language box, its feature cards inside the window.
        auto *badge = qobject_cast<QQuickItem *>(window.find("badgeDrawing"));
        if (box && badge && sceneRect(badge).top() < sceneRect(box).bottom())
            problems << QStringLiteral("Login: the badge runs under the language box");
        auto *features = qobject_cast<QQuickItem *>(window.find("featureDrawing"));
        if (features && sceneRect(features).bottom() > main->height() - 10)
            problems << QStringLiteral("Login: the feature cards reach the window's bottom edge");
        return problems;
    }

    AppController *controller() { return window.singleton<AppController>("AppController"); }
    QQuickWindow *mainWindow() { return qobject_cast<QQuickWindow *>(window.find("main")); }

    QHash<QQuickItem *, QString> visibleTexts()
    {
        QList<QQuickItem *> items;
        QQuickWindow *main = mainWindow();
        collectTexts(main->contentItem(), QRectF(0, 0, main->width(), main->height()), items);
        QHash<QQuickItem *, QString> texts;
        for (QQuickItem *item : items)
            texts.insert(item, item->property("text").toString());
        return texts;
    }

    void choose(const QString &locale)
    {
        controller()->setProperty("applicationLanguage", locale);
        QTRY_COMPARE(controller()->applicationLanguage(), locale);
    }

    // The window has drawn a frame since: the new texts are laid out and shown.
    void settle()
    {
        QQuickWindow *main = mainWindow();
        QSignalSpy frames(main, &QQuickWindow::frameSwapped);
        main->update();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 10000);
    }

    // Every page of the side bar, and a game's page, each on show in turn, with what it shows.
    struct Page {
        const char *file;
        const char *name;
        QVariantMap data;
    };
    const QList<Page> pages{
        {"views/HomePage/HomePage", "HomePage", {}},
        {"views/ConnectionPage/ConnectionPage", "ConnectionPage", {}},
        {"views/GamePage/GamePage", "GamePage", {{"appId", 1}, {"gameName", "Demo Arena"}, {"category", "Shooter"}}},
        {"views/GamesLibrary/GamesLibrary", "GamesLibrary", {}},
        {"views/CommunityServers/CommunityServers", "CommunityServers", {}},
        {"views/ConnectionDiagnostics/Diagnostics", "Diagnostics", {}},
        {"views/PerformanceBoost/PerformanceBoost", "PerformanceBoost", {}},
        {"views/MultiInternet/MultiInternet", "MultiInternet", {}},
        {"views/TrafficShaper/TrafficShaper", "TrafficShaper", {}},
        {"views/GeneralSettings/GeneralSettings", "GeneralSettings", {}},
        {"views/Help/Help", "Help", {}},
    };

    // The texts `locale` cuts (elides or stops short) that the English window shows whole: the
    // words must fit the room the page gives them, by wrapping or the page's own sizes.
    QStringList cutTexts(const char *pageName, const QString &locale)
    {
        choose(QStringLiteral("en_US"));
        settle();
        QSet<QQuickItem *> cutInEnglish;
        const QHash<QQuickItem *, QString> english = visibleTexts();
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (it.key()->property("truncated").toBool())
                cutInEnglish.insert(it.key());
        }
        choose(locale);
        settle();
        QStringList cut;
        const QHash<QQuickItem *, QString> shown = visibleTexts();
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            // (A retranslated list makes its items anew: those are judged alone.)
            // Names (servers', games') are the services' own: eliding them is the cards' way.
            if (!cutInEnglish.contains(it.key()) && it.key()->property("truncated").toBool()
                && !names.contains(it.value()))
                cut << QStringLiteral("%1 %2: \"%3\" is cut")
                           .arg(QString::fromLatin1(pageName), it.key()->objectName(), it.value());
        }
        return cut;
    }

    // Where the mirrored window puts a text at its left-to-right place: a text whose letters lay
    // inside its parent in English and lie outside it in Arabic (an item placed by a bare x among
    // mirrored siblings), and a text of figures or times cut in Arabic that was whole in English.
    QStringList mirroringProblems(const char *pageName)
    {
        const auto sceneRect = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        // The letters' own rectangle: a wide text box that keeps its letters at one side.
        const auto ink = [&](const QQuickItem *text) {
            const QRectF area = sceneRect(text);
            const qreal width = std::min(area.width(), text->property("contentWidth").toDouble());
            const int alignment = text->property("effectiveHorizontalAlignment").toInt();
            const qreal x = alignment == Qt::AlignRight     ? area.right() - width
                            : alignment == Qt::AlignHCenter ? area.center().x() - width / 2
                                                            : area.x();
            return QRectF(x, area.y(), width, area.height());
        };
        // Across only: a face with tall lines (Arabic's) makes a text's box taller than its row
        // while its letters stay in place.
        const auto inside = [&](const QQuickItem *text) {
            const QQuickItem *parent = text->parentItem();
            if (!parent || parent->width() <= 0)
                return true;
            const QRectF area = sceneRect(parent), letters = ink(text);
            return letters.left() + 0.5 >= area.left() - 1 && letters.right() - 0.5 <= area.right() + 1;
        };
        static const QRegularExpression figures(QStringLiteral("^[\\d\\s:.,%/+-]*\\d[\\d\\s:.,%/+-]*$"));
        struct Seen {
            bool inside;
            bool truncated;
        };
        choose(QStringLiteral("en_US"));
        settle();
        QHash<QQuickItem *, Seen> english;
        const QHash<QQuickItem *, QString> shown = visibleTexts();
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            english.insert(it.key(), {inside(it.key()), it.key()->property("truncated").toBool()});
        choose(QStringLiteral("ar_SA"));
        settle();
        QStringList problems;
        const QHash<QQuickItem *, QString> arabic = visibleTexts();
        for (auto it = arabic.cbegin(); it != arabic.cend(); ++it) {
            if (!english.contains(it.key()))
                continue;
            const Seen before = english.value(it.key());
            const QString where =
                QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(pageName), it.key()->objectName(), it.value());
            if (before.inside && !inside(it.key()))
                problems << where + QStringLiteral(" leaves its parent in the mirrored window");
            if (!before.truncated && it.key()->property("truncated").toBool() && figures.match(it.value()).hasMatch())
                problems << where + QStringLiteral(" is cut in the mirrored window");
        }
        return problems;
    }

    bool show(const Page &page)
    {
        if (!window.navigate(QString::fromLatin1(page.file), QString::fromLatin1(page.name), page.data, true))
            return false;
        // The page slides in; what shows is read once it stands.
        QObject *loader = window.find("pagesLoader");
        return QTest::qWaitFor([&] { return loader && loader->property("x").toDouble() == 0.0; }, 10000)
               && QTest::qWaitFor([&] { return window.closeNotifications(); }, 15000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        english = readCatalogue(QStringLiteral("en_US"));
        QVERIFY(!english.isEmpty());
        window.start();
        if (QTest::currentTestFailed())
            return;
        // The analyzer's introduction was dismissed for good: its page shows bare.
        window.store->state.skip_diagnostics_onboarding.set_value(1);
        window.load();
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
    }

    void cleanupTestCase()
    {
        if (controller())
            choose(QStringLiteral("en_US"));
        window.stop();
    }

    void pagesShowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        for (const LanguageEntry &entry : languageList()) {
            if (entry.locale != QLatin1String("en_US"))
                QTest::newRow(qPrintable(entry.locale)) << entry.locale;
        }
    }
    void pagesShowTheLanguage()
    {
        QFETCH(QString, locale);
        const QHash<QString, QString> catalogue = readCatalogue(locale);
        QSet<QString> translated;
        kept.clear();
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            if (!it.value().isEmpty() && it.value() != it.key())
                translated.insert(it.key());
            else if (it.value() == it.key())
                kept.insert(it.key());
        }
        QVERIFY(!translated.isEmpty());

        QStringList left;
        for (const Page &page : pages) {
            choose(QStringLiteral("en_US"));
            QVERIFY2(show(page), page.name);
            left << leftInEnglish(page.name, locale, translated);
            // The picture shows the page as it opens in that language (its language box chose
            // its entry when it was made).
            if (!qEnvironmentVariableIsEmpty("QUORVAN_SHOTS")) {
                QVERIFY2(show(page), page.name);
                window.shot(qPrintable(QStringLiteral("language-%1-%2").arg(locale, QString::fromLatin1(page.name))));
            }
        }
        if (longLanguages.contains(locale)) {
            for (const Page &page : pages) {
                QVERIFY2(show(page), page.name);
                left << cutTexts(page.name, locale);
            }
        }
        if (locale == QLatin1String("ar_SA")) {
            for (const Page &page : pages) {
                QVERIFY2(show(page), page.name);
                left << mirroringProblems(page.name);
                if (!qEnvironmentVariableIsEmpty("QUORVAN_SHOTS"))
                    window.shot(qPrintable(QStringLiteral("mirrored-%1").arg(QString::fromLatin1(page.name))));
            }
        }
        // Arabic reads from right to left; every other language from left to right.
        QCOMPARE(window.find("main")->property("rightToLeft").toBool(), locale == QLatin1String("ar_SA"));
        if (signInLanguages.contains(locale)) {
            choose(QStringLiteral("en_US"));
            window.logout();
            QTRY_COMPARE_WITH_TIMEOUT(window.currentPage(), QString("Login"), 15000);
            // The relay's stop at the logout has lifted its busy cover: the page is the user's.
            QTRY_VERIFY_WITH_TIMEOUT(!window.find("blurComponent")->property("active").toBool(), 15000);
            left << leftInEnglish("Login", locale, translated);
            settle();
            left << signInArtworkProblems(locale);
            window.shot(qPrintable(QStringLiteral("language-%1-Login").arg(locale)));
            choose(QStringLiteral("en_US"));
            window.signInDemo();
            QVERIFY(!QTest::currentTestFailed());
            QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
        }
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // A page made while a language of another face was shown keeps its titles' weight once the
    // window speaks English again: its texts that name no face take the interface's new one.
    void titlesKeepTheirWeightAfterALanguageOfAnotherFace_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
        QTest::newRow("vi_VN") << QStringLiteral("vi_VN");
    }
    void titlesKeepTheirWeightAfterALanguageOfAnotherFace()
    {
        QFETCH(QString, locale);
        choose(locale);
        QVERIFY(show(pages.at(0)));
        QVERIFY(show(pages.at(9)));
        choose(QStringLiteral("en_US"));
        settle();
        QQuickItem *title = nullptr;
        const std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
            if (!title && item->isVisible() && item->property("text").toString() == QLatin1String("Usage settings"))
                title = item;
            for (QQuickItem *child : item->childItems())
                find(child);
        };
        find(mainWindow()->contentItem());
        QVERIFY(title);
        const QFont font = title->property("font").value<QFont>();
        QTextLayout layout(title->property("text").toString(), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        QCOMPARE(runs.first().rawFont().familyName(), QStringLiteral("Ubuntu"));
        QCOMPARE(runs.first().rawFont().styleName(), QStringLiteral("Bold"));
    }

    // The choice is the store's, so the next start shows it too.
    void theChoiceIsKept()
    {
        choose(QStringLiteral("de_DE"));
        QCOMPARE(window.store->user.language.value().toString(), QStringLiteral("de_DE"));
        choose(QStringLiteral("en_US"));
        QCOMPARE(window.store->user.language.value().toString(), QStringLiteral("en_US"));
    }
};

QUORVAN_APP_TEST(tst_languagesendtoend, TestLanguagesEndToEnd)
#include "tst_languagesendtoend.moc"
