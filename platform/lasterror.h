#pragma once

#include <cstdint>

namespace platform {

// The thread's last system error in the form the client's error texts carry
// (an unsigned 32-bit code, as GetLastError gives it).
std::uint32_t lastError();
void setLastError(std::uint32_t code);

// Codes the client tells apart.
constexpr std::uint32_t ErrorSuccess = 0;
constexpr std::uint32_t ErrorFileNotFound = 2;
constexpr std::uint32_t ErrorAccessDenied = 5;
constexpr std::uint32_t ErrorInvalidData = 13;
constexpr std::uint32_t ErrorInvalidParameter = 87;
constexpr std::uint32_t ErrorInsufficientBuffer = 122;
constexpr std::uint32_t ErrorAlreadyExists = 183;
constexpr std::uint32_t ErrorNotAllAssigned = 1300;
constexpr std::uint32_t ErrorResourceTypeNotFound = 1813;

// Maps an errno value to the code above that means the same, or to 0x20000000 | errno
// (the customer bit) when there is none, so every failure keeps a non-zero code.
std::uint32_t fromErrno(int err);

} // namespace platform
