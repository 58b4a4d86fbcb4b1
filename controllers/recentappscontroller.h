#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton with the games the user optimised last.
class RecentAppsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RecentAppsController(QObject *parent = nullptr);
};
