#include "winapierror.h"

#include "platform/lasterror.h"

WinApiError::WinApiError(const std::string &message) : WinApiError(message, platform::lastError()) {}

WinApiError::WinApiError(const std::string &message, std::uint32_t lastError)
    : std::runtime_error(message + " (error " + std::to_string(lastError) + ")"), code(lastError)
{
}
