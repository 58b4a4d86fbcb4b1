#pragma once

#include <QObject>

// Feeds one round-trip-time chart of the diagnostics and connections views; QML creates one per chart.
// Not final: QML creates it through a subclass of its own.
class RttChartController : public QObject {
    Q_OBJECT

public:
    explicit RttChartController(QObject *parent = nullptr);
};
