/*
 * Fills chart series from round-trip sample generators and keeps the axes in step with them.
 * addSeries makes an entry and ties the generator's signals to the entry's index; a new sample
 * moves the time window if the chart stands at its live end, and updateSeries then rebuilds that
 * entry's points from the generator's samples. entries_ only grows until removeAllSeries empties
 * it, which keeps the captured indices pointing at their entries. newestTime_ and newestSeries_
 * hold the latest sample over all entries and decide whether the window follows.
 */
#include "rttchartcontroller.h"

#include "core/log.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <boost/format.hpp>

#include <cmath>
#include <exception>

namespace {

qint64 toMsecs(RTT_Samples::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

} // namespace

RttChartController::RttChartController(QObject *parent) : QObject(parent), connectionContext_(new QObject(this)) {}

RttChartController::~RttChartController() = default;

// An area series draws through its upper line, so its points go there. Null means that the type
// cannot take points, or that an area has no upper line.
QXYSeries *RttChartController::pointTarget(QAbstractSeries *series)
{
    if (auto *line = qobject_cast<QLineSeries *>(series))
        return line;
    if (auto *scatter = qobject_cast<QScatterSeries *>(series))
        return scatter;
    if (auto *area = qobject_cast<QAreaSeries *>(series))
        return area->upperSeries();
    return nullptr;
}

void RttChartController::addSeries(QAbstractSeries *series, RTT_SamplesGenerator *generator)
{
    if (!series) {
        log_error("Invalid series");
        return;
    }
    QXYSeries *target = pointTarget(series);
    if (!target) {
        log_error("Unsupported series type: only line/area supported");
        return;
    }
    target->clear();
    if (!generator) {
        log_error("Invalid generator");
        return;
    }
    log_debug_fmt(boost::format("Add series: %1%") % series->name().toStdString());

    entries_.push_back({series, generator, 0, 0});
    const int index = static_cast<int>(entries_.size()) - 1;
    // Queued, so the redraw runs from the event loop and not inside the generator's own signal.
    // connectionContext_ is the receiver so that deleting it ends these connections together.
    connect(
        generator, &RTT_SamplesGenerator::samplesCleared, connectionContext_,
        [this, index] { onSamplesCleared(index); }, Qt::QueuedConnection);
    connect(
        generator, &RTT_SamplesGenerator::sampleAdded, connectionContext_,
        [this, index](RTT_Samples::time_point time, int, bool) { onSampleAdded(index, time); }, Qt::QueuedConnection);
    connect(series, &QAbstractSeries::visibleChanged, this, &RttChartController::updateYAxisMax);
    // A series or generator outlives the entries it was added to: once they are gone, its end must not
    // clear the entry that now stands at its old position.
    const quint64 generation = generation_;
    connect(generator, &QObject::destroyed, this, [this, index, generation] {
        if (generation == generation_ && index < static_cast<int>(entries_.size()))
            entries_[index].generator.clear();
    });
    connect(series, &QObject::destroyed, this, [this, index, generation] {
        if (generation == generation_ && index < static_cast<int>(entries_.size()))
            entries_[index].series.clear();
    });

    // The window must be set before updateSeries, which picks samples by its edges.
    recalculateMostRecentSeries();
    setWindowEnd(liveEnd());
    following_ = true;
    updateSeries(index, true);
}

void RttChartController::updateSeries(int index, bool refreshY)
{
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    SeriesEntry &entry = entries_[index];
    if (!entry.series || !entry.generator)
        return;
    QXYSeries *target = pointTarget(entry.series);
    if (!target)
        return;

    // Ten seconds extra on the left let the line enter from outside the window. The extra
    // millisecond on the right admits the newest sample: one at 1000.4 ms sets the window end to
    // 1000, and only the limit of 1001 lets it in.
    const qint64 lower = xAxisMin_.toMSecsSinceEpoch() - 10000;
    const qint64 upper = xAxisMax_.toMSecsSinceEpoch() + 1;
    // Compared in the samples' own ticks, so a sample a fraction of a millisecond past the edge
    // stays out.
    const auto lowerTime = RTT_Samples::time_point(std::chrono::milliseconds(lower));
    const auto upperTime = RTT_Samples::time_point(std::chrono::milliseconds(upper));
    // width is the window in seconds. At 10 minutes it is 600 and step is 1.5, so the test below
    // keeps a sample at 3000 ms and leaves out one at 3001 ms. At 6 minutes it is 360, within the
    // budget, and no sample is thinned out.
    const double width = visibleDatapoints_ * 60;
    const double step = width / pointBudget_;
    double newestShown = 0;
    int highest = 0;
    QList<QPointF> points;
    entry.generator->samples.visit_oldest_first([&](const RTT_Sample &sample) {
        if (sample.time > upperTime)
            return false;
        if (sample.time < lowerTime)
            return true;
        const qint64 m = toMsecs(sample.time);
        // Noted before thinning, so isShowingNewest still recognises a newest sample that was not
        // drawn.
        newestShown = static_cast<double>(m);
        if (width > pointBudget_ && std::ceil(std::fmod(static_cast<double>(m), step)) != 0)
            return true;
        highest = std::max<int>(highest, sample.value);
        points.append(QPointF(static_cast<double>(m), sample.value));
        return true;
    });
    entry.newestShownTime = newestShown;
    entry.highestValue = highest;
    if (refreshY)
        updateYAxisMax();
    target->replace(points);
}

void RttChartController::updateAllSeries()
{
    // The entries leave the y axis alone here, so it changes at most once, after the last entry's
    // highest value is known.
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        updateSeries(i, false);
    updateYAxisMax();
}

// Hidden series do not stretch the axis; their visibleChanged signal brings the chart back here.
void RttChartController::updateYAxisMax()
{
    double y = 0;
    for (const SeriesEntry &entry : entries_) {
        if (entry.series && entry.series->isVisible())
            y = std::max<double>(y, entry.highestValue);
    }
    if (y != yMaximum_) {
        yMaximum_ = y;
        Q_EMIT yAxisMaxChanged(y);
    }
}

// visibleDatapoints_ counts minutes: 1.0 puts the left edge 60 seconds before the end. No points
// are redrawn here; that is left to the callers.
void RttChartController::setWindowEnd(qint64 msec)
{
    setXAxisMax(QDateTime::fromMSecsSinceEpoch(msec), false);
    setXAxisMin(xAxisMax_.addSecs(static_cast<qint64>(visibleDatapoints_ * -60)), false);
}

// The newest sample's time; the present while there is none, so that an empty chart reads the
// time of day rather than the minute before 1970.
qint64 RttChartController::liveEnd() const
{
    return newestTime_ > 0 ? static_cast<qint64>(newestTime_) : QDateTime::currentMSecsSinceEpoch();
}

void RttChartController::recalculateMostRecentSeries()
{
    newestTime_ = 0;
    newestSeries_ = 0;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        if (!entries_[i].generator)
            continue;
        // Returning false ends the visit after the first sample, the newest of that generator.
        entries_[i].generator->samples.visit_newest_first([&](const RTT_Sample &sample) {
            const double m = static_cast<double>(toMsecs(sample.time));
            if (m > newestTime_) {
                newestTime_ = m;
                newestSeries_ = i;
            }
            return false;
        });
    }
}

// True also when the chart has been scrolled back to the newest sample, which lets following
// resume. Comparing doubles for equality works because both come from the same whole milliseconds.
bool RttChartController::isShowingNewest() const
{
    if (following_)
        return true;
    return newestSeries_ >= 0 && newestSeries_ < static_cast<int>(entries_.size())
           && entries_[newestSeries_].newestShownTime == newestTime_;
}

void RttChartController::onSampleAdded(int index, RTT_Samples::time_point time)
{
    // An exception must not leave a slot into Qt's event loop, so it ends in the log.
    try {
        const double m = static_cast<double>(toMsecs(time));
        if (m >= newestTime_) {
            // Asked before newestTime_ moves on: afterwards the new sample, not yet drawn, would
            // turn a yes into a no.
            const bool showing = isShowingNewest();
            newestTime_ = m;
            newestSeries_ = index;
            if (xAxisMin_.isNull() || (autoscroll_ && showing)) {
                if (index < static_cast<int>(entries_.size()) && entries_[index].series
                    && entries_[index].series->isVisible())
                    setWindowEnd(static_cast<qint64>(m));
                following_ = true;
            }
        }
        updateSeries(index, true);
    } catch (const std::exception &e) {
        log_error(std::string("[RttChart] Cannot draw a sample: ") + e.what());
    }
}

void RttChartController::onSamplesCleared(int index)
{
    try {
        if (index < 0 || index >= static_cast<int>(entries_.size()))
            return;
        QXYSeries *target = entries_[index].series ? pointTarget(entries_[index].series) : nullptr;
        if (!target)
            return;
        target->clear();
        updateSeries(index, true);
        recalculateMostRecentSeries();
    } catch (const std::exception &e) {
        log_error(std::string("[RttChart] Cannot clear a series: ") + e.what());
    }
}

void RttChartController::scrollRight(qlonglong msec)
{
    // Scrolling stops at the newest sample: with the window ending at 10000, the newest at 12000
    // and msec 5000, the chart moves 2000. Negative values scroll back.
    if (newestTime_ > 0) {
        const auto limit = static_cast<qlonglong>(newestTime_ - static_cast<double>(xAxisMax_.toMSecsSinceEpoch()));
        msec = std::min(msec, limit);
    }
    xAxisMax_ = xAxisMax_.addMSecs(msec);
    Q_EMIT xAxisMaxChanged(xAxisMax_);
    xAxisMin_ = xAxisMin_.addMSecs(msec);
    Q_EMIT xAxisMinChanged(xAxisMin_);
    following_ = false;
    updateAllSeries();
}

void RttChartController::removeAllSeries()
{
    // Deleting the old context ends the sample connections of the removed entries. The destroyed
    // connections stay, and generation_ tells their calls apart.
    connectionContext_->deleteLater();
    connectionContext_ = new QObject(this);
    entries_.clear();
    ++generation_;
    visibleDatapoints_ = 1.0;
    recalculateMostRecentSeries();
    updateYAxisMax();
}

void RttChartController::setXAxisMin(const x_axis_type &value, bool refill)
{
    xAxisMin_ = value;
    Q_EMIT xAxisMinChanged(QDateTime(xAxisMin_));
    if (refill)
        updateAllSeries();
}

void RttChartController::setXAxisMax(const x_axis_type &value, bool refill)
{
    xAxisMax_ = value;
    Q_EMIT xAxisMaxChanged(QDateTime(xAxisMax_));
    if (refill)
        updateAllSeries();
}

void RttChartController::setAutoscroll(bool value)
{
    if (value == autoscroll_)
        return;
    autoscroll_ = value;
    Q_EMIT autoscrollChanged(value);
}

void RttChartController::setVisibleDatapoints(double value)
{
    visibleDatapoints_ = value;
    setWindowEnd(liveEnd());
    Q_EMIT visibleDatapointsChanged(value);
    updateAllSeries();
}
