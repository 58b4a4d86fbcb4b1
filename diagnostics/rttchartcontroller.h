/*
 * Holds the state of one scrolling time chart and exposes its axes to QML as properties. Writes
 * from QML go through the private writers, which fix whether points are redrawn: a new left edge
 * refills them and a new right edge does not, so the right edge goes first when both change.
 * Series and generators are watched through weak pointers and not owned.
 */
#pragma once

#include "core/rtt_samplesgenerator.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractSeries;
class QXYSeries;

// Feeds one round-trip-time chart of the diagnostics and connections views; QML creates one per chart.
// Not final: QML creates it through a subclass of its own.
class RttChartController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime xAxisMin READ xAxisMin WRITE writeXAxisMin NOTIFY xAxisMinChanged)
    Q_PROPERTY(QDateTime xAxisMax READ xAxisMax WRITE writeXAxisMax NOTIFY xAxisMaxChanged)
    Q_PROPERTY(double yAxisMin READ yAxisMin NOTIFY yAxisMinChanged)
    Q_PROPERTY(double yAxisMax READ yAxisMax NOTIFY yAxisMaxChanged)
    Q_PROPERTY(bool autoscroll READ autoscroll WRITE setAutoscroll NOTIFY autoscrollChanged)
    Q_PROPERTY(
        double visibleDatapoints READ visibleDatapoints WRITE setVisibleDatapoints NOTIFY visibleDatapointsChanged)

public:
    using x_axis_type = QDateTime;

    // Each pointer turns null when its object dies, while the entry stays, so the indices of later
    // entries do not shift. The two figures describe the last fill by updateSeries.
    struct SeriesEntry {
        QPointer<QAbstractSeries> series;
        QPointer<RTT_SamplesGenerator> generator;
        double newestShownTime = 0;
        int highestValue = 0;
    };

    explicit RttChartController(QObject *parent = nullptr);
    ~RttChartController() override;

    x_axis_type xAxisMin() const { return xAxisMin_; }
    x_axis_type xAxisMax() const { return xAxisMax_; }
    double yAxisMin() const { return 0; }
    // One above the highest value, so an empty chart still spans 0 to 1 and the highest point
    // stays off the top edge.
    double yAxisMax() const { return yMaximum_ + 1; }
    bool autoscroll() const { return autoscroll_; }
    void setAutoscroll(bool value);
    double visibleDatapoints() const { return visibleDatapoints_; }
    void setVisibleDatapoints(double value);
    void setXAxisMin(const x_axis_type &value, bool refill = true);
    void setXAxisMax(const x_axis_type &value, bool refill = false);

    Q_INVOKABLE void addSeries(QAbstractSeries *series, RTT_SamplesGenerator *generator);
    Q_INVOKABLE void removeAllSeries();
    Q_INVOKABLE void scrollRight(qlonglong msec);

Q_SIGNALS:
    void xAxisMinChanged(QDateTime value);
    void xAxisMaxChanged(QDateTime value);
    void yAxisMinChanged(double value);
    void yAxisMaxChanged(double value);
    void autoscrollChanged(bool value);
    void visibleDatapointsChanged(double value);

private:
    void writeXAxisMin(const x_axis_type &value) { setXAxisMin(value, true); }
    void writeXAxisMax(const x_axis_type &value) { setXAxisMax(value, false); }
    void updateSeries(int index, bool refreshY);
    void recalculateMostRecentSeries();
    void updateAllSeries();
    void updateYAxisMax();
    void setWindowEnd(qint64 msec);
    qint64 liveEnd() const;
    bool isShowingNewest() const;
    void onSampleAdded(int index, RTT_Samples::time_point time);
    void onSamplesCleared(int index);
    static QXYSeries *pointTarget(QAbstractSeries *series);

    std::vector<SeriesEntry> entries_;
    x_axis_type xAxisMin_;
    x_axis_type xAxisMax_;
    double yMaximum_ = 0;
    bool autoscroll_ = true;
    // Set while the window end is tied to the newest sample and cleared by scrollRight;
    // autoscroll_ is the setting, this the present position.
    bool following_ = false;
    QObject *connectionContext_;
    // Counts removeAllSeries, so that an end of what the removed entries held stays with them.
    quint64 generation_ = 0;
    // Milliseconds since the epoch; 0 stands for no sample yet.
    double newestTime_ = 0;
    int newestSeries_ = 0;
    double visibleDatapoints_ = 1.0;
    double pointBudget_ = 400;
};
