#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton behind the page of one game: routes, regions, servers and their pings.
class GamePageController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GamePageController(QObject *parent = nullptr);
};
