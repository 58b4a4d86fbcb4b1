// The files of /proc/<pid>/ that the process table reads of any process, another user's
// included: its stat line (whose command name the process chose), statm and comm.
//
// Input: one byte choosing the file ('s' stat, 'm' statm, 'c' comm, or any byte modulo three),
// then its text.

#include "platform/linux/procnetlines.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    namespace procnet = platform::procnet;
    switch (data[0] == 's' ? 0 : data[0] == 'm' ? 1 : data[0] == 'c' ? 2 : data[0] % 3) {
    case 0:
        (void)procnet::parseStatParent(text);
        (void)procnet::parseStatStartTime(text);
        break;
    case 1: (void)procnet::parseStatmResident(text); break;
    default: {
        const std::string_view name = procnet::parseComm(text);
        if (name.data() < text.data() || name.data() + name.size() > text.data() + text.size())
            std::abort();
        if (!name.empty() && (name.front() == '\n' || name.back() == '\n' || name.back() == ' '))
            std::abort();
        break;
    }
    }
    return 0;
}
