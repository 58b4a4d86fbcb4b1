#pragma once

#include "../registry.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

enum class RegistryOperation {
    CreateKey,
    OpenKey,
    QueryValue,
    SetValue,
    DeleteValue,
};

enum class RegistryViewBits {
    View64,
    View32,
};

// An in-process registry. With a file name it loads the file at construction and writes the
// whole registry back (as JSON) after every change; a file that cannot be parsed is moved
// aside to "<file>.damaged-<date>-<time>" rather than overwritten. Names of keys and values are
// case-insensitive and keep the letter case they were created with.
class EmulatedRegistry final : public Registry {
public:
    struct Value {
        std::wstring name;
        std::uint32_t type = RegNone;
        std::vector<std::uint8_t> data;
    };

    EmulatedRegistry();
    explicit EmulatedRegistry(QString file);
    ~EmulatedRegistry() override;

    std::uint32_t createKey(RegistryHive hive, const std::wstring &path, std::uint32_t access,
                            RegistryHandle &key) override;
    std::uint32_t openKey(RegistryHive hive, const std::wstring &path, std::uint32_t access,
                          RegistryHandle &key) override;
    std::uint32_t closeKey(RegistryHandle key) override;
    std::uint32_t queryValue(RegistryHandle key, const std::wstring &name, std::uint32_t *type, std::uint8_t *data,
                             std::uint32_t *size) override;
    std::uint32_t setValue(RegistryHandle key, const std::wstring &name, std::uint32_t type, const std::uint8_t *data,
                           std::uint32_t size) override;
    std::uint32_t deleteValue(RegistryHandle key, const std::wstring &name) override;

    // A failing operation keeps failing with the code until cleared.
    void failOperation(RegistryOperation operation, std::uint32_t code);
    void clearFailures();

    std::optional<Value> value(RegistryHive hive, const std::wstring &path, const std::wstring &name,
                               RegistryViewBits view = RegistryViewBits::View64) const;
    bool keyExists(RegistryHive hive, const std::wstring &path, RegistryViewBits view = RegistryViewBits::View64) const;
    int openHandles() const;

    struct Key {
        std::wstring name;
        std::map<std::wstring, std::unique_ptr<Key>> keys; // by lower-case name
        std::map<std::wstring, Value> values;              // by lower-case name
    };

private:
    struct Open {
        Key *key;
        bool writable;
    };

    Key &root(RegistryHive hive, RegistryViewBits view);
    const Key *find(RegistryHive hive, const std::wstring &path, RegistryViewBits view) const;
    std::uint32_t openOrCreate(RegistryOperation operation, RegistryHive hive, const std::wstring &path,
                               std::uint32_t access, RegistryHandle &key);
    std::optional<std::uint32_t> failure(RegistryOperation operation) const;
    void load();
    void save() const;

    mutable std::mutex mutex_;
    QString file_;
    Key roots_[2][2];
    std::map<RegistryHandle, Open> handles_;
    RegistryHandle nextHandle_ = 0x100;
    std::map<RegistryOperation, std::uint32_t> failures_;
};

} // namespace platform
