#pragma once

#include <QByteArray>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>

namespace platform {

// What the icon lookup takes from a desktop entry (any package or the user may have written
// it): the program its Exec= line starts, without quotes, and its Icon= name, both from the
// "[Desktop Entry]" group. Nothing when either is missing.
struct DesktopEntry {
    QString program;
    QString icon;
};

inline std::optional<DesktopEntry> parseDesktopEntry(const QByteArray &text)
{
    bool inMainGroup = false;
    QString exec, icon;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
        else if (line.startsWith(QLatin1String("Icon=")))
            icon = line.mid(5).trimmed();
    }
    if (exec.isEmpty() || icon.isEmpty())
        return std::nullopt;
    QString program = exec.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    program.remove(QLatin1Char('"'));
    if (program.isEmpty())
        return std::nullopt;
    return DesktopEntry{program, icon};
}

} // namespace platform
