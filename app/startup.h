#pragma once

// The client's start-up sequence, its event loop and its teardown. Returns the exit code.
int runClient(int argc, char **argv);
