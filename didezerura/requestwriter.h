#pragma once

#include "startupoptions.h"

#include <string>

namespace didezerura::detail {

// Builds the bodies the engine sends to the web service.
//
//   POST /v1/auth/signin  {"method": "password" | "token" | "discord", "email", and by method
//                          "password" (the encrypted password), "token" or "access_token";
//                          "hardware_id", "processor_id", "language", "client_version",
//                          "os_version", "antivirus", "firewall", "virtual_machine",
//                          "is_mobile_isp", "server_branch_mode"?, "server_branches", "label"}
class RequestWriter {
public:
    // `encrypted_password` stands in for a plain password, which never leaves the engine.
    static std::string sign_in(const StartupOptions &options, const std::string &encrypted_password);
};

} // namespace didezerura::detail
