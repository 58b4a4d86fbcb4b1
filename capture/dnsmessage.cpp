/*
 * Walks DNS messages in place, checking each offset against the message length before reading
 * there. A caller starts with read_response_question, hands its answers offset to read_record, and
 * then continues from each record's next offset. A message that breaks off or has a malformed name
 * yields nullopt.
 */
#include "dnsmessage.h"

#include "packetheaders.h"

namespace dns {

std::optional<Question> read_response_question(const std::uint8_t *message, std::size_t length)
{
    // The top bit of byte 2 marks a response, so queries are refused; the length test must come
    // first.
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
    // The closing zero, type and class take 1 + 2 + 2 bytes. After a 12-byte header, "a.com" ends
    // at 18 and the answers start at 23.
    if (p + 5 > length)
        return std::nullopt;
    question.type = packet::read_be16(message + p + 1);
    question.answers = p + 5;
    question.answer_count = packet::read_be16(message + 6);
    return question;
}

std::optional<Record> read_record(const std::uint8_t *message, std::size_t length, std::size_t offset)
{
    std::size_t p = offset;
    for (;;) {
        if (p >= length)
            return std::nullopt;
        const std::uint8_t label = message[p];
        if (label == 0) {
            ++p;
            break;
        }
        // A compression pointer takes two bytes and ends the name. It is not followed, so a
        // pointer loop cannot trap the reader.
        if ((label & 0xC0) == 0xC0) {
            p += 2;
            break;
        }
        if (label > 63)
            return std::nullopt;
        p += 1 + label;
    }
    if (p + 10 > length)
        return std::nullopt;
    Record record;
    record.type = packet::read_be16(message + p);
    record.klass = packet::read_be16(message + p + 2);
    record.rdlength = packet::read_be16(message + p + 8);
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

} // namespace dns
