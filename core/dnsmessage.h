#pragma once

#include <QByteArray>
#include <QString>

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// DNS messages (RFC 1035): the query the DNS pinger sends, and responses read as they arrive
// from the network. Every offset is checked against the message's length before a byte is
// read, so any input ends the walk inside it.
namespace dns {

constexpr std::size_t HeaderLength = 12;
constexpr std::uint16_t TypeA = 1;
constexpr std::uint16_t TypeCname = 5;
constexpr std::uint16_t TypeAaaa = 28;
constexpr std::uint16_t ClassIn = 1;

using Labels = boost::container::small_vector<std::string_view, 6>;

// The one question of a response.
struct Question {
    Labels labels;           // views into the message, leftmost first
    std::size_t end = 0;     // offset of the zero byte that ends the name
    std::uint16_t type = 0;  // QTYPE
    std::size_t answers = 0; // where the answer section begins: end + 5
    std::uint16_t answer_count = 0;
};

// A response (QR set, more than the header) with a question name of plain labels (1 to 63
// bytes each; a compression pointer or reserved label type is refused) followed by QTYPE and
// QCLASS inside the message; nothing otherwise.
std::optional<Question> read_response_question(const std::uint8_t *message, std::size_t length);

// One resource record: its owner name is skipped in place (labels up to a zero byte or a
// compression pointer, which ends a name), so a record never has to begin with a pointer.
struct Record {
    std::uint16_t type = 0;
    std::uint16_t klass = 0;
    std::size_t rdata = 0; // offset of RDATA
    std::uint16_t rdlength = 0;
    std::size_t next = 0; // offset of the next record
};

// The record at `offset`, when all of it (owner name, fixed fields and RDATA) lies inside the
// message.
std::optional<Record> read_record(const std::uint8_t *message, std::size_t length, std::size_t offset);

std::string join_labels(const Labels &labels);

// A standard recursive query for the A record of `domain`, without additional records.
QByteArray make_query(const QString &domain, std::uint16_t id);

// The id of a datagram that is a response to a standard query with one question (QR set,
// opcode 0, QDCOUNT 1); empty for anything else, datagrams under 12 bytes included.
std::optional<std::uint16_t> response_id(const QByteArray &datagram);

// Whether an answer of the response carries an IN A (4 bytes) or AAAA (16 bytes) record. Names
// are walked as labels or compression pointers, in the questions as in the answers.
bool has_ip_records(const QByteArray &response);

} // namespace dns
