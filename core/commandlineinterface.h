#pragma once

#include <string>

namespace cli {
// Option names, used both to declare an option and to ask for it.
inline constexpr const char *help = "help";
inline constexpr const char *version = "version";
inline constexpr const char *logging = "logging";
inline constexpr const char *printMemoryUsage = "print-memory-usage";
inline constexpr const char *minimized = "minimized";
inline constexpr const char *skipUpdate = "skip-update";
inline constexpr const char *bsToUse = "bs-to-use";
inline constexpr const char *useServerGitBranch = "use-server-git-branch";
inline constexpr const char *addServerGitBranch = "add-server-git-branch";
inline constexpr const char *dontIgnore19216800 = "dont-ignore-19216800";
inline constexpr const char *dontIgnore127 = "dont-ignore-127";
inline constexpr const char *dev = "dev";
inline constexpr const char *ws = "ws";
inline constexpr const char *eventService = "eventservice";
inline constexpr const char *portalApi = "portalapi";
inline constexpr const char *verifyProxyRule = "verify-proxy-rule";
inline constexpr const char *verifyProxyRulesFromWs = "verify-proxy-rules-from-ws";
inline constexpr const char *logToConsole = "log-to-console";
inline constexpr const char *proxifyTools = "proxify-tools";
inline constexpr const char *diagnostics = "diagnostics";
inline constexpr const char *enablePingMonitoring = "enable-ping-monitoring";
inline constexpr const char *debugBanners = "debug-banners";
inline constexpr const char *trustedCertificate = "trusted-certificate";
inline constexpr const char *updatePublicKey = "update-public-key";
} // namespace cli

// The parsed command line. Parsed once by the program entry; "version" and "help" print and
// end the process inside the constructor, a bad command line throws std::runtime_error.
class CommandLineInterface {
public:
    CommandLineInterface(int argc, const char *const *argv);

    // Reads the process-wide option map, so callers without the object may use it.
    static bool has(const char *name);
    static bool isLoggingEnabled();

    std::string bs_to_use;
    std::string ws;
    std::string eventservice;
    std::string portalapi;
    std::string verify_proxy_rule;
    std::string proxify_tools;
    std::string diagnostics;
    std::string use_server_git_branch;
    std::string add_server_git_branch;
    std::string trusted_certificate;
    std::string update_public_key;

    // A built-in address of the local services ("https://127.0.0.1:44343" and a path), as this
    // run reaches it: in developer mode, where the local services stand in for the maker's, at
    // the place "ws" names (scripts/run.sh moves their port with it), otherwise unchanged.
    std::string localServicesAddress(const std::string &builtIn) const;

    // Forgets every option; for tests that parse several command lines in one process.
    static void clearForTests();
};
