#pragma once

#include <QString>

#include <optional>

// The two packet-redirection drivers by the names users and the remote configuration give
// them: "winpkf" is 0 (WinpkFilter), "nfsdk" is 1 (NetFilter SDK). Exact and case-sensitive;
// anything else names no method.
std::optional<int> parse_packet_redirection_method(const QString &name);
