#pragma once

#include <string>

// The rule-check mode of the command line: "Success" when every rule of the file parsed,
// otherwise the reason. Never throws.
std::string check_rules_file(const std::string &path);
