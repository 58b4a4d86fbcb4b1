#pragma once

#include "provider.h"

#include <cstdint>
#include <string>

namespace platform {

enum class RegistryHive {
    LocalMachine,
    CurrentUser,
};

using RegistryHandle = std::intptr_t;

// Access rights and views as the registry calls take them.
constexpr std::uint32_t KeyQueryValue = 0x0001;
constexpr std::uint32_t KeySetValue = 0x0002;
constexpr std::uint32_t KeyRead = 0x20019;
constexpr std::uint32_t KeyAllAccess = 0xF003F;
constexpr std::uint32_t KeyWow64_64Key = 0x0100;
constexpr std::uint32_t KeyWow64_32Key = 0x0200;

// Value types.
constexpr std::uint32_t RegNone = 0;
constexpr std::uint32_t RegSz = 1;
constexpr std::uint32_t RegExpandSz = 2;
constexpr std::uint32_t RegBinary = 3;
constexpr std::uint32_t RegDword = 4;
constexpr std::uint32_t RegMultiSz = 7;
constexpr std::uint32_t RegQword = 11;

// Status codes of the registry calls (system error codes).
constexpr std::uint32_t RegErrorInvalidHandle = 6;
constexpr std::uint32_t RegErrorMoreData = 234;

// The system registry: keys under two roots, each with a 64-bit and a 32-bit view kept apart
// (a key opened with neither view flag is in the 64-bit view, the client's own). Values are
// typed byte strings; reads copy the stored bytes whatever their type. Every call answers a
// system error code, 0 on success.
class Registry {
public:
    virtual ~Registry() = default;

    // Opens the key, creating it and the keys above it when missing.
    virtual std::uint32_t createKey(RegistryHive hive, const std::wstring &path, std::uint32_t access,
                                    RegistryHandle &key) = 0;
    // Opens an existing key; ErrorFileNotFound when it does not exist.
    virtual std::uint32_t openKey(RegistryHive hive, const std::wstring &path, std::uint32_t access,
                                  RegistryHandle &key) = 0;
    virtual std::uint32_t closeKey(RegistryHandle key) = 0;

    // As RegQueryValueExW: with no data buffer only the type and size are answered; a buffer
    // smaller than the value answers RegErrorMoreData with the needed size in *size.
    virtual std::uint32_t queryValue(RegistryHandle key, const std::wstring &name, std::uint32_t *type,
                                     std::uint8_t *data, std::uint32_t *size) = 0;
    virtual std::uint32_t setValue(RegistryHandle key, const std::wstring &name, std::uint32_t type,
                                   const std::uint8_t *data, std::uint32_t size) = 0;
    virtual std::uint32_t deleteValue(RegistryHandle key, const std::wstring &name) = 0;
};

template <>
struct DefaultBacking<Registry> {
    static std::shared_ptr<Registry> create();
};

} // namespace platform
