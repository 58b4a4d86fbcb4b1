#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace devservices {

// Files only their owner may read: private keys and secrets of the local services.
class PrivateFile {
public:
    // Writes `bytes` to `path` with mode 0600, replacing the file in one step. False on failure.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // The whole file, or nothing when it does not exist or cannot be read.
    static std::optional<QByteArray> read(const QString &path);
};

} // namespace devservices
