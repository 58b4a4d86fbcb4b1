#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton behind the traffic shaper screen.
class TrafficShaperController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TrafficShaperController(QObject *parent = nullptr);
};
