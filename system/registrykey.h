#pragma once

#include "platform/registry.h"

#include <cstdint>
#include <memory>
#include <string>

enum class RegistryRoot : std::int32_t {
    LocalMachine = 0,
    CurrentUser = 1,
    // Any other value names no root: opening or creating under it fails.
};

// Only for opening; any other value opens in the process's own view.
enum class RegistryView : std::int32_t {
    View64 = 0,
    View32 = 1,
    Own = 2,
};

struct RegistryPath {
    RegistryRoot root;
    const wchar_t *path;
};

// One open registry key with typed reads and writes. The plain operations answer false on any
// failure (and at once when the key is not opened) and never throw; set_dword and set_qword
// throw. Reads copy the stored bytes whatever the stored type; a value larger than the read
// fails.
class RegistryKey {
public:
    RegistryKey();
    ~RegistryKey();
    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;

    // Creates the key when missing, with full access in the 64-bit view.
    bool create(const RegistryPath &path);
    bool create(RegistryRoot root, const std::wstring &path);
    // Opens an existing key, with full access when writable, else for reading.
    bool open(const RegistryPath &path, bool writable, RegistryView view);
    bool open(RegistryRoot root, const std::wstring &path, bool writable, RegistryView view);

    bool is_opened() const { return opened; }

    bool read_dword(const std::wstring &name, std::uint32_t &value);
    bool read_qword(const std::wstring &name, std::uint64_t &value);
    bool read_string(const std::wstring &name, std::wstring &value);
    bool has_value(const std::wstring &name);
    // As read_dword, but only a value stored as REG_DWORD reads: a tweak's switch value of
    // another type is no answer at all.
    bool read_typed_dword(const std::wstring &name, std::uint32_t &value);
    bool delete_value(const std::wstring &name);
    bool write_dword(const std::wstring &name, std::uint32_t value);
    // REG_SZ of the text and its terminating NUL, in UTF-16.
    bool write_string(const std::wstring &name, const std::wstring &value);

    // std::logic_error when the key is not opened, std::runtime_error when the write fails.
    void set_dword(const std::wstring &name, std::uint32_t value);
    void set_qword(const std::wstring &name, std::uint64_t value);

private:
    void close();
    bool openWith(RegistryRoot root, const std::wstring &path, std::uint32_t access, bool create);
    bool readRaw(const std::wstring &name, void *data, std::uint32_t size);
    std::uint32_t writeRaw(const std::wstring &name, std::uint32_t type, const void *data, std::uint32_t size);

    bool opened = false;
    platform::RegistryHandle hkey = 0;
    std::shared_ptr<platform::Registry> backing; // the registry the handle belongs to
};
