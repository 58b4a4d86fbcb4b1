#pragma once

#include "core/log.h"

#include <QStringList>

#include <chrono>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Records every line of the process-wide log. The first capture creates the log hub and adds
// one recording writer for the rest of the test process; each LogCapture sees the lines
// written while it lives.
class LogCapture {
public:
    struct Line {
        int level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();

    std::vector<Line> lines() const;
    QStringList texts() const;
    bool contains(const std::string &text, int level = -1) const;
    // Blocks the calling thread, running no event loop, until a line holding text is written
    // (by any thread) or the time runs out; true when it was.
    bool waitFor(const std::string &text, std::chrono::milliseconds timeout) const;
    void clear();
};
