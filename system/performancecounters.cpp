#include "performancecounters.h"

#include "registrykey.h"

#include "core/log.h"

namespace {

const wchar_t *const perflibKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";
const wchar_t *const valueName = L"Disable Performance Counters";

} // namespace

namespace PerformanceCounters {

bool is_disabled()
{
    bool disabled = false;
    try {
        RegistryKey key;
        std::uint32_t value = 0;
        disabled = key.open(RegistryRoot::LocalMachine, perflibKey, false, RegistryView::View64)
                   && key.read_typed_dword(valueName, value) && value == 1;
    } catch (const std::exception &) {
        disabled = false;
    }
    log_info(std::string("Windows Performance Counters: ") + (disabled ? "Disabled" : "Enabled"));
    return disabled;
}

bool set_disabled(bool disabled)
{
    try {
        RegistryKey key;
        if (!key.create(RegistryRoot::LocalMachine, perflibKey)) {
            log_error("Failed to open registry key to disable Windows Performance Counters");
            return false;
        }
        if (!key.write_dword(valueName, disabled ? 1 : 0)) {
            log_error("Failed to change registry key to disable Windows Performance Counters");
            return false;
        }
        log_info(std::string("Windows Performance Counters: ") + (disabled ? "Disabled" : "Enabled"));
        return true;
    } catch (const std::exception &e) {
        log_error(std::string("Failed to disable Windows Performance Counters: ") + e.what());
        return false;
    }
}

} // namespace PerformanceCounters
