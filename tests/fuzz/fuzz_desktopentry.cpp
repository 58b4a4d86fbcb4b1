// A desktop entry, as any package or the user may have written it, through the reader that
// names a program's icon.
//
// Input: the file's text.

#include "platform/linux/desktopentry.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto entry = platform::parseDesktopEntry(text);
    if (!entry)
        return 0;
    if (entry->program.isEmpty() || entry->icon.isEmpty() || entry->program.contains(u'"')
        || entry->program.contains(u' '))
        std::abort();
    return 0;
}
