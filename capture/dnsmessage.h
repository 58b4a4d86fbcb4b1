#pragma once

// The DNS message reader lives in core/, beside the DNS pinger's use of it; the relay's DNS
// redirector still names it by this path.
#include "core/dnsmessage.h"
