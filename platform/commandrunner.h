#pragma once

#include "provider.h"

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

namespace platform {

struct CommandResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    std::string output; // standard output and error, merged
};

// Runs a child command and waits for it. The child's standard input is closed, so a question
// it asks reads end-of-file instead of waiting for an answer; a child still running at the
// time-out is killed.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    virtual CommandResult run(const std::string &program, const std::vector<std::string> &arguments,
                              std::chrono::milliseconds timeout) = 0;
    // The same, and a child still running when stop is requested is killed at once (as at the
    // time-out, but not counted as one). A backing that cannot end its child early waits for it.
    virtual CommandResult runUntil(const std::string &program, const std::vector<std::string> &arguments,
                                   std::chrono::milliseconds timeout, std::stop_token stop)
    {
        return run(program, arguments, timeout);
    }
};

template <>
struct DefaultBacking<CommandRunner> {
    static std::shared_ptr<CommandRunner> create();
};

// Splits a command line at blanks into the program and its arguments (no quoting: the
// client's own commands never need it). Empty when the line holds no word.
inline std::vector<std::string> splitCommandLine(const std::string &commandLine)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : commandLine + ' ') {
        if (c == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

} // namespace platform
