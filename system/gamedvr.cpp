/*
 * Reads and writes two capture values in the current user's GameDVR key. The values are read in
 * turn and the first that is not a readable 0 settles the answer, while set_enabled writes them
 * independently, so one can change although the other failed.
 */
#include "gamedvr.h"

#include "registrykey.h"

#include "core/log.h"
#include "platform/osfacts.h"

namespace {

const wchar_t *const gameDvrKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR";

bool write(const wchar_t *name, bool enabled)
{
    RegistryKey key;
    // The write is skipped when the key cannot be created; either failure gives false.
    return key.create(RegistryRoot::CurrentUser, gameDvrKey) && key.write_dword(name, enabled ? 1 : 0);
}

} // namespace

namespace GameDVR {

bool is_supported()
{
    // Game DVR exists from Windows 10 on; Windows 11 reports itself as 10.0 too.
    const auto version = platform::get<platform::OsFacts>()->version();
    return version.productType == "windows" && version.major >= 10;
}

bool is_enabled()
{
    std::uint32_t appCapture = 1;
    {
        RegistryKey key;
        // A missing key, a missing value and a non-zero value all answer true here, so a user who
        // never configured capture counts as enabled.
        if (!key.open(RegistryRoot::CurrentUser, gameDvrKey, false, RegistryView::View64)
            || !key.read_typed_dword(L"AppCaptureEnabled", appCapture) || appCapture != 0)
            return true;
    }
    RegistryKey key;
    std::uint32_t historical = 1;
    if (!key.open(RegistryRoot::CurrentUser, gameDvrKey, false, RegistryView::View64)
        || !key.read_typed_dword(L"HistoricalCaptureEnabled", historical))
        return true;
    // Example: AppCaptureEnabled 0 with HistoricalCaptureEnabled 1 gives true, 0 with an absent
    // value has already given true above, and 0 with 0 gives false.
    return historical != 0;
}

void set_enabled(bool enabled)
{
    const char *state = enabled ? "Enabled" : "Disabled";
    if (write(L"AppCaptureEnabled", enabled))
        log_info(std::string("Changed status of Game Bar: ") + state);
    else
        log_error("[GameDVR] Cannot enable GameBar");
    if (write(L"HistoricalCaptureEnabled", enabled))
        log_info(std::string("Changed status of Game DVR: ") + state);
    else
        log_error("[GameDVR] Cannot enable GameDVR");
}

} // namespace GameDVR
