#include "lasterror.h"

#include <cerrno>

namespace platform {

namespace {
thread_local std::uint32_t t_lastError = 0;
}

std::uint32_t lastError()
{
    return t_lastError;
}

void setLastError(std::uint32_t code)
{
    t_lastError = code;
}

std::uint32_t fromErrno(int err)
{
    switch (err) {
    case 0: return ErrorSuccess;
    case EACCES:
    case EPERM: return ErrorAccessDenied;
    case EINVAL: return ErrorInvalidParameter;
    case ERANGE:
    case ENAMETOOLONG: return ErrorInsufficientBuffer;
    case EEXIST: return ErrorAlreadyExists;
    case ENOENT: return ErrorFileNotFound;
    case ESRCH: return ErrorInvalidParameter; // what opening a process that is gone answers
    default: return 0x20000000u | static_cast<std::uint32_t>(err);
    }
}

} // namespace platform
