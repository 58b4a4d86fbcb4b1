#pragma once

#include <string>

// The rule-check mode of the command line: compiles the rule file and answers "Success",
// "Error:\r\n" followed by the findings, or "Exception opening/reading file" for a file that
// cannot be read, is not a regular file or is larger than 16 MiB. Never throws.
std::string check_rules_file(const std::string &path);
