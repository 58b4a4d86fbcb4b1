#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton behind the RAM cleaner.
class RamOptimizer final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RamOptimizer(QObject *parent = nullptr);
};
