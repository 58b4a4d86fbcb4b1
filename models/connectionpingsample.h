#pragma once

#include "apps/app.h"

class Connection;

// The ping figures of a relayed connection as one sample: minimum, maximum and mean of its
// pings, its mean jitter and its latest ping; each 0 while the connection has none.
PingSample connectionPingSample(const Connection &connection);
