#include "dnsmessage.h"

#include <QStringList>

namespace dnsmessage {
namespace {

constexpr int HeaderSize = 12;

std::uint16_t word(const QByteArray &bytes, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]));
}

void putWord(QByteArray &bytes, std::uint16_t value)
{
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value));
}

// The offset just past the name at `at`: labels up to a zero byte, or a two-byte pointer
// that ends the name. Empty when the name runs past the end or uses a reserved label kind.
std::optional<qsizetype> skipName(const QByteArray &message, qsizetype at)
{
    while (at < message.size()) {
        const auto length = static_cast<std::uint8_t>(message[at]);
        if (length == 0)
            return at + 1;
        if ((length & 0xC0) == 0xC0)
            return at + 2 <= message.size() ? std::optional<qsizetype>(at + 2) : std::nullopt;
        if (length & 0xC0)
            return std::nullopt;
        at += 1 + length;
    }
    return std::nullopt;
}

} // namespace

QByteArray makeQuery(const QString &domain, std::uint16_t id)
{
    QByteArray query;
    putWord(query, id);
    putWord(query, 0x0100);
    putWord(query, 1);
    putWord(query, 0);
    putWord(query, 0);
    putWord(query, 0);
    for (const QString &label : domain.split(QLatin1Char('.'))) {
        const QByteArray bytes = label.toUtf8().left(63);
        query.append(static_cast<char>(bytes.size()));
        query.append(bytes);
    }
    query.append('\0');
    putWord(query, 1);
    putWord(query, 1);
    return query;
}

std::optional<std::uint16_t> responseId(const QByteArray &datagram)
{
    if (datagram.size() < HeaderSize)
        return std::nullopt;
    const auto flags = static_cast<std::uint8_t>(datagram[2]);
    if (!(flags & 0x80) || (flags & 0x78) || word(datagram, 4) != 1)
        return std::nullopt;
    return word(datagram, 0);
}

bool hasIpRecords(const QByteArray &response)
{
    if (response.size() <= HeaderSize || !(static_cast<std::uint8_t>(response[2]) & 0x80))
        return false;
    const int questions = word(response, 4);
    int answers = word(response, 6);
    qsizetype at = HeaderSize;
    for (int i = 0; i < questions; ++i) {
        const auto end = skipName(response, at);
        if (!end || *end + 4 > response.size())
            return false;
        at = *end + 4;
    }
    for (; answers > 0; --answers) {
        const auto end = skipName(response, at);
        if (!end || *end + 10 > response.size())
            return false;
        const std::uint16_t type = word(response, *end);
        const std::uint16_t klass = word(response, *end + 2);
        const std::uint16_t length = word(response, *end + 8);
        const qsizetype data = *end + 10;
        if (data + length > response.size())
            return false;
        if (klass == 1 && ((type == 1 && length == 4) || (type == 28 && length == 16)))
            return true;
        at = data + length;
    }
    return false;
}

} // namespace dnsmessage
