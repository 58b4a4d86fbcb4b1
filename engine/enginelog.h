#pragma once

// Forwards the relay engine's log lines into the hub, prefixed "[libquorvan] ".
void installEngineLogForwarders();
