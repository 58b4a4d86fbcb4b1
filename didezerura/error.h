#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace didezerura {

// The outcome of an engine call that can fail with an explanation: empty on success, else the
// text of what went wrong. Converts to true when it carries an error, like std::error_code.
class Error {
public:
    Error() = default;
    explicit Error(std::string text) : text_(std::move(text)) {}

    bool has_error() const noexcept { return text_.has_value(); }
    explicit operator bool() const noexcept { return has_error(); }
    // The error text; empty on success.
    const std::string &text() const noexcept;

    // Throws std::runtime_error with the text when this carries an error.
    void throw_if_error() const;

    bool operator==(const Error &other) const = default;

private:
    std::optional<std::string> text_;
};

// Result codes of the engine calls that answer with an int: 0 on success.
enum QUORVAN_RESULT : int {
    QUORVAN_OK = 0,
    QUORVAN_ERROR_INVALID_ARGUMENT = 1, // also: no live connection has the descriptor
    QUORVAN_ERROR_NOT_INITIALIZED = 2,
    QUORVAN_ERROR_ALREADY_INITIALIZED = 3,
    QUORVAN_ERROR_BAD_RESPONSE = 4,
    QUORVAN_ERROR_CERTIFICATE = 5,
    QUORVAN_ERROR_INTERNAL = 6,
    QUORVAN_ERROR_CANCELLED = 7,
    QUORVAN_ERROR_UNREACHABLE = 8,
    QUORVAN_ERROR_CONNECTION_STATE = 9, // not started yet, started already, or finished sending
    QUORVAN_ERROR_BUFFER_FULL = 10,     // the upstream buffer is at its hard bound
};

// The text of a result code; never null. Unknown codes give "Unknown error".
const char *quorvan_get_error_string(int code);
// The same texts, under the name the update check uses.
const char *quorvan_error_to_string(int code);

} // namespace didezerura
