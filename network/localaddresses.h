#pragma once

#include <QString>

#include <unordered_set>

// The machine's temporary IPv6 addresses (random suffix, privacy extensions): the entries of
// <root>/proc/net/if_inet6 flagged IFA_F_TEMPORARY, as QHostAddress writes them. Throws
// std::runtime_error when the file cannot be read. `root` is "/" except in tests.
std::unordered_set<QString> temporaryIpv6Addresses(const QString &root = QStringLiteral("/"));
