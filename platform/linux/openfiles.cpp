/*
 * Raises the process's soft limit on open descriptors to its hard limit and puts limits and
 * shortages into words. raiseOpenFilesLimit returns the figures from before and after, and
 * describeOpenFilesLimit turns them into one line, reading a `now` of 0 as a limit that could not
 * be read.
 */
#include "platform/openfiles.h"

#include <sys/resource.h>

#include <cerrno>

namespace platform {

namespace {

std::uint64_t figure(rlim_t value)
{
    return value == RLIM_INFINITY ? UINT64_MAX : std::uint64_t(value);
}

std::string number(std::uint64_t value)
{
    return value == UINT64_MAX ? std::string("unlimited") : std::to_string(value);
}

} // namespace

OpenFilesLimit raiseOpenFilesLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return {};
    OpenFilesLimit result{figure(limit.rlim_cur), figure(limit.rlim_cur), figure(limit.rlim_max)};
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        // Without privileges a process may lift its soft limit no further than the hard one. If
        // the call fails, `now` keeps the old figure.
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            result.now = figure(raised.rlim_cur);
    }
    return result;
}

std::string describeOpenFilesLimit(const OpenFilesLimit &limit, unsigned perConnection)
{
    if (limit.now == 0)
        return "Open files: the limit cannot be read";
    std::string text = "Open files: up to " + number(limit.now);
    if (limit.was != limit.now)
        text += " (raised from " + number(limit.was) + ")";
    else
        text += " (the most this session allows)";
    // With 1024 files and 4 per connection this tells of about 256 connections.
    if (limit.now != UINT64_MAX && perConnection > 0)
        text += ", about " + std::to_string(limit.now / perConnection) + " connections at once";
    return text;
}

std::string descriptorShortage(int error)
{
    if (error == EMFILE) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            return "the limit of " + std::to_string(limit.rlim_cur) + " open files is reached";
        return "the limit of open files is reached";
    }
    if (error == ENFILE)
        return "the machine's limit of open files is reached";
    // Empty for an error that is no descriptor shortage.
    return {};
}

} // namespace platform
