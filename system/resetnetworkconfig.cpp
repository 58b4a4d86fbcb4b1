#include "resetnetworkconfig.h"

#include "core/guithread.h"
#include "core/log.h"
#include "platform/commandrunner.h"

#include <boost/format.hpp>

#include <atomic>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

// What the worker of one run shares with its owner; the owner leaves it when it stops the run
// or is destroyed, and from then on the worker posts nothing.
struct ResetNetworkConfig::Run : std::enable_shared_from_this<ResetNetworkConfig::Run> {
    std::mutex mutex;
    ResetNetworkConfig *owner = nullptr; // guarded by mutex
    // Requested when the owner leaves the run: the command under way is killed.
    std::stop_source stop;

    void leave()
    {
        {
            std::lock_guard lock(mutex);
            owner = nullptr;
        }
        stop.request_stop();
    }

    // Posts fn to the owner's thread while the run still has an owner; it runs there only if
    // the run is still the owner's current one (a stop in between silences it).
    void post(std::function<void(ResetNetworkConfig *)> fn)
    {
        std::lock_guard lock(mutex);
        if (!owner)
            return;
        ResetNetworkConfig *target = owner;
        runInGuiThread(target, [target, self = shared_from_this(), fn = std::move(fn)] {
            if (target->run_ == self)
                fn(target);
        });
    }
    bool abandoned()
    {
        std::lock_guard lock(mutex);
        return owner == nullptr;
    }
};

const std::vector<ResetNetworkConfig::Command> &ResetNetworkConfig::commands()
{
    static const std::vector<Command> list{
        {QStringLiteral("ipconfig"), {QStringLiteral("/release")}},
        {QStringLiteral("ipconfig"), {QStringLiteral("/renew")}},
        {QStringLiteral("ipconfig"), {QStringLiteral("/flushdns")}},
        {QStringLiteral("netsh"), {QStringLiteral("winsock"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("6to4"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("ip"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("ipv4"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("ipv6"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("httpstunnel"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("isatap"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("portproxy"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("tcp"), QStringLiteral("reset")}},
        {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("teredo"), QStringLiteral("reset")}},
    };
    return list;
}

ResetNetworkConfig::ResetNetworkConfig(QObject *parent) : QObject(parent) {}

ResetNetworkConfig::~ResetNetworkConfig()
{
    if (run_)
        run_->leave();
}

void ResetNetworkConfig::start()
{
    if (running_)
        return;
    stopped_ = false;
    running_ = true;
    auto run = std::make_shared<Run>();
    run->owner = this;
    run_ = run;

    std::vector<std::pair<std::string, std::vector<std::string>>> lines;
    for (const Command &command : commands()) {
        std::vector<std::string> arguments;
        for (const QString &argument : command.arguments)
            arguments.push_back(argument.toStdString());
        lines.emplace_back(command.program.toStdString(), std::move(arguments));
    }
    const auto timeout = commandTimeout;
    // The commands take seconds each: they run on a thread of their own, never the GUI thread.
    std::thread([run, lines = std::move(lines), timeout] {
        std::optional<int> firstFailed;
        try {
            const std::shared_ptr<platform::CommandRunner> runner = platform::get<platform::CommandRunner>();
            for (std::size_t step = 0; step < lines.size(); ++step) {
                if (run->abandoned())
                    return;
                const auto &[program, arguments] = lines[step];
                std::string text = program;
                for (const auto &argument : arguments)
                    text += ' ' + argument;
                log_debug_fmt(boost::format("[ResetNetworkConfig] %1%") % text);
                const int stepNumber = static_cast<int>(step);
                run->post([stepNumber](ResetNetworkConfig *owner) { Q_EMIT owner->step_changed(stepNumber); });
                const platform::CommandResult result =
                    runner->runUntil(program, arguments, timeout, run->stop.get_token());
                if (!result.started || result.timedOut || result.exitCode < 0) {
                    firstFailed = firstFailed.value_or(stepNumber);
                    break;
                }
                if (result.exitCode != 0 && !firstFailed)
                    firstFailed = stepNumber;
            }
        } catch (const std::exception &e) {
            log_error(std::string("[ResetNetworkConfig] ") + e.what());
            firstFailed = firstFailed.value_or(0);
        } catch (...) {
            firstFailed = firstFailed.value_or(0);
        }
        const QString failure = firstFailed ? QStringLiteral("command #%1 failed").arg(*firstFailed) : QString();
        run->post([run, failure](ResetNetworkConfig *owner) { owner->finishRun(run, failure); });
    }).detach();
}

void ResetNetworkConfig::finishRun(const std::shared_ptr<Run> &run, const QString &failure)
{
    if (run != run_)
        return;
    running_ = false;
    if (!failure.isEmpty()) {
        log_error(failure.toStdString());
        Q_EMIT error(failure);
        return;
    }
    log_debug("[ResetNetworkConfig] done");
    stopped_ = true;
    Q_EMIT success();
}

void ResetNetworkConfig::stop()
{
    if (stopped_)
        return;
    log_debug("[ResetNetworkConfig] stop called");
    stopped_ = true;
    running_ = false;
    if (run_)
        run_->leave();
    run_.reset();
}
