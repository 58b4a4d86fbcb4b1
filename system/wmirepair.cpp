#include "wmirepair.h"

#include "autorecovermofs.h"
#include "core/diagnostics.h"
#include "core/log.h"
#include "platform/commandrunner.h"
#include "platform/messagebox.h"
#include "platform/registry.h"
#include "platform/shutdown.h"
#include "processutils.h"
#include "systeminfo.h"
#include "wmiconnection.h"
#include "wow64fsredirectionguard.h"

#include <QString>

#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace {

const char *const productTitle = "Quorvan";
const char *const recoveryTitle = "Quorvan WMI Recovery Tool";
const char *const wmiStatusTag = "wmi_status";
const wchar_t *const cimomKey = L"SOFTWARE\\Microsoft\\Wbem\\CIMOM";

std::vector<std::uint8_t> utf16Bytes(const std::wstring &text)
{
    std::vector<std::uint8_t> bytes;
    for (const QChar c : QString::fromStdWString(text)) {
        bytes.push_back(static_cast<std::uint8_t>(c.unicode() & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c.unicode() >> 8));
    }
    return bytes;
}

// Each path ended by a NUL, and two more NULs after the last.
std::vector<std::uint8_t> multiString(const std::vector<std::wstring> &paths)
{
    std::vector<std::uint8_t> bytes;
    for (const auto &path : paths) {
        const auto text = utf16Bytes(path);
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.insert(bytes.end(), {0, 0});
    }
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    return bytes;
}

platform::MessageBoxAnswer ask(const char *title, const std::string &text, platform::MessageBoxIcon icon,
                               platform::MessageBoxButtons buttons)
{
    return platform::get<platform::MessageBox>()->show(title, text, icon, buttons);
}

} // namespace

WmiRepair::WmiRepair() : WmiRepair(Pause()) {}

WmiRepair::WmiRepair(Pause pause) : pause_(std::move(pause))
{
    if (!pause_)
        pause_ = [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
}

void WmiRepair::check_and_repair()
{
    for (int stage = 1;; ++stage) {
        log_debug("Check WMI...");
        std::string error;
        if (is_wmi_available(error))
            break;
        log_error("WMI is not accessable: " + error);
        switch (stage) {
        case 1:
            if (Diagnostics::exists())
                Diagnostics::instance()->send(wmiStatusTag, "unavailable");
            if (ask(productTitle, "WMI is not accessable!\n\n" + error + "\n\nTry to repair WMI automatically?",
                    platform::MessageBoxIcon::Warning, platform::MessageBoxButtons::YesNo)
                != platform::MessageBoxAnswer::Yes)
                return;
            break;
        case 2:
            log_debug("Attempt to salvage WMI-repository...");
            salvage_repository();
            break;
        case 3:
            log_debug("Attempt to rebuild WMI-repository...");
            rebuild_repository();
            break;
        case 4:
            enable_wmi_refresher();
            reset_autorecover_mofs();
            log_debug("Restart winmgmt...");
            execute("winmgmt /resetrepository");
            execute("net stop winmgmt /y");
            execute("winmgmt /resetrepository");
            execute("net start winmgmt");
            break;
        case 5:
            if (offer_reboot())
                return;
            break;
        default: show_error("Cannot recover WMI.\n\nRestart computer and try again."); return;
        }
    }
    log_debug("WMI is accessable");
    // Only a run started with the channel has one: asking for it would make one.
    if (Diagnostics::exists())
        Diagnostics::instance()->send(wmiStatusTag, "available");
}

bool WmiRepair::is_wmi_available(std::string &error)
{
    error.clear();
    try {
        WmiConnection wmi(L"ROOT\\CIMV2");
        const wchar_t letter = SystemInfo::system_drive_letter();
        // The end of the object path under which WMI names the drive's root directory: "C:\\"
        const std::wstring suffix = std::wstring(L"\"") + letter + L":\\\\\"";
        for (const auto &row : wmi.select({L"GroupComponent", L"PartComponent"}, L"Win32_LogicalDiskRootDirectory")) {
            const std::wstring &part = row[1];
            if (part.size() >= suffix.size() && part.compare(part.size() - suffix.size(), suffix.size(), suffix) == 0)
                return !row[0].empty();
        }
        return false;
    } catch (const std::exception &e) {
        error = e.what();
        return false;
    }
}

void WmiRepair::salvage_repository()
{
    execute("sc config winmgmt start= disabled");
    execute("net stop winmgmt");
    execute("winmgmt /salvagerepository %windir%\\System32\\wbem");
    execute("winmgmt /salvagerepository %windir%\\System32\\wbem");
    execute("sc config winmgmt start= auto");
    execute("net start winmgmt");
}

void WmiRepair::rebuild_repository()
{
    execute("sc config winmgmt start= disabled");
    execute("net stop winmgmt");
    const std::wstring windows = known_folder_path(platform::KnownFolder::Windows);
    if (!windows.empty()) {
        const std::wstring repository = windows + L"\\system32\\wbem\\repository";
        constexpr int attempts = 4;
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            try {
                Wow64FsRedirectionGuard guard;
                if (const std::error_code error = platform::get<platform::SystemFolders>()->removeTree(repository))
                    throw std::system_error(error, QString::fromStdWString(repository).toStdString());
                break;
            } catch (const std::exception &e) {
                log_error(std::string("Cannot clean up WMI-repository: ") + e.what());
                if (attempt < attempts)
                    pause_(std::chrono::seconds(2));
            }
        }
    }
    execute("sc config winmgmt start= auto");
    execute("net start winmgmt");
}

void WmiRepair::enable_wmi_refresher()
{
    const auto registry = platform::get<platform::Registry>();
    platform::RegistryHandle key = 0;
    std::uint32_t error =
        registry->createKey(platform::RegistryHive::LocalMachine, std::wstring(cimomKey) + L"\\SecuredHostProviders",
                            platform::KeyAllAccess | platform::KeyWow64_64Key, key);
    if (error) {
        show_error("Cannot open SecuredHostProviders: error " + std::to_string(error));
        return;
    }
    const auto one = utf16Bytes(std::wstring(L"1", 2)); // with its terminating NUL: 4 bytes
    error =
        registry->setValue(key, L"WMIRefresher", platform::RegSz, one.data(), static_cast<std::uint32_t>(one.size()));
    if (error)
        show_error("Cannot enable WMI Refresher: error " + std::to_string(error));
    log_debug("WMI Refresher has been enabled");
    registry->closeKey(key);
}

void WmiRepair::reset_autorecover_mofs()
{
    const auto registry = platform::get<platform::Registry>();
    platform::RegistryHandle key = 0;
    std::uint32_t error = registry->createKey(platform::RegistryHive::LocalMachine, cimomKey,
                                              platform::KeyAllAccess | platform::KeyWow64_64Key, key);
    if (error) {
        show_error("Cannot open Wbem/CIMOM: error " + std::to_string(error));
        return;
    }
    std::uint8_t probe = 0;
    std::uint32_t size = sizeof probe;
    error = registry->queryValue(key, L"Autorecover MOFs", nullptr, &probe, &size);
    if (error == 0 || error == platform::RegErrorMoreData) {
        log_debug_fmt(boost::format("Autorecover MOFs exists and contains value of size %1% bytes") % size);
    } else {
        log_debug("Reset \"Autorecover MOFs\" to default value...");
        const auto paths = multiString(default_autorecover_mofs());
        error = registry->setValue(key, L"Autorecover MOFs", platform::RegMultiSz, paths.data(),
                                   static_cast<std::uint32_t>(paths.size()));
        if (error)
            show_error("Cannot set recover MOFs: error " + std::to_string(error));
        log_debug("Paths to MOFs has been initialized");
    }
    registry->closeKey(key);
}

bool WmiRepair::offer_reboot()
{
    if (ask(recoveryTitle, "WMI is still not available. System reboot is needed.\n\nRestart system now?",
            platform::MessageBoxIcon::Question, platform::MessageBoxButtons::YesNo)
        != platform::MessageBoxAnswer::Yes)
        return false;
    try {
        if (!ProcessUtils::enable_privilege(L"SeShutdownPrivilege", true))
            throw std::runtime_error("Getting the SE_SHUTDOWN_NAME privilege failed");
        const auto shutdown = platform::get<platform::Shutdown>();
        const std::int32_t result = shutdown->exitWindows(platform::EwxReboot, platform::ShtdnReasonMajorApplication
                                                                                   | platform::ShtdnReasonMinorWmi);
        if (!result)
            throw std::runtime_error("Returned code " + std::to_string(result));
        shutdown->endProcess(0);
        return true;
    } catch (const std::exception &e) {
        log_error(std::string("Cannot reboot computer: ") + e.what());
        show_error("Cannot reboot computer to complete WMI recoveration. Please do it manually.");
        return false;
    }
}

void WmiRepair::execute(const std::string &commandLine)
{
    log_debug("Execute: " + commandLine);
    const std::vector<std::string> words = platform::splitCommandLine(commandLine);
    if (words.empty())
        return;
    // Neither the output nor the exit code tells more than the next health test does.
    platform::get<platform::CommandRunner>()->run(
        words.front(), std::vector<std::string>(words.begin() + 1, words.end()), commandTimeout);
}

void WmiRepair::show_error(const std::string &message)
{
    log_error("UI-message: " + message);
    ask(recoveryTitle, message, platform::MessageBoxIcon::Error, platform::MessageBoxButtons::Ok);
}

std::wstring known_folder_path(platform::KnownFolder folder)
{
    std::wstring path;
    const std::int32_t result = platform::get<platform::SystemFolders>()->knownFolderPath(folder, path);
    if (result != 0) {
        log_error_fmt(boost::format("Cannot get known folder path (error 0x%08X)")
                      % static_cast<std::uint32_t>(result));
        return {};
    }
    return path;
}
