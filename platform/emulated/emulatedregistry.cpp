/*
 * Keeps a registry as four trees of keys, one for each pair of hive and view, and optionally
 * mirrors them to a JSON file. createKey() and openKey() walk a path to a key and give out a
 * handle, and the value calls then work on the key behind that handle. Changes to keys or values
 * end in save(), which rewrites the whole file while the mutex is still held. The maps are indexed
 * by lower-case name, while the entries hold the name as it was given.
 */
#include "emulatedregistry.h"
#include "jsonstorefile.h"

#include "../lasterror.h"
#include "../widetext.h"

#include <QJsonObject>

#include <cstring>

namespace platform {
namespace {

// Splits at backslashes and drops empty parts, so "\A\\B\" gives A and B. An empty path gives no
// parts, which makes the callers stop at the root key itself.
std::vector<std::wstring> components(const std::wstring &path)
{
    std::vector<std::wstring> parts;
    std::wstring part;
    for (wchar_t c : path) {
        if (c == L'\\') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// The 64-bit view is the default: access bits without KeyWow64_32Key select it.
RegistryViewBits viewOf(std::uint32_t access)
{
    return (access & KeyWow64_32Key) ? RegistryViewBits::View32 : RegistryViewBits::View64;
}

// The number is the first index of roots_, and the text is the member name in the file. Changing
// the text would make existing files load as empty hives.
const char *hiveName(int hive)
{
    return hive == 0 ? "LocalMachine" : "CurrentUser";
}

// The numbers follow the order of RegistryViewBits, where View64 is 0.
const char *viewName(int view)
{
    return view == 0 ? "64" : "32";
}

// Calls itself for each subkey. A key's own name is not among its members, since the parent stores
// it as the member name.
QJsonObject toJson(const EmulatedRegistry::Key &key)
{
    QJsonObject values;
    for (const auto &[id, value] : key.values) {
        QJsonObject v;
        v.insert(QStringLiteral("type"), static_cast<qint64>(value.type));
        // Value data may be any bytes, which JSON text cannot hold directly, so it is stored as
        // Base64: the bytes 01 00 00 00 become "AQAAAA==".
        v.insert(QStringLiteral("data"),
                 QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(value.data.data()),
                                                static_cast<qsizetype>(value.data.size()))
                                         .toBase64()));
        // Written with its original letter case; fromJson() derives the lower-case index again.
        values.insert(QString::fromStdWString(value.name), v);
    }
    QJsonObject keys;
    for (const auto &[id, sub] : key.keys)
        keys.insert(QString::fromStdWString(sub->name), toJson(*sub));
    QJsonObject out;
    out.insert(QStringLiteral("values"), values);
    out.insert(QStringLiteral("keys"), keys);
    return out;
}

// The reverse of toJson(). Missing members read as empty objects, so a hive or view that the file
// lacks simply yields an empty key. If two names differ only in letter case, the one read later
// wins.
void fromJson(const QJsonObject &object, EmulatedRegistry::Key &key)
{
    const QJsonObject values = object.value(QStringLiteral("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QJsonObject v = it.value().toObject();
        EmulatedRegistry::Value value;
        value.name = it.key().toStdWString();
        value.type = static_cast<std::uint32_t>(v.value(QStringLiteral("type")).toInteger());
        const QByteArray data = QByteArray::fromBase64(v.value(QStringLiteral("data")).toString().toLatin1());
        value.data.assign(data.begin(), data.end());
        key.values[toLower(value.name)] = std::move(value);
    }
    const QJsonObject keys = object.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        auto sub = std::make_unique<EmulatedRegistry::Key>();
        sub->name = it.key().toStdWString();
        fromJson(it.value().toObject(), *sub);
        key.keys[toLower(sub->name)] = std::move(sub);
    }
}

} // namespace

EmulatedRegistry::EmulatedRegistry() = default;

EmulatedRegistry::EmulatedRegistry(QString file) : file_(std::move(file))
{
    // No lock is needed here, as no other thread can know the object yet.
    load();
}

EmulatedRegistry::~EmulatedRegistry() = default;

EmulatedRegistry::Key &EmulatedRegistry::root(RegistryHive hive, RegistryViewBits view)
{
    return roots_[static_cast<int>(hive)][static_cast<int>(view)];
}

// Must run with the mutex held. It walks the tree without creating anything and returns null at
// the first missing part.
const EmulatedRegistry::Key *EmulatedRegistry::find(RegistryHive hive, const std::wstring &path,
                                                    RegistryViewBits view) const
{
    const Key *key = &roots_[static_cast<int>(hive)][static_cast<int>(view)];
    for (const auto &part : components(path)) {
        const auto it = key->keys.find(toLower(part));
        if (it == key->keys.end())
            return nullptr;
        key = it->second.get();
    }
    return key;
}

std::optional<std::uint32_t> EmulatedRegistry::failure(RegistryOperation operation) const
{
    const auto it = failures_.find(operation);
    if (it == failures_.end())
        return std::nullopt;
    return it->second;
}

// The shared body of createKey() and openKey(). The operation selects both which forced failure
// applies and whether missing keys are created or reported as ErrorFileNotFound.
std::uint32_t EmulatedRegistry::openOrCreate(RegistryOperation operation, RegistryHive hive, const std::wstring &path,
                                             std::uint32_t access, RegistryHandle &handle)
{
    std::lock_guard lock(mutex_);
    if (auto code = failure(operation))
        return *code;
    Key *key = &root(hive, viewOf(access));
    bool changed = false;
    for (const auto &part : components(path)) {
        auto it = key->keys.find(toLower(part));
        if (it == key->keys.end()) {
            if (operation != RegistryOperation::CreateKey)
                return ErrorFileNotFound;
            auto sub = std::make_unique<Key>();
            sub->name = part;
            // Each missing level is created: for "A\B\C" with only A present, both B and C are
            // added, followed by a single save after the loop.
            it = key->keys.emplace(toLower(part), std::move(sub)).first;
            changed = true;
        }
        key = it->second.get();
    }
    handle = nextHandle_++;
    // The raw pointer stays valid for the life of the handle, because keys are held by unique_ptr
    // and no operation here removes one. The right to write is fixed now, from the access asked
    // for.
    handles_[handle] = Open{key, (access & KeySetValue) != 0};
    // Opening a key that already exists changes nothing, so the file is not rewritten.
    if (changed)
        save();
    return ErrorSuccess;
}

std::uint32_t EmulatedRegistry::createKey(RegistryHive hive, const std::wstring &path, std::uint32_t access,
                                          RegistryHandle &key)
{
    return openOrCreate(RegistryOperation::CreateKey, hive, path, access, key);
}

std::uint32_t EmulatedRegistry::openKey(RegistryHive hive, const std::wstring &path, std::uint32_t access,
                                        RegistryHandle &key)
{
    return openOrCreate(RegistryOperation::OpenKey, hive, path, access, key);
}

std::uint32_t EmulatedRegistry::closeKey(RegistryHandle key)
{
    std::lock_guard lock(mutex_);
    return handles_.erase(key) ? ErrorSuccess : RegErrorInvalidHandle;
}

std::uint32_t EmulatedRegistry::queryValue(RegistryHandle key, const std::wstring &name, std::uint32_t *type,
                                           std::uint8_t *data, std::uint32_t *size)
{
    std::lock_guard lock(mutex_);
    const auto open = handles_.find(key);
    if (open == handles_.end())
        return RegErrorInvalidHandle;
    // The handle is checked first, so a bad handle is reported as such even while a forced failure
    // is set.
    if (auto code = failure(RegistryOperation::QueryValue))
        return *code;
    // Without a size the capacity of the buffer would be unknown.
    if (data && !size)
        return ErrorInvalidParameter;
    const auto it = open->second.key->values.find(toLower(name));
    if (it == open->second.key->values.end())
        return ErrorFileNotFound;
    const Value &value = it->second;
    const auto stored = static_cast<std::uint32_t>(value.data.size());
    if (type)
        *type = value.type;
    // With 4 bytes stored and room for 2, *size becomes 4 and no data is copied. The type has
    // already been filled in by then.
    if (data && *size < stored) {
        *size = stored;
        return RegErrorMoreData;
    }
    // Data is optional: a null pointer with a size asks for the length only. An empty value skips
    // the copy.
    if (data && stored)
        std::memcpy(data, value.data.data(), stored);
    if (size)
        *size = stored;
    return ErrorSuccess;
}

std::uint32_t EmulatedRegistry::setValue(RegistryHandle key, const std::wstring &name, std::uint32_t type,
                                         const std::uint8_t *data, std::uint32_t size)
{
    std::lock_guard lock(mutex_);
    const auto open = handles_.find(key);
    if (open == handles_.end())
        return RegErrorInvalidHandle;
    if (auto code = failure(RegistryOperation::SetValue))
        return *code;
    if (!open->second.writable)
        return ErrorAccessDenied;
    // Null data is accepted only with size 0, which stores an empty value.
    if (size && !data)
        return ErrorInvalidParameter;
    Value value;
    value.name = name;
    value.type = type;
    if (size)
        value.data.assign(data, data + size);
    // The whole entry is replaced, so neither the type nor the data of an earlier value survives.
    open->second.key->values[toLower(name)] = std::move(value);
    save();
    return ErrorSuccess;
}

std::uint32_t EmulatedRegistry::deleteValue(RegistryHandle key, const std::wstring &name)
{
    std::lock_guard lock(mutex_);
    const auto open = handles_.find(key);
    if (open == handles_.end())
        return RegErrorInvalidHandle;
    if (auto code = failure(RegistryOperation::DeleteValue))
        return *code;
    if (!open->second.writable)
        return ErrorAccessDenied;
    // A missing value returns before save(), so the file is written only after a real removal.
    if (!open->second.key->values.erase(toLower(name)))
        return ErrorFileNotFound;
    save();
    return ErrorSuccess;
}

void EmulatedRegistry::failOperation(RegistryOperation operation, std::uint32_t code)
{
    std::lock_guard lock(mutex_);
    failures_[operation] = code;
}

void EmulatedRegistry::clearFailures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
}

// Reads the tree directly, without a handle and without the forced failures, so a test can inspect
// the state while operations are set to fail. The result is a copy and stays valid after the lock
// is released.
std::optional<EmulatedRegistry::Value> EmulatedRegistry::value(RegistryHive hive, const std::wstring &path,
                                                               const std::wstring &name, RegistryViewBits view) const
{
    std::lock_guard lock(mutex_);
    const Key *key = find(hive, path, view);
    if (!key)
        return std::nullopt;
    const auto it = key->values.find(toLower(name));
    if (it == key->values.end())
        return std::nullopt;
    return it->second;
}

bool EmulatedRegistry::keyExists(RegistryHive hive, const std::wstring &path, RegistryViewBits view) const
{
    std::lock_guard lock(mutex_);
    return find(hive, path, view) != nullptr;
}

// Counts handles given out and not yet closed, which lets a test find a missing closeKey().
int EmulatedRegistry::openHandles() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(handles_.size());
}

void EmulatedRegistry::load()
{
    // An empty file name means a registry held in memory only; save() makes the same check.
    if (file_.isEmpty())
        return;
    const std::optional<QJsonObject> rootObject = jsonstorefile::load(file_);
    // If no object comes back, the trees stay empty and the registry starts out blank.
    if (!rootObject)
        return;
    for (int hive = 0; hive < 2; ++hive) {
        const QJsonObject views = rootObject->value(QLatin1String(hiveName(hive))).toObject();
        for (int view = 0; view < 2; ++view)
            fromJson(views.value(QLatin1String(viewName(view))).toObject(), roots_[hive][view]);
    }
}

// Must run with the mutex held, since it reads all four trees. The outcome of writing the file is
// not passed on to the caller.
void EmulatedRegistry::save() const
{
    if (file_.isEmpty())
        return;
    QJsonObject rootObject;
    for (int hive = 0; hive < 2; ++hive) {
        QJsonObject views;
        for (int view = 0; view < 2; ++view)
            views.insert(QLatin1String(viewName(view)), toJson(roots_[hive][view]));
        rootObject.insert(QLatin1String(hiveName(hive)), views);
    }
    jsonstorefile::save(file_, rootObject);
}

} // namespace platform
