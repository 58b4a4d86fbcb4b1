#include "rttspikedetector.h"

#include <cmath>

namespace {
constexpr std::size_t window = 10;
constexpr std::size_t minimumSamples = 3;
constexpr double deviations = 3.0;
constexpr double marginMs = 3.0;
} // namespace

bool RttSpikeDetector::is_spike(int rttMs)
{
    // The first measurement of a connection includes its set-up and says nothing.
    if (!started) {
        started = true;
        return false;
    }
    bool spike = false;
    if (samples.size() >= minimumSamples) {
        long long sum = 0;
        for (int s : samples)
            sum += s;
        const double mean = static_cast<double>(sum) / static_cast<double>(samples.size());

        // Running population variance, accumulated oldest to newest.
        double variance = 0.0;
        double runningSum = 0.0;
        std::size_t k = 0;
        for (int s : samples) {
            ++k;
            runningSum += s;
            if (k >= 2) {
                const double m = runningSum / static_cast<double>(k);
                const double kd = static_cast<double>(k);
                variance = variance * (kd - 1.0) / kd + (s - m) * (s - m) / (kd - 1.0);
            }
        }
        spike = static_cast<double>(rttMs) > mean + deviations * std::sqrt(variance) + marginMs;
    }
    if (samples.capacity() == 0)
        samples.set_capacity(window);
    samples.push_back(rttMs);
    return spike;
}
