#pragma once

// What the client and its crash handler say to each other over their socket pair
// (SOCK_SEQPACKET, one message per record). Both are built from this tree, so the layout is
// shared as is.

#include <cstdint>

namespace platform::crashprotocol {

// The handler's end of the pair, as the handler finds it.
constexpr int handlerFd = 3;
constexpr const char *clientFdArgument = "--initial-client-fd=";

// client -> handler, first: the annotations as a compact JSON object of strings.
// handler -> client: one byte once the handler is ready for crashes.
constexpr char ready = 'R';

// client -> handler, from the signal handler.
constexpr std::uint32_t crashMagic = 0x51435231; // "QCR1"
constexpr int maxFrames = 64;

struct CrashMessage {
    std::uint32_t magic;
    std::int32_t pid;
    std::int32_t tid;
    std::int32_t signal;
    std::int32_t code;
    std::uint32_t frameCount;
    std::uint64_t address;
    std::uint64_t frames[maxFrames];
};

// handler -> client: the report is written; the client may die now.
constexpr char written = 'W';

} // namespace platform::crashprotocol
