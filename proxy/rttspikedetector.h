#pragma once

#include <boost/circular_buffer.hpp>

// Tells whether one round-trip time of a relayed connection is abnormally high against the
// ten before it. Used on the engine thread only.
class RttSpikeDetector {
public:
    bool is_spike(int rttMs);

private:
    bool started = false;
    boost::circular_buffer<int> samples;
};
