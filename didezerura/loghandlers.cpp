#include "didezerura.h"

#include <atomic>

namespace didezerura {
namespace {
std::atomic<LogHandler> debugHandler{nullptr};
std::atomic<LogHandler> warningHandler{nullptr};
std::atomic<LogHandler> errorHandler{nullptr};

void deliver(const std::atomic<LogHandler> &slot, const std::string &text)
{
    if (const LogHandler handler = slot.load(std::memory_order_acquire))
        handler(text.c_str());
}
} // namespace

void quorvan_log_set_debug_handler(LogHandler handler)
{
    debugHandler.store(handler, std::memory_order_release);
}
void quorvan_log_set_warning_handler(LogHandler handler)
{
    warningHandler.store(handler, std::memory_order_release);
}
void quorvan_log_set_error_handler(LogHandler handler)
{
    errorHandler.store(handler, std::memory_order_release);
}

void engine_log_debug(const std::string &text)
{
    deliver(debugHandler, text);
}
void engine_log_warning(const std::string &text)
{
    deliver(warningHandler, text);
}
void engine_log_error(const std::string &text)
{
    deliver(errorHandler, text);
}

const char *quorvan_version()
{
    return "3.9.14.0";
}

} // namespace didezerura
