#pragma once

#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <mutex>

class DiskStorage;

// One stored value of the settings store: a fixed table, a fixed name and a default. Reads are
// cached per setting; every statement runs under the store's mutex. Safe to use from any thread.
class Setting {
public:
    // The column type of the table that holds the value.
    enum class Type { Text, Blob, Integer };

    // An invalid default means the setting has none.
    explicit Setting(QVariant default_value = QVariant());
    Setting(const Setting &) = delete;
    Setting &operator=(const Setting &) = delete;

    // Creates the table when missing and binds the setting to it. Throws std::runtime_error
    // when the table cannot be created, std::logic_error for an unknown type. Used by
    // DiskStorage::open only.
    void attach(DiskStorage *storage, const QString &table, const QString &name, Type type);

    // The stored value, else the default. The kind of the result is the column's for a value
    // read from the file, the given one for a default or cached value: readers convert.
    QVariant value() const;
    // Inserts or updates the row. False (and logged) when nothing was written; the cache then
    // keeps what the file holds.
    bool set_value(const QVariant &value);
    // Deletes the row so that the default shows again. False (and logged) when the delete failed.
    bool erase();
    // Off for values another process may change behind our back (saved credentials).
    void set_cache_enabled(bool enabled);

private:
    QString qualified_name() const;
    // Stores a value in the cache unless a later write or erase already did.
    void store_in_cache(const QVariant &value, std::uint64_t generation) const;

    QVariant default_value;
    DiskStorage *storage = nullptr;
    QString table;
    QString name;
    std::atomic<bool> cache_enabled{true};
    mutable std::mutex cache_mutex;
    mutable QVariant cached;
    // A read and a write racing each other must not leave the older value in the cache: every
    // write or erase takes the next number under the store mutex, and the cache only ever
    // moves forward. write_generation is guarded by the store mutex, cached_generation by the
    // cache mutex, so the two mutexes are never held together.
    std::uint64_t write_generation = 0;
    mutable std::uint64_t cached_generation = 0;
};
