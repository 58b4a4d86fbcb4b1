#include "dnsmessage.h"

#include <QStringList>

namespace dns {
namespace {

std::uint16_t read_be16(const std::uint8_t *at)
{
    return static_cast<std::uint16_t>(at[0] << 8 | at[1]);
}

void append_be16(QByteArray &bytes, std::uint16_t value)
{
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value));
}

// The offset just past the name at `offset`: labels up to a zero byte, or a two-byte pointer
// that ends the name. Empty when the name runs past the end or uses a reserved label type.
std::optional<std::size_t> skip_name(const std::uint8_t *message, std::size_t length, std::size_t offset)
{
    std::size_t p = offset;
    while (p < length) {
        const std::uint8_t label = message[p];
        if (label == 0)
            return p + 1;
        if ((label & 0xC0) == 0xC0)
            return p + 2 <= length ? std::optional<std::size_t>(p + 2) : std::nullopt;
        if (label > 63)
            return std::nullopt;
        p += 1 + label;
    }
    return std::nullopt;
}

const std::uint8_t *bytes_of(const QByteArray &bytes)
{
    return reinterpret_cast<const std::uint8_t *>(bytes.constData());
}

} // namespace

std::optional<Question> read_response_question(const std::uint8_t *message, std::size_t length)
{
    if (length <= HeaderLength || (message[2] & 0x80) == 0)
        return std::nullopt;
    Question question;
    std::size_t p = HeaderLength;
    for (;;) {
        if (p >= length)
            return std::nullopt;
        const std::uint8_t label = message[p];
        if (label == 0)
            break;
        if (label > 63 || p + 1 + label > length)
            return std::nullopt;
        question.labels.emplace_back(reinterpret_cast<const char *>(message + p + 1), label);
        p += 1 + label;
    }
    question.end = p;
    if (p + 5 > length)
        return std::nullopt;
    question.type = read_be16(message + p + 1);
    question.answers = p + 5;
    question.answer_count = read_be16(message + 6);
    return question;
}

std::optional<Record> read_record(const std::uint8_t *message, std::size_t length, std::size_t offset)
{
    const std::optional<std::size_t> name_end = skip_name(message, length, offset);
    if (!name_end || *name_end + 10 > length)
        return std::nullopt;
    const std::size_t p = *name_end;
    Record record;
    record.type = read_be16(message + p);
    record.klass = read_be16(message + p + 2);
    record.rdlength = read_be16(message + p + 8);
    record.rdata = p + 10;
    record.next = record.rdata + record.rdlength;
    if (record.next > length)
        return std::nullopt;
    return record;
}

std::string join_labels(const Labels &labels)
{
    std::string name;
    for (const std::string_view label : labels) {
        if (!name.empty())
            name += '.';
        name.append(label);
    }
    return name;
}

QByteArray make_query(const QString &domain, std::uint16_t id)
{
    QByteArray query;
    append_be16(query, id);
    append_be16(query, 0x0100);
    append_be16(query, 1);
    append_be16(query, 0);
    append_be16(query, 0);
    append_be16(query, 0);
    for (const QString &label : domain.split(QLatin1Char('.'))) {
        const QByteArray bytes = label.toUtf8().left(63);
        query.append(static_cast<char>(bytes.size()));
        query.append(bytes);
    }
    query.append('\0');
    append_be16(query, TypeA);
    append_be16(query, ClassIn);
    return query;
}

std::optional<std::uint16_t> response_id(const QByteArray &datagram)
{
    if (static_cast<std::size_t>(datagram.size()) < HeaderLength)
        return std::nullopt;
    const std::uint8_t *message = bytes_of(datagram);
    if (!(message[2] & 0x80) || (message[2] & 0x78) || read_be16(message + 4) != 1)
        return std::nullopt;
    return read_be16(message);
}

bool has_ip_records(const QByteArray &response)
{
    const std::uint8_t *message = bytes_of(response);
    const auto length = static_cast<std::size_t>(response.size());
    if (length <= HeaderLength || !(message[2] & 0x80))
        return false;
    const int questions = read_be16(message + 4);
    int answers = read_be16(message + 6);
    std::size_t at = HeaderLength;
    for (int i = 0; i < questions; ++i) {
        const std::optional<std::size_t> end = skip_name(message, length, at);
        if (!end || *end + 4 > length)
            return false;
        at = *end + 4;
    }
    for (; answers > 0; --answers) {
        const std::optional<Record> record = read_record(message, length, at);
        if (!record)
            return false;
        if (record->klass == ClassIn
            && ((record->type == TypeA && record->rdlength == 4)
                || (record->type == TypeAaaa && record->rdlength == 16)))
            return true;
        at = record->next;
    }
    return false;
}

} // namespace dns
