/*
 * Imitates the Windows power scheme calls on top of the machine registry helpers. The schemes,
 * their names and the active one live in registry values, while the object itself holds the call
 * counts and the forced failures. Each power call takes the mutex and goes through enter(), which
 * counts it, makes sure the standard schemes exist and returns any forced error before the real
 * work starts. The Schemes value, a list separated by semicolons, decides what enumerate() returns
 * and in which order.
 */
#include "../powerschemes.h"

#include "../lasterror.h"
#include "../registry.h"
#include "../registryvalues.h"

#include <QStringList>

#include <cstring>

namespace platform {
namespace {

const std::wstring root = L"SYSTEM\\CurrentControlSet\\Control\\Power\\User\\PowerSchemes";

// The form without braces is used both for key names and in the stored list, so the two can be
// matched as text.
std::wstring text(const QUuid &scheme)
{
    return scheme.toString(QUuid::WithoutBraces).toStdWString();
}

std::wstring schemeKey(const QUuid &scheme)
{
    return root + L"\\" + text(scheme);
}

} // namespace

// These three are what seed() writes into an empty registry, and balanced becomes the active one.
const QUuid EmulatedPowerSchemes::balanced{QStringLiteral("381b4222-f694-41f0-9685-ff5bb260df2e")};
const QUuid EmulatedPowerSchemes::highPerformance{QStringLiteral("8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c")};
const QUuid EmulatedPowerSchemes::ultimatePerformance{QStringLiteral("e9a42b02-d5df-448d-aa00-03f14749eb61")};

void EmulatedPowerSchemes::fail(PowerCall call, std::uint32_t code)
{
    std::lock_guard lock(mutex_);
    failures_[call] = code;
}

void EmulatedPowerSchemes::clearFailures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
}

int EmulatedPowerSchemes::calls(PowerCall call) const
{
    std::lock_guard lock(mutex_);
    const auto it = calls_.find(call);
    return it == calls_.end() ? 0 : it->second;
}

// Called with the mutex held.
std::uint32_t EmulatedPowerSchemes::enter(PowerCall call)
{
    // Seeding comes before the failure lookup, so even a call that is forced to fail leaves the
    // standard schemes in place.
    ++calls_[call];
    seed();
    const auto it = failures_.find(call);
    return it == failures_.end() ? 0 : it->second;
}

// Runs on each call but writes only while the Schemes value is absent. That value is the mark that
// seeding was done, so later renames, duplicates and changes of the active scheme are not
// overwritten. Needs the mutex held.
void EmulatedPowerSchemes::seed()
{
    if (readMachineString(root, L"Schemes"))
        return;
    const std::pair<QUuid, const wchar_t *> standard[] = {
        {balanced, L"Balanced"},
        {highPerformance, L"High performance"},
        {ultimatePerformance, L"Ultimate Performance"},
    };
    std::wstring list;
    for (const auto &[scheme, name] : standard) {
        writeMachineString(schemeKey(scheme), L"FriendlyName", name);
        // The separator goes in front of each entry but the first, giving "a;b;c".
        list += (list.empty() ? L"" : L";") + text(scheme);
    }
    writeMachineString(root, L"Schemes", list);
    writeMachineString(root, L"ActivePowerScheme", text(balanced));
}

// Reads the list afresh on each use instead of caching it. A missing value counts as an empty
// list, and empty parts are skipped, so a stray semicolon adds no scheme.
std::vector<QUuid> EmulatedPowerSchemes::schemes() const
{
    std::vector<QUuid> out;
    const auto list = readMachineString(root, L"Schemes").value_or(std::wstring());
    for (const QString &part : QString::fromStdWString(list).split(u';', Qt::SkipEmptyParts))
        out.emplace_back(part);
    return out;
}

std::uint32_t EmulatedPowerSchemes::getActiveScheme(QUuid &scheme)
{
    std::lock_guard lock(mutex_);
    if (const auto code = enter(PowerCall::GetActiveScheme))
        return code;
    const auto active = readMachineString(root, L"ActivePowerScheme");
    if (!active)
        return ErrorFileNotFound;
    scheme = QUuid(QString::fromStdWString(*active));
    return 0;
}

std::uint32_t EmulatedPowerSchemes::enumerate(std::uint32_t index, QUuid &scheme)
{
    std::lock_guard lock(mutex_);
    if (const auto code = enter(PowerCall::Enumerate))
        return code;
    const auto all = schemes();
    // With the three standard schemes, indexes 0 to 2 succeed and 3 ends the enumeration. A caller
    // counts up from 0 until it sees ErrorNoMoreItems.
    if (index >= all.size())
        return ErrorNoMoreItems;
    scheme = all[index];
    return 0;
}

std::uint32_t EmulatedPowerSchemes::readFriendlyName(const QUuid &scheme, char16_t *buffer, std::uint32_t *size)
{
    std::lock_guard lock(mutex_);
    if (const auto code = enter(PowerCall::ReadFriendlyName))
        return code;
    const auto name = readMachineString(schemeKey(scheme), L"FriendlyName");
    if (!name)
        return ErrorFileNotFound;
    const std::u16string utf16 = QString::fromStdWString(*name).toStdU16String();
    // Sizes are in bytes and include the terminator: "Balanced" has 8 characters, so (8 + 1) * 2 =
    // 18.
    const auto needed = static_cast<std::uint32_t>((utf16.size() + 1) * sizeof(char16_t));
    // The caller's capacity has to be saved before *size is overwritten with the needed size. A
    // null size counts as capacity 0.
    const std::uint32_t capacity = size ? *size : 0;
    if (size)
        *size = needed;
    // A null buffer is a pure size query and succeeds. A buffer that is too small gets
    // RegErrorMoreData and is left untouched.
    if (!buffer)
        return 0;
    if (capacity < needed)
        return RegErrorMoreData;
    std::memcpy(buffer, utf16.c_str(), needed);
    return 0;
}

std::uint32_t EmulatedPowerSchemes::duplicateScheme(const QUuid &source, QUuid &copy)
{
    std::lock_guard lock(mutex_);
    if (const auto code = enter(PowerCall::DuplicateScheme))
        return code;
    const auto name = readMachineString(schemeKey(source), L"FriendlyName");
    if (!name)
        return ErrorFileNotFound;
    copy = QUuid::createUuid();
    // The name is written before the scheme joins the list, so a listed copy already has its key.
    // The active scheme does not change.
    writeMachineString(schemeKey(copy), L"FriendlyName", *name);
    auto list = readMachineString(root, L"Schemes").value_or(std::wstring());
    writeMachineString(root, L"Schemes", list + L";" + text(copy));
    return 0;
}

std::uint32_t EmulatedPowerSchemes::writeFriendlyName(const QUuid &scheme, const char16_t *name, std::uint32_t size)
{
    std::lock_guard lock(mutex_);
    if (const auto code = enter(PowerCall::WriteFriendlyName))
        return code;
    if (!machineKeyExists(schemeKey(scheme)))
        return ErrorFileNotFound;
    // The size is in bytes and may include terminators, which are stripped so that they don't
    // become part of the stored name: 18 bytes give 9 characters, and dropping the final null
    // leaves "Balanced".
    std::u16string value(name, size / sizeof(char16_t));
    while (!value.empty() && value.back() == u'\0')
        value.pop_back();
    return writeMachineString(schemeKey(scheme), L"FriendlyName", QString::fromStdU16String(value).toStdWString())
               ? 0
               : ErrorAccessDenied;
}

std::uint32_t EmulatedPowerSchemes::setActiveScheme(const QUuid &scheme)
{
    std::lock_guard lock(mutex_);
    if (const auto code = enter(PowerCall::SetActiveScheme))
        return code;
    // Only a scheme that has a key can become active, so ActivePowerScheme is not pointed at an
    // unknown one.
    if (!machineKeyExists(schemeKey(scheme)))
        return ErrorFileNotFound;
    return writeMachineString(root, L"ActivePowerScheme", text(scheme)) ? 0 : ErrorAccessDenied;
}

} // namespace platform
