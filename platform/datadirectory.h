#pragma once

#include <optional>
#include <string>

namespace platform {

// Where the client keeps its data. Backings that persist state (the registry) keep it there;
// until the start-up names the directory they keep it in memory only.
void setDataDirectory(const std::string &path);
std::optional<std::string> dataDirectory();

} // namespace platform
