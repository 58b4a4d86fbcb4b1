#include "ramcleanup.h"

#include "processutils.h"

#include "core/log.h"
#include "core/protectedliteral.h"
#include "platform/lasterror.h"
#include "platform/processtable.h"
#include "platform/widetext.h"

#include <boost/format.hpp>

#include <cstring>
#include <sstream>

namespace {

constexpr std::uint32_t openRights = platform::ProcessQueryLimitedInformation | platform::ProcessSetQuota;
constexpr int systemFileCacheInformation = 21;
constexpr int systemMemoryListInformation = 80;
constexpr int systemCombinePhysicalMemoryInformation = 130;
constexpr std::uint32_t memoryFlushModifiedList = 3;
constexpr std::uint32_t memoryPurgeStandbyList = 4;

// Processes whose memory the system itself needs at hand: trimming them only makes them
// fault their pages straight back in.
const char *whitelistText()
{
    return QUORVAN_PROTECTED_LITERAL(0x3c91e5a70d2b6f48ull,
                                     "System\nRegistry\nMemory Compression\nsmss.exe\ncsrss.exe\nwininit.exe\n"
                                     "services.exe\nlsass.exe\nwinlogon.exe\nfontdrvhost.exe\ndwm.exe\naudiodg.exe\n"
                                     "MsMpEng.exe\nsystemd\ninit\nkthreadd\n");
}

} // namespace

RamCleanup::RamCleanup()
{
    if (!api.NtSetSystemInformation) {
        log_warning("[RamCleanup] API unavailable");
        return;
    }
    if (!ProcessUtils::enable_privilege(L"SeIncreaseQuotaPrivilege", true)) {
        log_warning("[RamCleanup] Quota privilege unavailable");
        return;
    }
    if (!ProcessUtils::enable_privilege(L"SeProfileSingleProcessPrivilege", true)) {
        log_warning("[RamCleanup] Profiling privilege unavailable");
        return;
    }
    available = true;
}

void RamCleanup::load_whitelist()
{
    std::istringstream lines(whitelistText());
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty())
            whitelist.insert(line);
    }
    log_debug_fmt(boost::format("[RamCleanup] Whitelist: %1% items") % whitelist.size());
}

bool RamCleanup::empty_working_sets(const std::unordered_set<std::wstring> &exceptions, const std::atomic<bool> *abort)
{
    if (!available)
        return false;
    log_debug("[RamCleanup] Optimizing processes working set");
    if (whitelist.empty())
        load_whitelist();
    auto table = platform::get<platform::ProcessTable>();
    const auto snapshot = table->snapshot();
    if (!snapshot) {
        log_error("[RamCleanup] Getting processes list failed");
        return false;
    }
    int optimized = 0, whitelisted = 0, excepted = 0;
    const std::uint32_t self = table->currentProcessId();
    for (const auto &entry : *snapshot) {
        if (abort && abort->load())
            return false;
        const std::string name = platform::narrowLowByte(entry.exeFile);
        if (whitelist.count(name) || entry.pid == 0 || entry.pid == self) {
            ++whitelisted;
            continue;
        }
        auto failed = [&] {
            log_warning_fmt(boost::format("[RamCleanup] Optimizing process %1% (%2%) failed: %3%") % name % entry.pid
                            % platform::lastError());
        };
        const auto handle = table->open(entry.pid, openRights);
        if (!handle) {
            failed();
            continue;
        }
        const auto path = table->fullImagePath(*handle, 520, nullptr);
        if (!path) {
            log_debug_fmt(boost::format("[RamCleanup] GetModuleFileNameEx failed (%1%)") % platform::lastError());
            const auto code = platform::lastError();
            table->close(*handle);
            platform::setLastError(code);
            failed();
            continue;
        }
        if (exceptions.count(*path)) {
            ++excepted;
            table->close(*handle);
            continue;
        }
        const bool emptied = table->emptyWorkingSet(*handle);
        const auto code = platform::lastError();
        table->close(*handle);
        if (emptied) {
            ++optimized;
        } else {
            platform::setLastError(code);
            failed();
        }
    }
    log_error_fmt(boost::format("[RamCleanup] %1% optimized, %2% whitelisted, %3% exceptions") % optimized % whitelisted
                  % excepted);
    return optimized > 0;
}

bool RamCleanup::set_system_information(int infoClass, void *buffer, std::uint32_t length)
{
    if (!api.NtSetSystemInformation) {
        log_error("[RamCleanup] Error: -1");
        return false;
    }
    const std::int32_t status = api.NtSetSystemInformation(infoClass, buffer, length);
    if (status != 0) {
        log_error_fmt(boost::format("[RamCleanup] Error: %1%") % status);
        return false;
    }
    return true;
}

bool RamCleanup::empty_system_working_set()
{
    if (!available)
        return false;
    log_debug("[RamCleanup] Optimizing system working set");
    unsigned char buffer[64] = {};
    const std::uint64_t all = ~std::uint64_t(0);
    std::memcpy(buffer + 24, &all, 8);
    std::memcpy(buffer + 32, &all, 8);
    return set_system_information(systemFileCacheInformation, buffer, sizeof buffer);
}

bool RamCleanup::flush_modified_list()
{
    log_debug("[RamCleanup] Flushing the modified pages list");
    // The information class takes one command per call: two commands in one 8-byte buffer
    // would be read as a single command of the wrong size.
    std::uint32_t command = memoryFlushModifiedList;
    bool ok = set_system_information(systemMemoryListInformation, &command, sizeof command);
    command = memoryPurgeStandbyList;
    ok = set_system_information(systemMemoryListInformation, &command, sizeof command) && ok;
    return ok;
}

bool RamCleanup::combine_pages()
{
    log_debug("[RamCleanup] Combining pages");
    unsigned char buffer[16] = {};
    return set_system_information(systemCombinePhysicalMemoryInformation, buffer, sizeof buffer);
}

std::uint64_t RamCleanup::total_working_set() const
{
    auto table = platform::get<platform::ProcessTable>();
    const auto snapshot = table->snapshot();
    if (!snapshot) {
        log_error("[RamCleanup] Getting processes list failed");
        return 0;
    }
    std::uint64_t total = 0;
    for (const auto &entry : *snapshot) {
        const auto handle = table->open(entry.pid, openRights);
        if (!handle)
            continue;
        if (const auto size = table->workingSet(*handle))
            total += *size;
        table->close(*handle);
    }
    return total;
}
