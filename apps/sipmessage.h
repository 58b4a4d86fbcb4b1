#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class SipMethod : std::uint8_t {
    INVITE,
    ACK,
    BYE,
    CANCEL,
    REGISTER,
    OPTIONS,
    PRACK,
    SUBSCRIBE,
    NOTIFY,
    PUBLISH,
    INFO,
    REFER,
    MESSAGE,
    UPDATE,
};

// A view of one UDP payload read as SIP; it copies nothing, so the payload must outlive it.
// A request has a method, a response a status code, anything else neither.
struct SipMessage {
    std::string_view text;
    std::optional<SipMethod> method;
    std::optional<std::uint16_t> status_code;

    static SipMessage parse(std::string_view payload);

    bool is_request() const { return method.has_value(); }
    bool is_response() const { return status_code.has_value(); }
    bool is_sip() const { return is_request() || is_response(); }
    // The start line without its CRLF.
    std::string_view first_line() const;
    // The trimmed value of the first header line of exactly that name; empty when absent.
    std::string_view header(std::string_view name) const;
    // The text after the first empty line.
    std::string_view body() const;
};

struct SdpConnection {
    std::string_view net_type;
    std::string_view address_type;
    std::string_view connection_address;
};

// A view of an SDP text. Failures are logged as "Error: " and the failure.
struct SdpBody {
    std::string_view text;

    // The value of the first line of that letter; empty when absent.
    std::string_view line(char letter) const;
    std::optional<SdpConnection> connection() const;
    std::optional<std::string_view> media_port() const;
};
