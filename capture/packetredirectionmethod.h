#pragma once

#include <QString>

#include <optional>

// The capture back end of a redirection run.
enum PacketRedirectionMethod : int {
    winpkf = 0, // the WinpkFilter NDIS filter
    nfsdk = 1,  // the NetFilter SDK driver
};

// Why a redirection run cannot capture; the application turns each into its message.
enum ProxyErrorCode : int {
    DriverNotLoaded = 0,
    FirewallBlocking = 1,
    BadDriverVersion = 2,
};

// The two packet-redirection drivers by the names users and the remote configuration give
// them: "winpkf" is 0 (WinpkFilter), "nfsdk" is 1 (NetFilter SDK). Exact and case-sensitive;
// anything else names no method.
std::optional<int> parse_packet_redirection_method(const QString &name);
// "winpkf", "nfsdk", or empty for any other value.
QString packet_redirection_method_name(int method);
