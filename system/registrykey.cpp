#include "registrykey.h"

#include "core/log.h"

#include <QString>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

std::optional<platform::RegistryHive> hiveOf(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine: return platform::RegistryHive::LocalMachine;
    case RegistryRoot::CurrentUser: return platform::RegistryHive::CurrentUser;
    }
    return std::nullopt;
}

std::uint32_t viewFlag(RegistryView view)
{
    switch (view) {
    case RegistryView::View64: return platform::KeyWow64_64Key;
    case RegistryView::View32: return platform::KeyWow64_32Key;
    case RegistryView::Own: break;
    }
    return 0;
}

std::string lowBytes(const std::wstring &text)
{
    std::string out;
    for (wchar_t c : text)
        out += static_cast<char>(c & 0xFF);
    return out;
}

} // namespace

RegistryKey::RegistryKey() = default;

RegistryKey::~RegistryKey()
{
    close();
}

void RegistryKey::close()
{
    if (opened)
        backing->closeKey(hkey);
    opened = false;
    hkey = 0;
}

bool RegistryKey::openWith(RegistryRoot root, const std::wstring &path, std::uint32_t access, bool create)
{
    close();
    const auto hive = hiveOf(root);
    if (!hive)
        return false;
    backing = platform::get<platform::Registry>();
    platform::RegistryHandle handle = 0;
    const std::uint32_t result =
        create ? backing->createKey(*hive, path, access, handle) : backing->openKey(*hive, path, access, handle);
    opened = result == 0;
    if (opened)
        hkey = handle;
    return opened;
}

bool RegistryKey::create(const RegistryPath &path)
{
    return create(path.root, path.path ? path.path : L"");
}

bool RegistryKey::create(RegistryRoot root, const std::wstring &path)
{
    return openWith(root, path, platform::KeyAllAccess | platform::KeyWow64_64Key, true);
}

bool RegistryKey::open(const RegistryPath &path, bool writable, RegistryView view)
{
    return open(path.root, path.path ? path.path : L"", writable, view);
}

bool RegistryKey::open(RegistryRoot root, const std::wstring &path, bool writable, RegistryView view)
{
    return openWith(root, path, (writable ? platform::KeyAllAccess : platform::KeyRead) | viewFlag(view), false);
}

bool RegistryKey::readRaw(const std::wstring &name, void *data, std::uint32_t size)
{
    if (!opened)
        return false;
    std::uint8_t buffer[8] = {};
    std::uint32_t got = size;
    if (backing->queryValue(hkey, name, nullptr, buffer, &got) != 0)
        return false;
    // Fewer stored bytes than asked leave the rest zero.
    std::memset(data, 0, size);
    std::memcpy(data, buffer, got);
    return true;
}

bool RegistryKey::read_dword(const std::wstring &name, std::uint32_t &value)
{
    return readRaw(name, &value, sizeof value);
}

bool RegistryKey::read_qword(const std::wstring &name, std::uint64_t &value)
{
    return readRaw(name, &value, sizeof value);
}

bool RegistryKey::read_string(const std::wstring &name, std::wstring &value)
{
    value.clear();
    if (!opened)
        return false;
    std::vector<std::uint8_t> buffer(2048, 0);
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    std::uint32_t result = backing->queryValue(hkey, name, nullptr, buffer.data(), &size);
    while (result == platform::RegErrorMoreData) {
        buffer.assign(size + (size & 1u), 0);
        size = static_cast<std::uint32_t>(buffer.size());
        result = backing->queryValue(hkey, name, nullptr, buffer.data(), &size);
    }
    if (result != 0)
        return false;
    std::u16string units;
    for (std::uint32_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = static_cast<char16_t>(buffer[i] | (buffer[i + 1] << 8));
        if (unit == 0)
            break;
        units += unit;
    }
    value = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdWString();
    return true;
}

bool RegistryKey::read_typed_dword(const std::wstring &name, std::uint32_t &value)
{
    std::uint32_t type = platform::RegNone;
    std::uint32_t size = 0;
    if (!opened || backing->queryValue(hkey, name, &type, nullptr, &size) != 0 || type != platform::RegDword
        || size != sizeof value)
        return false;
    return read_dword(name, value);
}

bool RegistryKey::has_value(const std::wstring &name)
{
    return opened && backing->queryValue(hkey, name, nullptr, nullptr, nullptr) == 0;
}

bool RegistryKey::delete_value(const std::wstring &name)
{
    return opened && backing->deleteValue(hkey, name) == 0;
}

std::uint32_t RegistryKey::writeRaw(const std::wstring &name, std::uint32_t type, const void *data, std::uint32_t size)
{
    return backing->setValue(hkey, name, type, static_cast<const std::uint8_t *>(data), size);
}

bool RegistryKey::write_dword(const std::wstring &name, std::uint32_t value)
{
    return opened && writeRaw(name, platform::RegDword, &value, sizeof value) == 0;
}

bool RegistryKey::write_string(const std::wstring &name, const std::wstring &value)
{
    if (!opened)
        return false;
    const QString text = QString::fromStdWString(value);
    std::vector<std::uint8_t> bytes;
    bytes.reserve((static_cast<std::size_t>(text.size()) + 1) * 2);
    for (const QChar c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c.unicode() & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c.unicode() >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return writeRaw(name, platform::RegSz, bytes.data(), static_cast<std::uint32_t>(bytes.size())) == 0;
}

void RegistryKey::set_dword(const std::wstring &name, std::uint32_t value)
{
    if (!opened)
        throw std::logic_error("Registry key is not opened");
    if (const auto error = writeRaw(name, platform::RegDword, &value, sizeof value))
        throw std::runtime_error((boost::format("Cannot set DWORD '%1%' (error %2%)") % lowBytes(name) % error).str());
}

void RegistryKey::set_qword(const std::wstring &name, std::uint64_t value)
{
    if (!opened)
        throw std::logic_error("Registry key is not opened");
    if (const auto error = writeRaw(name, platform::RegQword, &value, sizeof value))
        throw std::runtime_error((boost::format("Cannot set QWORD '%1%' (error %2%)") % lowBytes(name) % error).str());
}
