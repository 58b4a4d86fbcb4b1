#include "nfstatus.h"

#include "core/log.h"

#include <boost/format.hpp>

const char *nf_status_name(int status)
{
    switch (status) {
    case 0: return "SUCCESS";
    case -1: return "FAIL";
    case -2: return "INVALID_ENDPOINT_ID";
    case -3: return "NOT_INITIALIZED";
    case -4: return "IO_ERROR";
    case -5: return "REBOOT_REQUIRED";
    default: return "UNKNOWN";
    }
}

bool check_nf_status(int status, const std::string &operation, std::uint64_t id)
{
    if (status == 0)
        return true;
    if (Log::isCreated())
        log_error_fmt(boost::format("Nfsdk %1% (#%2%) failed: %3%") % operation % id % nf_status_name(status));
    return false;
}
