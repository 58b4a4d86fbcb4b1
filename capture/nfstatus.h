#pragma once

#include <cstdint>
#include <string>

// "SUCCESS", "FAIL", "INVALID_ENDPOINT_ID", "NOT_INITIALIZED", "IO_ERROR", "REBOOT_REQUIRED",
// or "UNKNOWN" for any other status of a NetFilter SDK call.
const char *nf_status_name(int status);
// True for success; otherwise writes "Nfsdk <operation> (#<id>) failed: <status name>" as an
// error and answers false.
bool check_nf_status(int status, const std::string &operation, std::uint64_t id);
