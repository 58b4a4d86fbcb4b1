#pragma once

#include <QObject>

// One speed test run; QML reads its state and enumerations but never creates one.
class Speedtest final : public QObject {
    Q_OBJECT

public:
    explicit Speedtest(QObject *parent = nullptr);
};
