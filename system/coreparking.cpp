/*
 * Walks the registry's control sets and reads or writes ValueMax under the same power setting key
 * in each. for_each_key builds the path, opens the key and hands it to a visitor, whose false ends
 * the walk: is_disabled stops at the first non-zero value, set_enabled at the first failed write.
 */
#include "coreparking.h"

#include "registrykey.h"

#include "core/log.h"

#include <boost/format.hpp>

namespace CoreParking {

void for_each_key(const std::function<bool(RegistryKey &)> &visitor)
{
    for (int i = 0; i < 1000; ++i) {
        try {
            // i = 0 gives CurrentControlSet and i = 7 gives ControlSet007; the loop bound keeps
            // the number within three digits.
            const std::wstring controlSet =
                i == 0 ? std::wstring(L"CurrentControlSet") : (boost::wformat(L"ControlSet%03d") % i).str();
            const std::wstring path =
                (boost::wformat(L"SYSTEM\\%1%\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00"
                                L"\\0cc5b647-c1df-4637-891a-dec35c318583")
                 % controlSet)
                    .str();
            RegistryKey key;
            if (!key.open(RegistryRoot::LocalMachine, path, true, RegistryView::View64))
                return;
            std::string narrow;
            // The path is plain ASCII, so keeping the low byte of each character loses nothing.
            for (wchar_t c : path)
                narrow += static_cast<char>(c & 0xFF);
            log_debug("Found Core Parking key: " + narrow);
            if (!visitor(key))
                return;
        } catch (const std::exception &e) {
            log_error(e.what());
            return;
        }
    }
}

bool is_disabled()
{
    bool disabled = true;
    for_each_key([&](RegistryKey &key) {
        std::uint32_t value = 0;
        if (key.read_typed_dword(L"ValueMax", value) && value != 0) {
            disabled = false;
            return false;
        }
        return true;
    });
    return disabled;
}

bool set_enabled(bool enabled)
{
    log_info(std::string(enabled ? "Enabling" : "Disabling") + " Cores Parking...");
    const std::uint32_t value = enabled ? 100 : 0;
    // No control set found means nothing was switched.
    bool result = false;
    for_each_key([&](RegistryKey &key) {
        // A failed write ends the walk: control sets visited earlier keep the new value, later
        // ones stay untouched.
        result = key.write_dword(L"ValueMax", value);
        return result;
    });
    return result;
}

} // namespace CoreParking
