/*
 * Turns compile-time macros into text: the version string is built once, on first use, and shared
 * by reference, while NDEBUG picks the build type.
 */
#include "version.h"

#include <boost/format.hpp>

#ifndef QUORVAN_VERSION
#error "QUORVAN_VERSION must be defined by the build"
#endif

const std::string &versionString()
{
    static const std::string text = (boost::format("%1%") % QUORVAN_VERSION).str();
    return text;
}

const char *buildType()
{
#ifdef NDEBUG
    return "Release";
#else
    return "Debug";
#endif
}

std::string buildDate()
{
    return (boost::format("%1% %2%") % __DATE__ % __TIME__).str();
}
