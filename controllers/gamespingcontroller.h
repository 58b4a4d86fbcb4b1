#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton that measures the games' servers for the games library.
class GamesPingController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GamesPingController(QObject *parent = nullptr);
};
