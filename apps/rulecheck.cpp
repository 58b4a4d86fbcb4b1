#include "rulecheck.h"

#include <fstream>

std::string check_rules_file(const std::string &path)
{
    std::ifstream file(path);
    if (!file)
        return "Cannot open the rule file " + path;
    // The rule language's parser joins with the per-game rules; until then no file can be
    // vouched for, and saying "Success" would be a lie.
    return "Rules cannot be checked: this build has no rule parser";
}
