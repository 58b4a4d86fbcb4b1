#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>

namespace devservices {

// A scripted misbehaviour for requests to one path.
struct Fault {
    enum class Kind {
        Status,        // answer this HTTP status with an error body, whatever the endpoint says
        MalformedJson, // answer 200 with a body that is not JSON
        Close,         // drop the connection without an answer
        Stall,         // answer late (after `delay`), or never when `delay` is negative
        Raw,           // write `pieces` as they are, `delay` apart, then close the connection
    };

    Kind kind = Kind::Status;
    int status = 500;
    std::chrono::milliseconds delay{-1};
    int times = 1;            // requests it applies to; -1 for every one
    QList<QByteArray> pieces; // Raw: the exact bytes of the answer

    static Fault statusCode(int status, int times = 1)
    {
        return {Kind::Status, status, std::chrono::milliseconds(-1), times, {}};
    }
    static Fault malformedJson(int times = 1)
    {
        return {Kind::MalformedJson, 200, std::chrono::milliseconds(-1), times, {}};
    }
    static Fault closeConnection(int times = 1) { return {Kind::Close, 0, std::chrono::milliseconds(-1), times, {}}; }
    static Fault stall(std::chrono::milliseconds delay, int times = 1) { return {Kind::Stall, 0, delay, times, {}}; }
    static Fault stallForever(int times = -1) { return {Kind::Stall, 0, std::chrono::milliseconds(-1), times, {}}; }
    // For a client's framing: an answer that no endpoint would write.
    static Fault raw(QList<QByteArray> pieces, std::chrono::milliseconds pause = std::chrono::milliseconds(0),
                     int times = 1)
    {
        return {Kind::Raw, 0, pause, times, std::move(pieces)};
    }
};

} // namespace devservices
