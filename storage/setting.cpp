/*
 * Reads, writes and deletes one named row of a table, with a per-setting cache in front of the
 * database. attach has to come first: value, set_value and erase throw std::logic_error while
 * there is no storage, except that value may answer from the cache. Each write or erase takes a
 * generation number under the store's mutex, and a read notes the current one; the cache is
 * updated afterwards under its own mutex and refuses a result whose number is older than the one
 * it holds.
 */
#include "setting.h"

#include "core/log.h"
#include "diskstorage.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

const char *const notAttached = "The setting has not been attached to a storage";

const char *columnType(Setting::Type type)
{
    switch (type) {
    case Setting::Type::Text: return "TEXT";
    case Setting::Type::Blob: return "BLOB";
    case Setting::Type::Integer: return "INTEGER";
    }
    // Reached only when type holds a value outside the enum, since each enumerator returns above.
    throw std::logic_error("Unknown SQLite data type");
}

// One write of a setting under the store's lock, numbered from `counter` into `generation`. The
// text of its failure, logged and reported to the store; empty when it succeeded.
template <class Write>
QString writeLocked(DiskStorage &storage, std::uint64_t &counter, std::uint64_t &generation, Write write)
{
    QString failure;
    {
        std::lock_guard lock(storage.mutex());
        // The number is taken before the outcome is known, so even a failed erase outdates the
        // reads that ran before it.
        generation = ++counter;
        failure = write(storage.database());
    }
    // Logging and reporting wait until the lock is released, so neither runs with the store's
    // mutex held.
    if (!failure.isEmpty()) {
        log_error(failure.toStdString());
        storage.reportWriteFailure(failure);
    }
    return failure;
}

} // namespace

Setting::Setting(QVariant default_value) : default_value(std::move(default_value)) {}

void Setting::attach(DiskStorage *storage, const QString &table, const QString &name, Type type)
{
    // Table names cannot be bound as SQL parameters, so the name goes into the text as it is and
    // must come from the program.
    const QString statement = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT, value %2)")
                                  .arg(table, QLatin1String(columnType(type)));
    std::lock_guard lock(storage->mutex());
    QSqlQuery query(storage->database());
    if (!query.exec(statement)) {
        throw std::runtime_error(QStringLiteral("Cannot init setting `%1::%2`: %3")
                                     .arg(table, name, query.lastError().text())
                                     .toStdString());
    }
    // The members change only once the table exists, so a throw above leaves the setting as it
    // was.
    this->storage = storage;
    this->table = table;
    this->name = name;
}

QString Setting::qualified_name() const
{
    return QStringLiteral("`%1::%2`").arg(table, name);
}

void Setting::store_in_cache(const QVariant &value, std::uint64_t generation) const
{
    std::lock_guard lock(cache_mutex);
    // Example: a read notes generation 4, then a write takes 5 and caches its value; the read's
    // late result has 4 < 5 and is dropped. Equal numbers pass, so a read made after write 5 may
    // fill the cache.
    if (generation < cached_generation)
        return;
    cached = value;
    cached_generation = generation;
}

QVariant Setting::value() const
{
    // The flag is loaded once, so the lookup here and the store at the end follow the same
    // decision even when another thread switches the cache in between.
    const bool caching = cache_enabled.load();
    if (caching) {
        std::lock_guard lock(cache_mutex);
        // An invalid QVariant stands for an empty cache, so a setting with neither row nor default
        // queries the database on every read.
        if (cached.isValid())
            return cached;
    }

    QVariant result = default_value;
    if (!storage)
        throw std::logic_error(notAttached);

    bool read = false;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(storage->mutex());
        QSqlQuery query(storage->database());
        query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name=:name LIMIT 1").arg(table));
        query.bindValue(QStringLiteral(":name"), name);
        if (query.exec()) {
            read = true;
            if (query.next())
                result = query.value(0);
        }
        // Taken under the same lock as the query, so the number belongs to exactly the state the
        // query saw.
        generation = write_generation;
    }

    // A failed read answers with the default this once; caching it would hide the stored value
    // for the rest of the run.
    if (read && caching)
        store_in_cache(result, generation);
    return result;
}

bool Setting::set_value(const QVariant &value)
{
    if (!storage)
        throw std::logic_error(notAttached);

    std::uint64_t generation = 0;
    const QString failure =
        writeLocked(*storage, write_generation, generation, [this, &value](QSqlDatabase &database) -> QString {
            QSqlQuery count(database);
            count.prepare(QStringLiteral("SELECT COUNT(name) FROM %1 WHERE name=:name").arg(table));
            count.bindValue(QStringLiteral(":name"), name);
            if (!count.exec())
                return QStringLiteral("Cannot get quantity of ") + qualified_name() + QStringLiteral(": ")
                       + count.lastError().text();
            // The lock held by writeLocked keeps this answer true until the write below. The table
            // as attach creates it has no unique key on name, so nothing else would stop a second
            // row.
            const bool exists = count.next() && count.value(0).toInt() != 0;
            QSqlQuery write(database);
            write.prepare(exists ? QStringLiteral("UPDATE %1 SET value=:value WHERE name=:name").arg(table)
                                 : QStringLiteral("INSERT INTO %1 (name, value) VALUES (:name, :value)").arg(table));
            write.bindValue(QStringLiteral(":name"), name);
            write.bindValue(QStringLiteral(":value"), value);
            if (!write.exec())
                return QStringLiteral("Cannot write ") + qualified_name() + QStringLiteral(": ")
                       + write.lastError().text();
            return QString();
        });
    // After a failure the file still holds the old value, and so does the cache if it held anything.
    if (!failure.isEmpty())
        return false;
    if (cache_enabled.load())
        store_in_cache(value, generation);
    return true;
}

// Erasing a row that does not exist also succeeds, since a DELETE that matches nothing is no SQL
// error.
bool Setting::erase()
{
    if (!storage)
        throw std::logic_error(notAttached);

    std::uint64_t generation = 0;
    const QString failure =
        writeLocked(*storage, write_generation, generation, [this](QSqlDatabase &database) -> QString {
            QSqlQuery query(database);
            query.prepare(QStringLiteral("DELETE FROM '%1' WHERE name=:name").arg(table));
            query.bindValue(QStringLiteral(":name"), name);
            if (!query.exec())
                return QStringLiteral("Cannot erase ") + qualified_name() + QStringLiteral(": ")
                       + query.lastError().text();
            return QString();
        });
    // Whatever the outcome, the next read asks the file.
    store_in_cache(QVariant(), generation);
    return failure.isEmpty();
}

void Setting::set_cache_enabled(bool enabled)
{
    cache_enabled.store(enabled);
    // Writes made while the cache was off did not reach it.
    std::lock_guard lock(cache_mutex);
    // cached_generation stays as it is, so a late result older than the last cached one is still
    // refused.
    cached = QVariant();
}
