#include "connection.h"

#include <algorithm>

void Connection::add_ping_sample(int rttMs)
{
    std::lock_guard lock(mutex);
    minPing = pingCount ? std::min(minPing, rttMs) : rttMs;
    maxPing = pingCount ? std::max(maxPing, rttMs) : rttMs;
    pingSum += rttMs;
    ++pingCount;
}

bool Connection::get_ping_stats(int &minRtt, int &maxRtt, int &avgRtt) const
{
    std::lock_guard lock(mutex);
    if (!pingCount)
        return false;
    minRtt = minPing;
    maxRtt = maxPing;
    avgRtt = static_cast<int>(pingSum / pingCount);
    return true;
}
