#include "systeminfo.h"

#include "core/log.h"
#include "platform/cpu.h"
#include "platform/lasterror.h"
#include "platform/shutdown.h"
#include "platform/systemfolders.h"
#include "platform/versionresources.h"
#include "platform/widetext.h"
#include "processutils.h"
#include "wmiconnection.h"

#include <QSysInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

const wchar_t *const securityCenter = L"ROOT\\SecurityCenter2";
const wchar_t *const cimv2 = L"ROOT\\CIMV2";

std::string utf8(const std::wstring &text)
{
    return QString::fromStdWString(text).toStdString();
}

// A hypervisor sets bit 31 of leaf 1's ECX and names itself in leaf 0x40000000.
bool hasHypervisorSignature()
{
    const auto cpu = platform::get<platform::Cpu>();
    if (!(cpu->cpuid(1).ecx & 0x80000000u))
        return false;
    const platform::CpuidRegisters r = cpu->cpuid(0x40000000u);
    char vendor[12];
    std::memcpy(vendor, &r.ebx, 4);
    std::memcpy(vendor + 4, &r.ecx, 4);
    std::memcpy(vendor + 8, &r.edx, 4);
    const std::string text(vendor, sizeof vendor);
    return text == "Microsoft Hv" || text == "VMwareVMware" || text == "XenVMMXenVMM";
}

bool isHotfixId(const std::string &id)
{
    return id.size() > 2 && (id[0] == 'K' || id[0] == 'k') && (id[1] == 'B' || id[1] == 'b')
           && std::all_of(id.begin() + 2, id.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

namespace SystemInfo {

std::string antivirus_name()
{
    WmiConnection wmi(securityCenter);
    return utf8(wmi.query_string(std::string("SELECT displayName FROM AntiVirusProduct"), L"displayName"));
}

std::string firewall_name()
{
    WmiConnection wmi(securityCenter);
    return utf8(wmi.query_string(std::string("SELECT displayName FROM FirewallProduct"), L"displayName"));
}

std::int32_t is_virtual_machine()
{
    if (hasHypervisorSignature())
        return 2;
    WmiConnection wmi(cimv2);
    const std::wstring model =
        platform::toLower(wmi.query_string(std::string("SELECT * FROM Win32_ComputerSystem"), L"Model"));
    if (model.find(L"virtualbox") != std::wstring::npos)
        return 3;
    const std::wstring manufacturer =
        platform::toLower(wmi.query_string(std::string("SELECT * FROM Win32_ComputerSystem"), L"Manufacturer"));
    if (manufacturer.find(L"microsoft") != std::wstring::npos && model.find(L"virtual") != std::wstring::npos)
        return 4;
    return manufacturer.find(L"vmware") != std::wstring::npos ? 4 : 0;
}

std::string file_version(const std::wstring &path)
{
    const auto resources = platform::get<platform::VersionResources>();
    if (resources->infoSize(path) == 0)
        return {};
    platform::VersionBlock block;
    if (!resources->info(path, block))
        return {};
    const auto fixed = block.fixedFileInfo();
    if (!fixed)
        return {};
    return (boost::format("%1%.%2%.%3%.%4%") % (fixed->fileVersionMS >> 16) % (fixed->fileVersionMS & 0xFFFF)
            % (fixed->fileVersionLS >> 16) % (fixed->fileVersionLS & 0xFFFF))
        .str();
}

QString product_name(const std::wstring &path)
{
    const auto resources = platform::get<platform::VersionResources>();
    if (resources->infoSize(path) == 0) {
        log_debug_fmt(boost::format("[Processes] GetFileVersionInfoSize failed (%1%)") % platform::lastError());
        return {};
    }
    platform::VersionBlock block;
    if (!resources->info(path, block)) {
        log_debug_fmt(boost::format("[Processes] GetFileVersionInfo failed (%1%)") % platform::lastError());
        return {};
    }
    const auto translations = block.translationTable();
    if (!translations) {
        log_debug_fmt(boost::format("[Processes] VerQueryValue[1] failed (%1%)") % platform::lastError());
        return {};
    }
    wchar_t subBlock[100];
    std::swprintf(subBlock, 100, L"\\StringFileInfo\\%04x%04x\\ProductName", translations->front().language,
                  translations->front().codePage);
    const auto name = block.string(subBlock);
    if (!name || name->empty() || name->front() == L'\0') {
        log_debug_fmt(boost::format("[Processes] VerQueryValue[2] failed (%1%)") % platform::lastError());
        return {};
    }
    return QString::fromStdWString(name->substr(0, name->find(L'\0')));
}

wchar_t system_drive_letter()
{
    const auto directory = platform::get<platform::SystemFolders>()->systemDirectory();
    if (!directory || directory->empty()) {
        log_error_fmt(boost::format("Cannot get system directory path (error %1%)") % platform::lastError());
        return 0;
    }
    return directory->front();
}

bool is_64bit_os()
{
    return true;
}

bool is_hotfix_installed(const std::string &hotfixId)
{
    // The identifier becomes part of a query text: only the one form a hot fix has is let in.
    if (!isHotfixId(hotfixId))
        throw std::invalid_argument("Not a hot fix identifier: " + hotfixId);
    WmiConnection wmi(cimv2);
    return !wmi.query_string("SELECT HotFixID FROM Win32_QuickFixEngineering WHERE HotFixID='" + hotfixId + "'",
                             L"HotFixID")
                .empty();
}

bool is_windows7()
{
    return QSysInfo::productVersion() == QLatin1String("7");
}

bool reboot()
{
    if (!ProcessUtils::enable_privilege(L"SeShutdownPrivilege", true))
        return false;
    return platform::get<platform::Shutdown>()->initiateSystemShutdown(std::wstring(), 0, false, true);
}

} // namespace SystemInfo
