#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The DNS messages of the DNS pinger: its A query and what it reads of a response.
namespace dnsmessage {

// A standard recursive query for the A record of `domain`, without additional records.
QByteArray makeQuery(const QString &domain, std::uint16_t id);

// The id of a datagram that is a response to a standard query with one question (QR set,
// opcode 0, QDCOUNT 1); empty for anything else, datagrams under 12 bytes included.
std::optional<std::uint16_t> responseId(const QByteArray &datagram);

// Whether an answer of the response carries an IN A (4 bytes) or AAAA (16 bytes) record. Names
// are walked as labels or compression pointers; nothing is read past the end.
bool hasIpRecords(const QByteArray &response);

} // namespace dnsmessage
