#include "core/languagetable.h"
#include "tests/support/testgroup.h"

#include <QLocale>
#include <QTest>

class TestLanguageTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHasTenLanguagesInOrder()
    {
        QStringList locales;
        for (const auto &entry : languageList())
            locales << entry.locale;
        QCOMPARE(locales, (QStringList{"en_US", "pt_BR", "es_ES", "ko_KR", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "de_DE",
                                       "ar_SA"}));
        QCOMPARE(languageTable().size(), 10);
    }

    void byLocale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        // clang-format off
        QTest::newRow("portuguese") << "pt_BR" << "pt";
        QTest::newRow("simplified chinese") << "zh_CN" << "zh_Hans";
        QTest::newRow("traditional chinese") << "zh_TW" << "zh_Hant";
        QTest::newRow("arabic") << "ar_SA" << "ar";
        QTest::newRow("a code is no locale") << "pt" << defaultLanguage().code;
        QTest::newRow("unknown locale") << "fr_FR" << defaultLanguage().code;
        QTest::newRow("empty") << "" << defaultLanguage().code;
        QTest::newRow("case matters") << "PT_br" << defaultLanguage().code;
        // clang-format on
    }
    void byLocale()
    {
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QCOMPARE(languageByLocale(stored).code, code);
    }

    void defaultForSystem_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        // clang-format off
        QTest::newRow("german") << "de_AT" << "de_DE";
        QTest::newRow("french falls back") << "fr_FR" << "en_US";
        QTest::newRow("brazil") << "pt_PT" << "pt_BR";
        QTest::newRow("mainland chinese") << "zh_CN" << "zh_CN";
        QTest::newRow("taiwan") << "zh_TW" << "zh_TW";
        QTest::newRow("hong kong") << "zh_HK" << "zh_TW";
        QTest::newRow("traditional script") << "zh_Hant_SG" << "zh_TW";
        QTest::newRow("korean") << "ko_KR" << "ko_KR";
        QTest::newRow("arabic of egypt") << "ar_EG" << "ar_SA";
        QTest::newRow("spanish of mexico") << "es_MX" << "es_ES";
        QTest::newRow("russian") << "ru_RU" << "ru_RU";
        QTest::newRow("vietnamese") << "vi_VN" << "vi_VN";
        QTest::newRow("british english") << "en_GB" << "en_US";
        // clang-format on
    }
    void defaultForSystem()
    {
        QFETCH(QString, system);
        QFETCH(QString, locale);
        QCOMPARE(defaultLanguageFor(QLocale(system)).locale, locale);
    }
};

QUORVAN_TEST_GUILESS(tst_languagetable, TestLanguageTable)
#include "tst_languagetable.moc"
