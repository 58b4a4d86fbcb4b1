#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A failed system call that travels as an exception: the thread's last error code at the
// moment it was made, and the text "<message> (error <code>)".
struct WinApiError : std::runtime_error {
    explicit WinApiError(const std::string &message);

    std::uint32_t code;

private:
    WinApiError(const std::string &message, std::uint32_t lastError);
};
