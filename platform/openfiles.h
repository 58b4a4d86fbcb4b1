#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The process's limit of open descriptors (files, sockets, pipes): the soft limit it started
// with, the soft limit it has now, and the hard limit above which it cannot go.
struct OpenFilesLimit {
    std::uint64_t was = 0;
    std::uint64_t now = 0;
    std::uint64_t most = 0;
};

// A session's programs start with its soft limit, 1,024 on an ordinary desktop, far below what
// a relay of many connections needs: the soft limit is raised as far as the hard limit allows.
OpenFilesLimit raiseOpenFilesLimit();

// The limit as the start-up's log line tells it, with what it allows: `perConnection`
// descriptors for each connection carried at once.
std::string describeOpenFilesLimit(const OpenFilesLimit &limit, unsigned perConnection);

// The shortage an error number tells, for a log line or a refusal: "the limit of 1024 open
// files is reached" for EMFILE, the machine's own for ENFILE; empty for any other.
std::string descriptorShortage(int error);

} // namespace platform
