#pragma once

#include "core/log.h"

#include <atomic>
#include <string>
#include <vector>

// Turns selected log lines into coloured HTML lines for the in-window console, so banner and
// remote-configuration behaviour can be watched while the client runs. The lines leave through
// QuorvanApp::newLogLine; receivers on the GUI thread get them queued.
// No lock: the filters are fixed before the first line and each write builds its own line.
class QmlConsoleLog final : public Log::Writer {
public:
    // Only before the first line; afterwards throws std::logic_error. A line passes when it
    // contains any filter (an empty filter passes everything); no filters pass every line.
    void add_filter(const std::string &filter);

    void write(int level, const std::string &text) override;

private:
    std::atomic<bool> started{false};
    std::vector<std::string> filters;
};
