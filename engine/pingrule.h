#pragma once

#include "core/initialdata.h"

// The web service's rule for route pings: which protocols, how fast and with how many threads.
// Every field may be absent. The sign-in delivers it as part of its data, so it is that record.
using PingRule = InitialPingRule;
