/*
 * Reads, zeroes and puts back two DWORD values in the machine's registry, each described by an
 * entry of rows. disable records what a row held before its write, keyed by the row's index;
 * restore works through these records and drops each one that went back, so a failed one stays for
 * the next call. The records live in process memory under a mutex and do not survive a restart.
 */
#include "deliveryoptimization.h"

#include "registrykey.h"

#include "core/log.h"
#include "platform/osfacts.h"

#include <map>
#include <mutex>
#include <optional>

namespace {

struct Row {
    const wchar_t *path;
    const wchar_t *value;
};

const Row rows[] = {
    {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings", L"DownloadMode"},
    {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config", L"DODownloadMode"},
};

// What disable replaced, by row; a row that held no value maps to nothing.
std::mutex replacedMutex;
std::map<int, std::optional<std::uint32_t>> replaced;

} // namespace

namespace DeliveryOptimization {

bool is_supported()
{
    return platform::get<platform::OsFacts>()->isAtLeast(10, 0);
}

bool is_enabled()
{
    bool enabled = false;
    // The first non-zero value decides. A key or value that cannot be read counts as off, and an
    // exception just moves on to the next row.
    for (const Row &row : rows) {
        try {
            RegistryKey key;
            std::uint32_t value = 0;
            if (key.open(RegistryRoot::LocalMachine, row.path, true, RegistryView::View64)
                && key.read_typed_dword(row.value, value) && value != 0) {
                enabled = true;
                break;
            }
        } catch (const std::exception &) {
        }
    }
    log_info(std::string("Windows Update Delivery Optimization: ") + (enabled ? "Enabled" : "Disabled"));
    return enabled;
}

bool disable()
{
    bool written = false;
    std::lock_guard lock(replacedMutex);
    // The bound matches the two entries of rows, and the index doubles as the key in replaced, so
    // an added row needs a higher bound here.
    for (int i = 0; i < 2; ++i) {
        const Row &row = rows[i];
        try {
            RegistryKey key;
            if (!key.create(RegistryRoot::LocalMachine, row.path)) {
                log_error("Failed to open registry key to disable Windows Update Delivery Optimization");
                continue;
            }
            // Stays empty when the read fails, which tells restore to delete the value instead of
            // writing one.
            std::optional<std::uint32_t> before;
            std::uint32_t value = 0;
            if (key.read_typed_dword(row.value, value))
                before = value;
            // Recorded only after a successful write, so restore leaves alone a row that was not
            // changed. Example: with 3 stored, the first call records 3 and writes 0; a second
            // call reads 0, but try_emplace keeps the 3, and restore writes 3.
            if (key.write_dword(row.value, 0)) {
                // A second disable must not make the first one's 0 the value to go back to.
                replaced.try_emplace(i, before);
                written = true;
                log_info("Windows Update Delivery Optimization: Disabled");
            } else {
                log_error("Failed to change registry key to Windows Update Delivery Optimization");
            }
        } catch (const std::exception &e) {
            log_error(std::string("Failed to disable Windows Update Delivery Optimization: ") + e.what());
        }
    }
    return written;
}

bool restore()
{
    std::lock_guard lock(replacedMutex);
    bool ok = true;
    for (auto it = replaced.begin(); it != replaced.end();) {
        const Row &row = rows[it->first];
        RegistryKey key;
        // A key that no longer opens counts as a failure and keeps its record.
        const bool done = key.open(RegistryRoot::LocalMachine, row.path, true, RegistryView::View64)
                          && (it->second ? key.write_dword(row.value, *it->second) : key.delete_value(row.value));
        if (done) {
            // erase returns the iterator to the next record, which is why the loop header does not
            // advance it.
            it = replaced.erase(it);
        } else {
            log_error("Failed to restore Windows Update Delivery Optimization");
            ok = false;
            ++it;
        }
    }
    if (ok)
        log_info("Windows Update Delivery Optimization: Restored");
    return ok;
}

} // namespace DeliveryOptimization
