#include "memoryreport.h"

#include <boost/format.hpp>

namespace {
constexpr std::uint64_t KiB = 1024;
constexpr std::uint64_t MiB = 1024 * KiB;
constexpr std::uint64_t GiB = 1024 * MiB;

// The figures are printed in single precision, as the report always did.
double single(std::uint64_t bytes, std::uint64_t unit)
{
    return static_cast<double>(static_cast<float>(bytes) / static_cast<float>(unit));
}
} // namespace

QString MemoryReport::sizeText(std::uint64_t bytes)
{
    if (bytes < KiB)
        return QString::asprintf("%.3f KB", single(bytes, KiB));
    if (bytes < MiB)
        return QString::asprintf("%.2f KB", single(bytes, KiB));
    if (bytes < GiB)
        return QString::asprintf("%.2f MB", single(bytes, MiB));
    return QString::asprintf("%.2f GB", single(bytes, GiB));
}

QString MemoryReport::differenceText(std::uint64_t now, std::uint64_t before)
{
    if (now == before)
        return {};
    const char sign = now < before ? '-' : '+';
    const std::uint64_t difference = now < before ? before - now : now - before;
    if (difference < KiB)
        return QString::asprintf(" (%c%.3f KB)", sign, single(difference, KiB));
    if (difference < MiB)
        return QString::asprintf(" (%c%.2f KB)", sign, single(difference, KiB));
    return QString::asprintf(" (%c%.2f MB)", sign, single(difference, MiB));
}

QString MemoryReport::faultsDifferenceText(std::uint32_t now, std::uint32_t before)
{
    if (now > before)
        return QString::asprintf(" (+%lu)", static_cast<unsigned long>(now - before));
    if (now < before)
        return QString::asprintf(" (-%lu)", static_cast<unsigned long>(before - now));
    return {};
}

QString MemoryReport::next(const platform::ProcessMemoryCounters &now)
{
    const platform::ProcessMemoryCounters &before = previous_;
    auto size = [](std::uint64_t value) { return sizeText(value).toStdString(); };
    auto change = [](std::uint64_t value, std::uint64_t old) { return differenceText(value, old).toStdString(); };
    // One counter a line: its value and its change.
    // clang-format off
    const std::string text
        = (boost::format("Memory usage: %5%\n"
                         "  PageFaultCount             : %1%%2%\n"
                         "  PeakWorkingSetSize         : %3%%4%\n"
                         "  WorkingSetSize             : %5%%6%\n"
                         "  QuotaPeakPagedPoolUsage    : %7%%8%\n"
                         "  QuotaPagedPoolUsage        : %9%%10%\n"
                         "  QuotaPeakNonPagedPoolUsage : %11%%12%\n"
                         "  QuotaNonPagedPoolUsage     : %13%%14%\n"
                         "  PagefileUsage              : %15%%16%\n"
                         "  PeakPagefileUsage          : %17%%18%\n")
           % now.pageFaultCount % faultsDifferenceText(now.pageFaultCount, before.pageFaultCount).toStdString()
           % size(now.peakWorkingSetSize) % change(now.peakWorkingSetSize, before.peakWorkingSetSize)
           % size(now.workingSetSize) % change(now.workingSetSize, before.workingSetSize)
           % size(now.quotaPeakPagedPoolUsage) % change(now.quotaPeakPagedPoolUsage, before.quotaPeakPagedPoolUsage)
           % size(now.quotaPagedPoolUsage) % change(now.quotaPagedPoolUsage, before.quotaPagedPoolUsage)
           % size(now.quotaPeakNonPagedPoolUsage)
           % change(now.quotaPeakNonPagedPoolUsage, before.quotaPeakNonPagedPoolUsage)
           % size(now.quotaNonPagedPoolUsage) % change(now.quotaNonPagedPoolUsage, before.quotaNonPagedPoolUsage)
           % size(now.pagefileUsage) % change(now.pagefileUsage, before.pagefileUsage)
           % size(now.peakPagefileUsage) % change(now.peakPagefileUsage, before.peakPagefileUsage))
              .str();
    // clang-format on
    previous_ = now;
    return QString::fromStdString(text);
}
