#pragma once

#include "../commandrunner.h"

namespace platform {

// Runs real child processes. The child gets a process group of its own, so that a time-out
// ends whatever it started as well.
class ProcessCommandRunner final : public CommandRunner {
public:
    CommandResult run(const std::string &program, const std::vector<std::string> &arguments,
                      std::chrono::milliseconds timeout) override;
    CommandResult runUntil(const std::string &program, const std::vector<std::string> &arguments,
                           std::chrono::milliseconds timeout, std::stop_token stop) override;
};

} // namespace platform
