// What the performance tweaks read from outside: the RAM cleaner's stored exception list (the
// settings file may hold anything) and a meminfo file. The first byte chooses the reader ('e'
// or 'm', or any byte modulo two); the rest is the input.

#include "controllers/ramoptimizer.h"
#include "platform/memory.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

void exceptions(const QByteArray &body)
{
    bool invalid = false;
    const auto entries = RamOptimizer::parse_exceptions(body, invalid);
    for (const auto &entry : entries) {
        if (entry.path.isEmpty())
            __builtin_trap();
    }
    if (invalid && !entries.empty())
        __builtin_trap();
}

void meminfo(const QByteArray &body)
{
    static QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("meminfo")).toLocal8Bit();
    if (std::FILE *file = std::fopen(path.constData(), "wb")) {
        std::fwrite(body.constData(), 1, static_cast<std::size_t>(body.size()), file);
        std::fclose(file);
    }
    platform::MemoryStatus status;
    if (platform::memoryFromMeminfo(path.toStdString())->status(status)) {
        if (status.availablePhysical > status.totalPhysical || status.load > 100)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    const std::uint8_t choice = data[0];
    if (choice == 'e' || (choice != 'm' && choice % 2 == 0))
        exceptions(body);
    else
        meminfo(body);
    return 0;
}
