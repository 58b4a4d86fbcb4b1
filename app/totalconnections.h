#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

// The signed-in user's persistent count of proxied connections on this machine. The stored
// text is a JSON object with one member per user and machine ("<user id>@<hardware id>"); each
// sign-in reloads the count of its own member, a save rewrites that member and keeps the others.
class TotalConnections {
public:
    TotalConnections(std::function<QString()> read, std::function<void(const QString &)> write)
        : read_(std::move(read)), write_(std::move(write))
    {
    }

    static QString keyOf(std::int32_t userId, const std::string &hardwareId);

    // Takes the count of `key` from the stored text: 0 when the text is not a JSON object, the
    // member is missing, or it holds no integer above 0.
    void load(const QString &key);
    // Writes the count under the key unless it is 0. Text that is not a JSON object is
    // replaced by a fresh one.
    void save() const;
    void add() { ++count_; }

    std::int64_t count() const { return count_; }
    const QString &key() const { return key_; }

private:
    std::function<QString()> read_;
    std::function<void(const QString &)> write_;
    QString key_;
    std::int64_t count_ = 0;
};
