#include "filterkeys.h"

#include "lasterror.h"

namespace platform {

bool SystemParameters::getFilterKeys(std::uint32_t size, FilterKeys &keys)
{
    std::lock_guard lock(mutex_);
    if (getFailure_ != 0) {
        setLastError(getFailure_);
        return false;
    }
    if (size != sizeof(FilterKeys) || keys.cbSize != sizeof(FilterKeys)) {
        setLastError(ErrorInvalidParameter);
        return false;
    }
    keys = keys_;
    return true;
}

bool SystemParameters::setFilterKeys(std::uint32_t, const FilterKeys &keys)
{
    std::lock_guard lock(mutex_);
    if (setFailure_ != 0) {
        setLastError(setFailure_);
        return false;
    }
    if (keys.cbSize != sizeof(FilterKeys)) {
        setLastError(ErrorInvalidParameter);
        return false;
    }
    keys_ = keys;
    sets_.push_back(keys);
    return true;
}

} // namespace platform
