#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton with the system monitor's figures for the views and the overlay.
class SysMonController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SysMonController(QObject *parent = nullptr);
};
