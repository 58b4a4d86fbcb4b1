#pragma once

class QDir;

// The client's start-up sequence, its event loop and its teardown. Returns the exit code.
int runClient(int argc, char **argv);

// Qt 6 scales for the screen's density by itself; the stored "enable_high_dpi" still chooses the
// rounding of the scale factor (down, when on), which Qt takes only before the application
// object exists. Reads the store in `dataDirectory` when there is one; a store that cannot be
// read changes nothing (the start-up reports it when it opens the store for good).
void applyStoredHighDpiSetting(const QDir &dataDirectory);
