#pragma once

#include <string>

// The client's version, "5.16.3": the one source for the log, the application version,
// crash annotations, analytics and the build-information singleton.
const std::string &versionString();

// "Release" for optimised builds, "Debug" otherwise.
const char *buildType();

// The compiler's date and time of this build, "%1% %2%".
std::string buildDate();
