#pragma once

#include "rtt_samples.h"

#include <QObject>

// The handle of one series that the rest of the client (and QML) passes around; it forwards
// the series' signals. Diagnostic servers derive from it.
class RTT_SamplesGenerator : public QObject {
    Q_OBJECT

public:
    explicit RTT_SamplesGenerator(QObject *parent = nullptr, qint64 startDelaySeconds = 0, bool maxPerBucket = false);

    RTT_Samples samples;

Q_SIGNALS:
    void sampleAdded(RTT_Samples::time_point time, int value, bool is_overwrite);
    void samplesCleared();
};
