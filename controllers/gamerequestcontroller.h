#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton behind the page where users ask for a game to be supported.
class GameRequestController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GameRequestController(QObject *parent = nullptr);
};
