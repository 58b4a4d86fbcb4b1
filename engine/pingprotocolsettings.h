#pragma once

#include <QString>

#include <utility>

class DiskStorage;

// The ping-protocol codes and their texts. Upper layer: 0 auto, 1 icmp, 2 tcp, 3 udp, 4 tcp_udp;
// lower layer: 0 auto, 1 ipv4, 2 ipv4_and_ipv6. Code 0 leaves the choice to the next source.

// Exact, case-sensitive; any other text (also "auto" and "") gives 0.
int parse_upper_ping_protocol(const QString &text);
int parse_lower_ping_protocol(const QString &text);

// The setting text of a code; std::logic_error for a code outside the table.
QString upper_ping_protocol_name(int code);
QString lower_ping_protocol_name(int code);

// "ICMP", "TCP", ...; empty for a code outside the table.
QString upper_ping_protocol_display_name(int code);
// The upper display text followed by the lower one ("ICMP" + "/IPv4").
QString ping_protocols_display_name(int upper, int lower);

// {upper, lower} from the user's settings; {0, 0} without a store.
std::pair<int, int> read_ping_protocols(const DiskStorage *settings);

// The protocol in force: the user's code unless 0, else the web service's unless 0, else ICMP
// (upper) or IPv4 and IPv6 (lower).
int effective_upper_ping_protocol();
int effective_lower_ping_protocol();
