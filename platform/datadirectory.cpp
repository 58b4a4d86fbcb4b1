#include "datadirectory.h"

#include <mutex>

namespace platform {

namespace {
std::mutex g_mutex;
std::optional<std::string> g_directory;
} // namespace

void setDataDirectory(const std::string &path)
{
    std::lock_guard lock(g_mutex);
    g_directory = path;
}

std::optional<std::string> dataDirectory()
{
    std::lock_guard lock(g_mutex);
    return g_directory;
}

} // namespace platform
