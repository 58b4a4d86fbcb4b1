#include "languagetable.h"

const std::vector<LanguageEntry> &languageList()
{
    static const std::vector<LanguageEntry> list = {
        {QLocale::English, QStringLiteral("en_US"), QStringLiteral("en")},
        {QLocale::Portuguese, QStringLiteral("pt_BR"), QStringLiteral("pt")},
        {QLocale::Spanish, QStringLiteral("es_ES"), QStringLiteral("es")},
        {QLocale::Korean, QStringLiteral("ko_KR"), QStringLiteral("ko"), QStringLiteral("Noto Sans CJK KR")},
        {QLocale::Vietnamese, QStringLiteral("vi_VN"), QStringLiteral("vi"), QStringLiteral("Noto Sans")},
        {QLocale::Russian, QStringLiteral("ru_RU"), QStringLiteral("ru")},
        {QLocale::Chinese, QStringLiteral("zh_CN"), QStringLiteral("zh_Hans"), QStringLiteral("Noto Sans CJK SC")},
        {QLocale::Chinese, QStringLiteral("zh_TW"), QStringLiteral("zh_Hant"), QStringLiteral("Noto Sans CJK TC")},
        {QLocale::German, QStringLiteral("de_DE"), QStringLiteral("de")},
        {QLocale::Arabic, QStringLiteral("ar_SA"), QStringLiteral("ar"), QStringLiteral("Noto Sans Arabic")},
    };
    return list;
}

const QHash<QString, LanguageEntry> &languageTable()
{
    static const QHash<QString, LanguageEntry> table = [] {
        QHash<QString, LanguageEntry> t;
        for (const auto &entry : languageList())
            t.insert(entry.locale, entry);
        return t;
    }();
    return table;
}

const LanguageEntry &languageByLocale(const QString &locale)
{
    const auto &table = languageTable();
    const auto it = table.constFind(locale);
    return it == table.constEnd() ? defaultLanguage() : *it;
}

const LanguageEntry &defaultLanguageFor(const QLocale &system)
{
    const auto &table = languageTable();
    if (system.language() == QLocale::Chinese) {
        const auto territory = system.territory();
        const bool traditional = system.script() == QLocale::TraditionalChineseScript || territory == QLocale::Taiwan
                                 || territory == QLocale::HongKong || territory == QLocale::Macao;
        return *table.constFind(traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
    }
    for (const auto &entry : languageList()) {
        if (entry.language == system.language())
            return *table.constFind(entry.locale);
    }
    return *table.constFind(QStringLiteral("en_US"));
}

const LanguageEntry &defaultLanguage()
{
    static const LanguageEntry &entry = defaultLanguageFor(QLocale::system());
    return entry;
}
