#include "processutils.h"

#include "core/log.h"
#include "nativeapi.h"
#include "platform/desktop.h"
#include "platform/lasterror.h"
#include "platform/processtable.h"

#include <cstring>
#include <optional>
#include <vector>

namespace {

std::string narrowLowBytes(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text)
        out += static_cast<char>(c & 0xFF);
    return out;
}

constexpr std::uint32_t OneMiB = 1048576;

struct FastAnswer {
    enum { Unavailable, Found, NotListed } outcome;
    std::wstring name;
};

// The whole process list in one call.
FastAnswer fromSystemProcessList(std::uint32_t pid)
{
    const NativeApi api;
    if (!api.NtQuerySystemInformation)
        return {FastAnswer::Unavailable, {}};
    std::vector<unsigned char> buffer(OneMiB, 0);
    std::int32_t status;
    for (;;) {
        std::uint32_t needed = 0;
        status = api.NtQuerySystemInformation(platform::SystemProcessInformation, buffer.data(),
                                              static_cast<std::uint32_t>(buffer.size()), &needed);
        if (status != platform::StatusInfoLengthMismatch)
            break;
        if (needed <= buffer.size())
            return {FastAnswer::Unavailable, {}};
        buffer.assign(static_cast<std::size_t>(needed) + OneMiB, 0);
    }
    if (status != platform::StatusSuccess) {
        log_error("[Process] Cannot do fast identification, error " + std::to_string(status));
        return {FastAnswer::Unavailable, {}};
    }
    std::size_t offset = 0;
    for (;;) {
        if (offset + sizeof(platform::SystemProcessRecord) > buffer.size())
            break;
        platform::SystemProcessRecord record;
        std::memcpy(&record, buffer.data() + offset, sizeof record);
        if (record.pid == pid) {
            const std::size_t nameAt = offset + sizeof record;
            const std::size_t bytes = std::min<std::size_t>(record.imageNameBytes, buffer.size() - nameAt);
            std::wstring name;
            for (std::size_t i = 0; i + 1 < bytes; i += 2)
                name += static_cast<wchar_t>(buffer[nameAt + i] | (buffer[nameAt + i + 1] << 8));
            return {FastAnswer::Found, name};
        }
        if (record.nextEntryOffset == 0)
            break;
        offset += record.nextEntryOffset;
    }
    return {FastAnswer::NotListed, {}};
}

std::wstring fromFullPath(platform::ProcessTable &table, std::uint32_t pid)
{
    const auto handle = table.open(pid, platform::ProcessQueryLimitedInformation);
    if (!handle)
        return {};
    std::size_t capacity = 2048;
    std::wstring path;
    for (;;) {
        std::size_t needed = 0;
        if (const auto full = table.fullImagePath(*handle, capacity, &needed)) {
            path = *full;
            break;
        }
        if (platform::lastError() != platform::ErrorInsufficientBuffer)
            break;
        capacity *= 2;
        log_debug_fmt(
            boost::format("[Process] Buffer for saving full name of process %1% will be extended up to %2% bytes...")
            % pid % capacity);
    }
    table.close(*handle);
    if (path.empty())
        return {};
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos || slash == 0)
        return path;
    return path.substr(slash + 1);
}

} // namespace

namespace ProcessUtils {

std::uint32_t current_process_id()
{
    return platform::get<platform::ProcessTable>()->currentProcessId();
}

std::uint32_t foreground_process_id()
{
    const std::shared_ptr<platform::Desktop> desktop = platform::get<platform::Desktop>();
    const std::intptr_t window = desktop->foregroundWindow();
    return window ? desktop->windowProcessId(window) : 0;
}

bool enable_privilege(const std::wstring &name, bool enable)
{
    const auto result = platform::get<platform::ProcessTable>()->enablePrivilege(name, enable);
    const auto error = platform::lastError();
    const char *format = nullptr;
    switch (result) {
    case platform::PrivilegeResult::Adjusted: return true;
    case platform::PrivilegeResult::OpenTokenFailed: format = "OpenProcessToken %1% failed: %2%"; break;
    case platform::PrivilegeResult::LookupFailed: format = "LookupPrivilegeValue %1% failed: %2%"; break;
    case platform::PrivilegeResult::AdjustFailed: format = "AdjustTokenPrivileges %1% failed: %2%"; break;
    case platform::PrivilegeResult::NotAllAssigned:
        log_error_fmt(boost::format("The %1% privilege is not available") % narrowLowBytes(name));
        return false;
    }
    log_error_fmt(boost::format(format) % narrowLowBytes(name) % error);
    return false;
}

std::wstring image_name(std::uint32_t pid)
{
    const auto table = platform::get<platform::ProcessTable>();
    const FastAnswer fast = fromSystemProcessList(pid);
    if (fast.outcome == FastAnswer::Found)
        return fast.name;
    if (fast.outcome == FastAnswer::NotListed)
        return fromFullPath(*table, pid);

    const auto snapshot = table->snapshot();
    if (!snapshot) {
        log_error("Call ::CreateToolhelp32Snapshot failed, GLE=" + std::to_string(platform::lastError()));
        return {};
    }
    for (const auto &entry : *snapshot) {
        if (entry.pid == pid)
            return entry.exeFile;
    }
    return fromFullPath(*table, pid);
}

bool run_elevated(const std::wstring &path, const std::wstring &parameters, bool elevate)
{
    return platform::get<platform::ProcessTable>()->shellExecute(
        elevate ? L"runas" : L"open", path,
        parameters.empty() ? std::nullopt : std::optional<std::wstring>(parameters));
}

} // namespace ProcessUtils
