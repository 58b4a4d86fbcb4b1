#pragma once

#include <QtGlobal>

class QNetworkReply;

// How much one reply of the web services may bring. A reply is buffered whole before it is read,
// so a body over its kind's limit would only cost memory: it is aborted as soon as its declared
// length or what has arrived passes the limit, with an error line, and ends like any failed
// reply (OperationCanceledError).
class ReplyLimit {
public:
    // JSON answers: configuration, update check, messages, ping rules, profile, events.
    static constexpr qint64 json = 4 * 1024 * 1024;
    // Pictures of the image cache.
    static constexpr qint64 image = 8 * 1024 * 1024;

    // Watches `reply` from now on; `tag` (a string constant) heads the error line.
    static void apply(QNetworkReply *reply, qint64 limit, const char *tag);
    // True when apply() aborted the reply for its size.
    static bool exceeded(const QNetworkReply *reply);
};
