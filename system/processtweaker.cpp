#include "processtweaker.h"

#include "processhandle.h"
#include "winapierror.h"

#include "core/log.h"
#include "platform/processtable.h"
#include "platform/widetext.h"

#include <QTimer>

#include <boost/format.hpp>

#include <string>

namespace {

constexpr std::uint32_t idle = 0x40;
constexpr std::uint32_t belowNormal = 0x4000;
constexpr std::uint32_t normal = 0x20;
constexpr std::uint32_t aboveNormal = 0x8000;
constexpr std::uint32_t high = 0x80;
constexpr std::uint32_t realtime = 0x100;
constexpr std::uint32_t queryAndSet = 0x600; // PROCESS_QUERY_INFORMATION | PROCESS_SET_INFORMATION
constexpr std::uint32_t setOnly = 0x200;     // PROCESS_SET_INFORMATION

const std::unordered_set<std::wstring> &background_process_names()
{
    static const std::unordered_set<std::wstring> names = {
        L"backgroundtransferhost.exe", L"core.exe",          L"tiworker.exe", L"trustedinstaller.exe",
        L"compattelrunner.exe",        L"searchindexer.exe", L"msmpeng.exe",  L"onedrive.exe",
    };
    return names;
}

} // namespace

ProcessTweaker::ProcessTweaker(Switch prioritizeGames, Switch deprioritizeSystem, QObject *parent,
                               std::chrono::milliseconds interval)
    : QObject(parent), prioritizeGames_(std::move(prioritizeGames)), deprioritizeSystem_(std::move(deprioritizeSystem)),
      interval_(interval)
{
}

ProcessTweaker::~ProcessTweaker()
{
    // Nothing that the client changed may outlive it: lowered services and raised games go
    // back to the classes they had.
    try {
        restore_lowered();
        while (!original_priorities.empty())
            revert_priority(original_priorities.begin()->first);
    } catch (...) {
    }
}

void ProcessTweaker::start()
{
    if (timer_started)
        return;
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ProcessTweaker::tick);
    timer->start(interval_);
    timer_started = true;
}

void ProcessTweaker::tick()
{
    try {
        deprioritize_system();
    } catch (const std::exception &e) {
        log_error(std::string("Error on decreasing priorities of system services: ") + e.what());
    } catch (...) {
        log_error("Error on decreasing priorities of system services");
    }
}

void ProcessTweaker::deprioritize_system()
{
    const auto &names = background_process_names();
    if (!deprioritizeSystem_ || !deprioritizeSystem_()) {
        restore_lowered();
        return;
    }
    try {
        auto table = platform::get<platform::ProcessTable>();
        const auto snapshot = table->snapshot();
        if (!snapshot)
            throw WinApiError("Call ::CreateToolhelp32Snapshot() failed");

        // A denial holds for the process that gave it; a pid that left the snapshot may come
        // back as another process.
        std::unordered_set<std::uint32_t> present;
        for (const auto &entry : *snapshot)
            present.insert(entry.pid);
        std::erase_if(denied_processes, [&](std::uint32_t pid) { return !present.count(pid); });
        std::erase_if(lowered_, [&](const auto &item) { return !present.count(item.first); });

        for (const auto &entry : *snapshot) {
            if (denied_processes.count(entry.pid))
                continue;
            if (!names.count(platform::toLower(entry.exeFile)))
                continue;
            const std::string name = platform::narrowLowByte(entry.exeFile);
            try {
                ProcessHandle process(entry.pid, queryAndSet);
                const std::uint32_t current = process.priority_class();
                if (current != idle) {
                    if (process.set_priority_class(idle) && current != 0 && !lowered_.count(entry.pid)) {
                        if (const auto started = table->startTime(entry.pid))
                            lowered_[entry.pid] = {*started, current};
                    }
                    log_info_fmt(boost::format("Priority of process %1% (%2%) has been decreased to IDLE") % entry.pid
                                 % name);
                }
            } catch (const WinApiError &e) {
                if (e.code == 5) {
                    denied_processes.insert(entry.pid);
                    log_error_fmt(boost::format("Access to process %1% (%2%) is denied") % entry.pid % name);
                } else {
                    log_error_fmt(boost::format("Failed to change priority of process %1% (%2%): %3%") % entry.pid
                                  % name % e.what());
                }
            } catch (const std::exception &e) {
                log_error_fmt(boost::format("Failed to change priority of process %1% (%2%): %3%") % entry.pid % name
                              % e.what());
            }
        }
    } catch (const std::exception &e) {
        log_error(std::string("Error on decreasing priorities of system services: ") + e.what());
    }
}

void ProcessTweaker::restore_lowered()
{
    if (lowered_.empty())
        return;
    auto table = platform::get<platform::ProcessTable>();
    for (const auto &[pid, lowered] : lowered_) {
        // A pid that now names another process keeps its class.
        if (table->startTime(pid) != lowered.startTime)
            continue;
        try {
            ProcessHandle process(pid, setOnly);
            if (process.set_priority_class(lowered.originalClass))
                log_info_fmt(boost::format("Priority of process %1% was reverted to original value") % pid);
            else
                log_error_fmt(boost::format("Cannot set priority class of process %1%") % pid);
        } catch (const std::exception &e) {
            log_error(e.what());
        }
    }
    lowered_.clear();
}

void ProcessTweaker::prioritize_game(std::uint32_t pid, bool is_game)
{
    try {
        if (!is_game) {
            log_debug_fmt(boost::format("Process %1% is not a game, so priority won't be changed") % pid);
            return;
        }
        if (!prioritizeGames_ || !prioritizeGames_())
            return;
        ProcessHandle process(pid, queryAndSet);
        raise_to_high(process);
    } catch (const std::exception &e) {
        log_error(e.what());
    }
}

void ProcessTweaker::raise_to_high(ProcessHandle &process)
{
    const std::uint32_t current = process.priority_class();
    switch (current) {
    case 0: log_error_fmt(boost::format("Cannot get priority class of process %1%") % process.pid); return;
    case high:
    case realtime: log_debug_fmt(boost::format("Priority of process %1% is already high") % process.pid); return;
    case idle:
    case belowNormal:
    case normal:
    case aboveNormal:
        if (process.set_priority_class(high)) {
            original_priorities[process.pid] = current;
            log_info_fmt(boost::format("Priority of process %1% is set to high") % process.pid);
        } else {
            log_error_fmt(boost::format("Cannot set priority class of process %1%") % process.pid);
        }
        return;
    default: return;
    }
}

void ProcessTweaker::revert_priority(std::uint32_t pid)
{
    const auto it = original_priorities.find(pid);
    if (it == original_priorities.end())
        return;
    const std::uint32_t original = it->second;
    original_priorities.erase(it);
    try {
        ProcessHandle process(pid, setOnly);
        process.set_priority_class(original);
        log_info_fmt(boost::format("Priority of process %1% was reverted to original value") % pid);
    } catch (const std::exception &e) {
        log_error(e.what());
    }
}
