#include "sipmessage.h"

#include "core/log.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 14> methodNames{"INVITE",  "ACK",   "BYE",       "CANCEL", "REGISTER",
                                                       "OPTIONS", "PRACK", "SUBSCRIBE", "NOTIFY", "PUBLISH",
                                                       "INFO",    "REFER", "MESSAGE",   "UPDATE"};

bool isDelimiter(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

// The text from `from` up to the next space, CR or LF.
std::string_view token(std::string_view text, std::size_t from = 0)
{
    if (from >= text.size())
        return {};
    std::size_t end = from;
    while (end < text.size() && !isDelimiter(text[end]))
        ++end;
    return text.substr(from, end - from);
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isDelimiter(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isDelimiter(text.back()))
        text.remove_suffix(1);
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<std::uint16_t> statusCode(std::string_view digits)
{
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

void logFailure(const char *text)
{
    log_error(std::string("Error: ") + text);
}

} // namespace

SipMessage SipMessage::parse(std::string_view payload)
{
    SipMessage message;
    message.text = payload;
    const std::string_view methodToken = token(payload);
    for (std::size_t i = 0; i < methodNames.size(); ++i) {
        if (methodToken != methodNames[i])
            continue;
        const std::size_t firstSpace = payload.find(' ');
        if (firstSpace == std::string_view::npos)
            break;
        const std::string_view rest = payload.substr(firstSpace + 1);
        if (!startsWith(rest, "sip:"))
            break;
        const std::size_t secondSpace = rest.find(' ', 4);
        if (secondSpace == std::string_view::npos || !startsWith(rest.substr(secondSpace + 1), "SIP/"))
            break;
        message.method = static_cast<SipMethod>(i);
        return message;
    }
    if (startsWith(payload, "SIP/")) {
        const std::size_t firstSpace = payload.find(' ');
        if (firstSpace != std::string_view::npos)
            message.status_code = statusCode(token(payload, firstSpace + 1));
    }
    return message;
}

std::string_view SipMessage::first_line() const
{
    const std::size_t end = text.find("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

std::string_view SipMessage::header(std::string_view name) const
{
    std::size_t lineStart = text.find("\r\n");
    if (lineStart == std::string_view::npos || name.empty())
        return {};
    lineStart += 2;
    while (lineStart <= text.size()) {
        const std::size_t lineEnd = text.find("\r\n", lineStart);
        const std::string_view line =
            text.substr(lineStart, (lineEnd == std::string_view::npos ? text.size() : lineEnd) - lineStart);
        if (line.empty())
            return {};
        if (startsWith(line, name)) {
            const std::size_t colon = line.find(':');
            const std::string_view key = colon == std::string_view::npos ? line : line.substr(0, colon);
            if (trim(key) == name)
                return colon == std::string_view::npos ? std::string_view() : trim(line.substr(colon + 1));
        }
        if (lineEnd == std::string_view::npos)
            return {};
        lineStart = lineEnd + 2;
    }
    return {};
}

std::string_view SipMessage::body() const
{
    if (text.size() < 4)
        return {};
    const std::size_t end = text.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(end + 4);
}

std::string_view SdpBody::line(char letter) const
{
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lineEnd = text.find("\r\n", lineStart);
        const std::string_view current =
            text.substr(lineStart, (lineEnd == std::string_view::npos ? text.size() : lineEnd) - lineStart);
        if (!current.empty() && current.front() == letter) {
            if (current.size() < 2)
                return {};
            std::string_view value = current.substr(2 <= current.size() ? 2 : current.size());
            while (!value.empty() && isDelimiter(value.back()))
                value.remove_suffix(1);
            return value;
        }
        if (lineEnd == std::string_view::npos)
            break;
        lineStart = lineEnd + 2;
    }
    return {};
}

std::optional<SdpConnection> SdpBody::connection() const
{
    const std::string_view value = line('c');
    if (value.empty()) {
        logFailure("No net type found");
        return std::nullopt;
    }
    SdpConnection result;
    result.net_type = token(value);
    const std::size_t firstSpace = value.find(' ');
    if (firstSpace == std::string_view::npos) {
        logFailure("No address type found");
        return std::nullopt;
    }
    result.address_type = token(value, firstSpace + 1);
    const std::size_t secondSpace = value.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos) {
        logFailure("No connection address found");
        return std::nullopt;
    }
    result.connection_address = token(value, secondSpace + 1);
    return result;
}

std::optional<std::string_view> SdpBody::media_port() const
{
    const std::string_view value = line('m');
    if (value.empty()) {
        logFailure("No media description found");
        return std::nullopt;
    }
    const std::size_t firstSpace = value.find(' ');
    if (firstSpace == std::string_view::npos) {
        logFailure("No port found");
        return std::nullopt;
    }
    return token(value, firstSpace + 1);
}
