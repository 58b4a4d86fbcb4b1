#pragma once

// Puts every process-wide setting of the relay engine back as a fresh process has it: its test
// controls (journal, faults, scenarios, time-outs, delays, the built-in web-service addresses
// and trust), the ping-protocol choices of the user and of the web service's rule, and the
// web-service callbacks that an engine host installs at each start. The bridge-socket callbacks
// stay: the application object installs them once per process. Call it before a test's engine
// starts and after it has ended: the engine must not be initialised.
void resetEngineGlobals();
