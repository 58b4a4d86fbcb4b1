#pragma once

#include <cstdint>

// The pid of a game the tests make up. A fixed small pid is sometimes the test's own: pids
// wrap at the kernel's pid_max (32768 by default) and a busy machine goes round it in minutes,
// and the packet thread never judges the program's own connections. The kernel hands out no
// pid above 2^22, so this one is never the test's nor any other live process's.
constexpr std::uint32_t MadeUpGamePid = (1u << 22) + 4242;
