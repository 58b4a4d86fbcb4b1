#pragma once

#include <QObject>

// One MTR run (a traceroute that keeps pinging every hop); handed to QML by the controllers.
class Mtr final : public QObject {
    Q_OBJECT

public:
    explicit Mtr(QObject *parent = nullptr);
};
