#pragma once

#include <QHash>
#include <QLocale>
#include <QString>

#include <vector>

struct LanguageEntry {
    QLocale::Language language;
    QString locale; // names the translation catalogue and is what the setting "language" stores
    QString code;   // what the web services and the engine receive
    // The interface's face in this language, the one that has its letters; the QML Theme's
    // fontFamily names the same.
    QString fontFamily = QStringLiteral("Ubuntu");
};

// The ten interface languages, keyed by locale name.
const QHash<QString, LanguageEntry> &languageTable();
// The same entries in the table's order.
const std::vector<LanguageEntry> &languageList();

// The entry of that locale; the default entry for an empty or unknown text.
const LanguageEntry &languageByLocale(const QString &locale);
// The entry for a user who never chose: the system locale's language, else "en_US".
// Worked out once and remembered.
const LanguageEntry &defaultLanguage();
// The same choice for a given locale. A Chinese locale written in the traditional script, or
// from Taiwan, Hong Kong or Macau, gets "zh_TW"; any other Chinese locale "zh_CN".
const LanguageEntry &defaultLanguageFor(const QLocale &system);
