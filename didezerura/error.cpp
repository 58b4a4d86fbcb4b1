#include "error.h"

namespace didezerura {

const std::string &Error::text() const noexcept
{
    static const std::string none;
    return text_ ? *text_ : none;
}

void Error::throw_if_error() const
{
    if (text_)
        throw std::runtime_error(*text_);
}

const char *quorvan_get_error_string(int code)
{
    switch (code) {
    case QUORVAN_OK: return "Success";
    case QUORVAN_ERROR_INVALID_ARGUMENT: return "Invalid argument";
    case QUORVAN_ERROR_NOT_INITIALIZED: return "The engine is not initialized";
    case QUORVAN_ERROR_ALREADY_INITIALIZED: return "The engine is already initialized";
    case QUORVAN_ERROR_BAD_RESPONSE: return "The reply cannot be read";
    case QUORVAN_ERROR_CERTIFICATE: return "The certificate file cannot be loaded";
    case QUORVAN_ERROR_INTERNAL: return "Internal error";
    case QUORVAN_ERROR_CANCELLED: return "The engine stopped before the work ended";
    case QUORVAN_ERROR_UNREACHABLE: return "The web service cannot be reached";
    case QUORVAN_ERROR_CONNECTION_STATE: return "The connection cannot do that now";
    case QUORVAN_ERROR_BUFFER_FULL: return "The connection's upstream buffer is full";
    default: return "Unknown error";
    }
}

const char *quorvan_error_to_string(int code)
{
    return quorvan_get_error_string(code);
}

} // namespace didezerura
