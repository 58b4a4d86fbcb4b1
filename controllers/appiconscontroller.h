#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton that fills game icons into image items once the icon cache has them.
class AppIconsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AppIconsController(QObject *parent = nullptr);
};
