#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

// Reads the lookup service's HTTP/1.1 reply as it arrives: the header block, then a body of
// exactly Content-Length bytes or a chunked body. Lengths are bounded to 16 bits; anything the
// reader cannot frame soundly ends it in Failed, so that the lookup never waits for bytes that
// cannot come.
class IpInfoReplyReader {
public:
    enum class State { Header, Body, Done, Failed };

    // The largest Content-Length, chunk size and whole body it accepts.
    static constexpr std::uint32_t MaxLength = 65535;
    // The largest header block, its end included.
    static constexpr int MaxHeaderBytes = 16 * 1024;

    // Takes the next received bytes; returns the state after them. Bytes after Done or Failed
    // are ignored.
    State feed(const QByteArray &bytes);

    State state() const { return state_; }
    // The body, once Done.
    const QByteArray &body() const { return body_; }
    // Why it Failed: the log line's text after the tag.
    const std::string &error() const { return error_; }

    // What the header said; for the log.
    bool chunked() const { return chunked_; }
    std::uint32_t contentLength() const { return contentLength_; }
    bool headerRead() const { return state_ != State::Header; }

private:
    State fail(std::string error);
    State readHeader();
    State readChunks();

    State state_ = State::Header;
    QByteArray buffer_;
    QByteArray body_;
    std::string error_;
    bool chunked_ = false;
    bool lengthGiven_ = false;
    std::uint32_t contentLength_ = 0;
};
