/*
 * Swaps the user's filter keys for a custom set and back. The original is fetched once per object,
 * so a repeated enable cannot save the custom set over it, and disable does nothing unless the
 * custom set is in force.
 */
#include "fastkeys.h"

#include "core/log.h"
#include "platform/lasterror.h"

#include <boost/format.hpp>

namespace {

constexpr platform::FilterKeys customKeys{24, 3, 0, 170, 1, 0}; // FKF_FILTERKEYSON | FKF_AVAILABLE

} // namespace

FastKeys::~FastKeys()
{
    // An exception leaving a destructor would terminate the program, so a failure to restore is
    // swallowed here.
    try {
        disable();
    } catch (...) {
    }
}

bool FastKeys::enable()
{
    auto parameters = platform::get<platform::SystemParameters>();
    if (!is_saved) {
        // Windows expects the structure to carry its own size before the call.
        saved.cbSize = 24;
        if (!parameters->getFilterKeys(24, saved)) {
            log_error_fmt(boost::format("[FastKeys] Cannot get original filter keys (error %1%)")
                          % platform::lastError());
            return false;
        }
        is_saved = true;
    }
    if (!parameters->setFilterKeys(0, customKeys)) {
        log_error_fmt(boost::format("[FastKeys] Cannot set custom filter keys (error %1%)") % platform::lastError());
        return false;
    }
    is_custom = true;
    log_info("[FastKeys] Enabled");
    return true;
}

bool FastKeys::disable()
{
    if (!is_custom || !is_saved)
        return true;
    if (!platform::get<platform::SystemParameters>()->setFilterKeys(0, saved)) {
        log_error_fmt(boost::format("[FastKeys] Cannot set custom filter keys (error %1%)") % platform::lastError());
        return false;
    }
    // Cleared only after success, so a failed restore can be tried again, at the latest by the
    // destructor.
    is_custom = false;
    log_info("[FastKeys] Disabled");
    return true;
}
