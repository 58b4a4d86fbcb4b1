#pragma once

#include "platform/systemfolders.h"

#include <chrono>
#include <functional>
#include <string>

// The start-up's check of Windows Management Instrumentation. When WMI does not answer, and
// the user agrees, it escalates through salvaging, rebuilding and resetting the repository to
// offering a restart, testing WMI again before every stage. It runs before any window exists
// and blocks until it is done.
class WmiRepair {
public:
    using Pause = std::function<void(std::chrono::milliseconds)>;

    // How long one repair command may run before it is stopped.
    static constexpr std::chrono::seconds commandTimeout{120};

    WmiRepair();
    // The pause between attempts to delete the repository (tests pass one that does not sleep).
    explicit WmiRepair(Pause pause);

    void check_and_repair();
    bool is_wmi_available(std::string &error);
    void salvage_repository();
    void rebuild_repository();
    void enable_wmi_refresher();
    void reset_autorecover_mofs();
    // True when the restart is under way and the process is ending.
    bool offer_reboot();
    void execute(const std::string &commandLine);
    void show_error(const std::string &message);

private:
    Pause pause_;
};

// A known folder's path; empty (and an error line) on failure.
std::wstring known_folder_path(platform::KnownFolder folder);
