#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton that lists running processes for the priority tweaks.
class ProcessPicker final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProcessPicker(QObject *parent = nullptr);
};
