#include "filewait.h"

#include <QFile>
#include <QTest>

bool waitForFileText(const QString &path, const QString &text, int ms)
{
    // Events go on meanwhile: a child's output is read, so that its pipes never fill.
    return QTest::qWaitFor([&] { return readFileText(path).contains(text); }, ms);
}

QString readFileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
