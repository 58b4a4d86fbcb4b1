#include "filewait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

bool waitForFileText(const QString &path, const QString &text, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (readFileText(path).contains(text))
            return true;
        QThread::msleep(20);
    }
    return false;
}

QString readFileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
