#include "ipinforeply.h"

#include <QList>

#include <cctype>

IpInfoReplyReader::State IpInfoReplyReader::fail(std::string error)
{
    error_ = std::move(error);
    buffer_.clear();
    body_.clear();
    return state_ = State::Failed;
}

IpInfoReplyReader::State IpInfoReplyReader::feed(const QByteArray &bytes)
{
    if (state_ == State::Done || state_ == State::Failed)
        return state_;
    buffer_.append(bytes);
    if (state_ == State::Header) {
        readHeader();
        if (state_ != State::Body)
            return state_;
    }
    if (chunked_)
        return readChunks();
    if (static_cast<std::uint32_t>(buffer_.size()) < contentLength_)
        return state_;
    // Anything after the declared length is not part of the reply.
    body_ = buffer_.left(contentLength_);
    buffer_.clear();
    return state_ = State::Done;
}

namespace {
// A decimal or hexadecimal length of at most MaxLength; false for anything else (empty,
// signs, blanks inside, too large).
bool parseLength(const QByteArray &text, int base, std::uint32_t &value, bool &tooLarge)
{
    tooLarge = false;
    if (text.isEmpty() || text.size() > 64)
        return false;
    std::uint64_t result = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        result = result * base + digit;
        if (result > IpInfoReplyReader::MaxLength)
            tooLarge = true;
        if (result > 0xffffffffull)
            result = 0xffffffffull; // keeps reading the digits; the size is refused anyway
    }
    value = static_cast<std::uint32_t>(result);
    return true;
}
} // namespace

IpInfoReplyReader::State IpInfoReplyReader::readHeader()
{
    const qsizetype end = buffer_.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer_.size() > MaxHeaderBytes)
            return fail("Header too large");
        return state_;
    }
    if (end + 4 > MaxHeaderBytes)
        return fail("Header too large");

    const QList<QByteArray> lines = buffer_.left(end).split('\n');
    const QByteArray status = lines.value(0).trimmed();
    // "HTTP/1.1 200 OK": only a 2xx status carries an answer.
    const QList<QByteArray> statusParts = status.split(' ');
    if (statusParts.size() < 2 || !statusParts[0].startsWith("HTTP/") || statusParts[1].size() != 3
        || statusParts[1][0] != '2' || !std::isdigit(static_cast<unsigned char>(statusParts[1][1]))
        || !std::isdigit(static_cast<unsigned char>(statusParts[1][2])))
        return fail("Unexpected status: " + status.left(64).toStdString());

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        // Header names are case-insensitive in HTTP: a server or a proxy on the way may write
        // "content-length", and its reply is as sound as any other.
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            std::uint32_t length = 0;
            bool tooLarge = false;
            if (!parseLength(value, 10, length, tooLarge))
                return fail("Invalid content length");
            if (tooLarge)
                return fail("Content length too large");
            lengthGiven_ = true;
            contentLength_ = length;
        } else if (name == "transfer-encoding" && value.toLower() == "chunked") {
            chunked_ = true;
        }
    }
    if (!chunked_ && (!lengthGiven_ || contentLength_ == 0))
        return fail("Content length missing or 0");
    buffer_.remove(0, end + 4);
    return state_ = State::Body;
}

IpInfoReplyReader::State IpInfoReplyReader::readChunks()
{
    for (;;) {
        const qsizetype lineEnd = buffer_.indexOf("\r\n");
        if (lineEnd < 0) {
            // A size line is a few digits; one this long will never end well.
            if (buffer_.size() > 64)
                return fail("Invalid chunk size");
            return state_;
        }
        QByteArray sizeText = buffer_.left(lineEnd);
        if (const qsizetype semicolon = sizeText.indexOf(';'); semicolon >= 0)
            sizeText.truncate(semicolon); // chunk extensions carry nothing for us
        std::uint32_t size = 0;
        bool tooLarge = false;
        if (!parseLength(sizeText.trimmed(), 16, size, tooLarge))
            return fail("Invalid chunk size");
        if (tooLarge || body_.size() + size > MaxLength)
            return fail("Chunk size too large");
        if (size == 0) {
            buffer_.clear();
            return state_ = State::Done;
        }
        const qsizetype needed = lineEnd + 2 + size + 2;
        if (buffer_.size() < needed)
            return state_;
        if (buffer_.mid(lineEnd + 2 + size, 2) != "\r\n")
            return fail("Invalid chunk end");
        body_.append(buffer_.mid(lineEnd + 2, size));
        buffer_.remove(0, needed);
    }
}
