#include "commandlineinterface.h"

#include "version.h"

#include <boost/program_options.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace po = boost::program_options;

namespace {
po::variables_map &optionMap()
{
    static po::variables_map map;
    return map;
}
} // namespace

CommandLineInterface::CommandLineInterface(int argc, const char *const *argv)
{
    po::options_description options("Allowed options", 80, 40);
    const std::string branchExample = "\"feature-a,fix-b\"";
    // clang-format off
    options.add_options()
        (cli::help, "Produce help message and exit")
        (cli::version, "Print version and exit")
        (cli::logging, "Enable logging")
        (cli::printMemoryUsage, "Print process memory usage into log (when log is enabled)")
        (cli::minimized, "Minimize to system tray on startup")
        (cli::skipUpdate, "Skip checking for update")
        (cli::bsToUse, po::value<std::string>(&bs_to_use), "Use only bridge servers with specified IDs: ID_1[,ID_2[,ID_3[...]]]]")
        (cli::useServerGitBranch, po::value<std::string>(&use_server_git_branch),
            ("Use only proxy server(s) of the specified branch(es), e.g. " + branchExample).c_str())
        (cli::addServerGitBranch, po::value<std::string>(&add_server_git_branch),
            ("Use all untagged servers (i.e. production) and the proxy server(s) of the specified branch(es), e.g. " + branchExample).c_str())
        (cli::dontIgnore19216800, "By default Windows Packet Filter ignores address range '192.168.0.0/16'. This option instructs the filter to pass data with this address to userspace. Useful for profiling in local network.")
        (cli::dontIgnore127, "With dev: leave only 127.0.0.0/24 of the loopback range unproxified, so that servers on the rest of 127.0.0.0/8 can be proxified.")
        (cli::dev, "Enable developer mode")
        (cli::ws, po::value<std::string>(&ws), "Override default addresses of WebService to specified IP or hostname with port 443")
        (cli::eventService, po::value<std::string>(&eventservice), "Override default address of EventService: IPv4[:port]")
        (cli::portalApi, po::value<std::string>(&portalapi), "Override default address of the portal API with the specified IP/host[:port]")
        (cli::verifyProxyRule, po::value<std::string>(&verify_proxy_rule), "Verify proxy rule file.")
        (cli::verifyProxyRulesFromWs, "Verify proxy rules received from WS.")
        (cli::logToConsole, "Log all messages to console.")
        (cli::proxifyTools, po::value<std::string>(&proxify_tools), "Enable additional applications to proxify. Specify the final server name to use")
        (cli::diagnostics, po::value<std::string>(&diagnostics)->implicit_value(""), "Enable diagnostics sending, with optional server address")
        (cli::enablePingMonitoring, "Enable ping monitoring.")
        (cli::debugBanners, "Enable banners debug.")
        (cli::trustedCertificate, po::value<std::string>(&trusted_certificate),
            "Trust the web services' certificate in this PEM file (the local services' certificate)")
        (cli::updatePublicKey, po::value<std::string>(&update_public_key),
            "Accept installers signed with the key whose public half is in this PEM file");
    // clang-format on

    // The parser skips the program name itself.
    try {
        po::store(po::command_line_parser(argc, argv).options(options).run(), optionMap());
        po::notify(optionMap());
    } catch (const std::exception &e) {
        throw std::runtime_error(std::string("Failed to parse command-line arguments: ") + e.what());
    }

    if (has(cli::version)) {
        std::cout << "Quorvan v" << versionString() << " " << buildType() << "\n"
                  << "Build date: " << buildDate() << std::endl;
        std::exit(0);
    }
    if (has(cli::help)) {
        std::cout << options << std::endl;
        std::exit(0);
    }
}

bool CommandLineInterface::has(const char *name)
{
    return optionMap().count(name) != 0;
}

bool CommandLineInterface::isLoggingEnabled()
{
    return has(cli::logging);
}

std::string CommandLineInterface::localServicesAddress(const std::string &builtIn) const
{
    static const std::string home = "https://127.0.0.1:44343";
    const bool atHome =
        builtIn.compare(0, home.size(), home) == 0 && (builtIn.size() == home.size() || builtIn[home.size()] == '/');
    // "ws" is a host with an optional port; anything else leaves the address as it is.
    if (!has(cli::dev) || !atHome || ws.empty() || ws.find_first_of("/?#@ ") != std::string::npos)
        return builtIn;
    return "https://" + ws + builtIn.substr(home.size());
}

void CommandLineInterface::clearForTests()
{
    optionMap().clear();
}
