#include "registryvalues.h"

#include <vector>

namespace platform {
namespace {

struct Key {
    explicit Key(const std::wstring &path, bool create) : registry(get<Registry>())
    {
        opened = (create ? registry->createKey(RegistryHive::LocalMachine, path, KeyAllAccess, handle)
                         : registry->openKey(RegistryHive::LocalMachine, path, KeyRead, handle))
                 == 0;
    }
    ~Key()
    {
        if (opened)
            registry->closeKey(handle);
    }
    std::shared_ptr<Registry> registry;
    RegistryHandle handle = 0;
    bool opened = false;
};

} // namespace

std::optional<std::uint32_t> readMachineDword(const std::wstring &path, const std::wstring &name)
{
    Key key(path, false);
    if (!key.opened)
        return std::nullopt;
    std::uint32_t value = 0, size = sizeof value, type = 0;
    if (key.registry->queryValue(key.handle, name, &type, reinterpret_cast<std::uint8_t *>(&value), &size) != 0
        || type != RegDword || size != sizeof value)
        return std::nullopt;
    return value;
}

bool writeMachineDword(const std::wstring &path, const std::wstring &name, std::uint32_t value)
{
    Key key(path, true);
    return key.opened
           && key.registry->setValue(key.handle, name, RegDword, reinterpret_cast<const std::uint8_t *>(&value),
                                     sizeof value)
                  == 0;
}

std::optional<std::wstring> readMachineString(const std::wstring &path, const std::wstring &name)
{
    Key key(path, false);
    if (!key.opened)
        return std::nullopt;
    std::uint32_t size = 0, type = 0;
    if (key.registry->queryValue(key.handle, name, &type, nullptr, &size) != 0 || type != RegSz)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (key.registry->queryValue(key.handle, name, &type, bytes.data(), &size) != 0)
        return std::nullopt;
    std::wstring text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const wchar_t c = static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
        if (c == 0)
            break;
        text += c;
    }
    return text;
}

bool writeMachineString(const std::wstring &path, const std::wstring &name, const std::wstring &value)
{
    Key key(path, true);
    if (!key.opened)
        return false;
    std::vector<std::uint8_t> bytes;
    for (wchar_t c : value + L'\0') {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
    }
    return key.registry->setValue(key.handle, name, RegSz, bytes.data(), static_cast<std::uint32_t>(bytes.size())) == 0;
}

bool machineKeyExists(const std::wstring &path)
{
    return Key(path, false).opened;
}

} // namespace platform
