#include "ramoptimizer.h"

#include "app/controllerservices.h"
#include "core/appservices.h"
#include "core/guithread.h"
#include "core/log.h"
#include "platform/lasterror.h"
#include "platform/memory.h"
#include "storage/diskstorage.h"
#include "system/ramcleanup.h"
#include "system/systeminfo.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <boost/format.hpp>

#include <algorithm>

namespace {

Setting *exceptionsSetting()
{
    AppServices *services = ControllerServices::instance()->appServices();
    DiskStorage *store = services ? services->storage() : nullptr;
    return store ? &store->ram_optimizer.exceptions_json : nullptr;
}

template <class T, class Signal>
void assign(RamOptimizer *self, T &member, T value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(self->*signal)(value);
}

} // namespace

RamOptimizer::RamOptimizer(QObject *parent) : RamOptimizer(std::chrono::milliseconds(1000), parent) {}

RamOptimizer::RamOptimizer(std::chrono::milliseconds finishDelay, QObject *parent)
    : QObject(parent), finishDelay_(finishDelay)
{
    read_exceptions();
}

// A run still going uses the cleaner and the abort flag: it is stopped and waited for.
RamOptimizer::~RamOptimizer()
{
    abort_requested = true;
    run_.waitForFinished();
}

RamCleanup &RamOptimizer::ensureCleaner()
{
    if (!cleaner)
        cleaner = std::make_unique<RamCleanup>();
    return *cleaner;
}

// --- Exceptions ---

std::vector<RamOptimizer::ExceptionEntry> RamOptimizer::parse_exceptions(const QByteArray &stored, bool &invalid)
{
    invalid = false;
    std::vector<ExceptionEntry> entries;
    const QJsonDocument document = QJsonDocument::fromJson(stored);
    if (!document.isArray()) {
        invalid = !document.isEmpty() && !document.isNull();
        return entries;
    }
    for (const QJsonValue &element : document.array()) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const QString path = object.value(QStringLiteral("path")).toString();
        if (!path.isEmpty())
            entries.push_back({path, object.value(QStringLiteral("name")).toString()});
    }
    return entries;
}

void RamOptimizer::read_exceptions()
{
    reset_exceptions();
    Setting *setting = exceptionsSetting();
    if (!setting)
        return;
    bool invalid = false;
    const auto entries = parse_exceptions(setting->value().toString().toUtf8(), invalid);
    if (invalid) {
        log_warning("[RamCleanup] invalid exceptions data");
        return;
    }
    for (const auto &entry : entries) {
        exception_list.push_back(entry);
        std::lock_guard lock(exceptions_mutex);
        exception_paths.insert(entry.path.toStdWString());
    }
    publish_exceptions();
}

void RamOptimizer::write_exceptions()
{
    QJsonArray stored;
    for (const auto &entry : exception_list)
        stored.append(QJsonObject{{QStringLiteral("path"), entry.path}, {QStringLiteral("name"), entry.name}});
    if (Setting *setting = exceptionsSetting())
        setting->set_value(QJsonDocument(stored).toJson(QJsonDocument::Compact));
}

void RamOptimizer::publish_exceptions()
{
    QJsonArray shown;
    for (const auto &entry : exception_list) {
        shown.append(QJsonObject{
            {QStringLiteral("path"), entry.path},
            {QStringLiteral("name"), entry.name.isEmpty() ? QFileInfo(entry.path).fileName() : entry.name},
            {QStringLiteral("icon"), QStringLiteral("image://icon/%1").arg(entry.path)},
        });
    }
    exceptions_ = shown;
    Q_EMIT exceptionsChanged(exceptions_);
}

void RamOptimizer::reset_exceptions()
{
    {
        std::lock_guard lock(exceptions_mutex);
        exception_paths.clear();
        exception_list.clear();
    }
    publish_exceptions();
}

bool RamOptimizer::addExceptions(const QStringList &exePaths)
{
    if (exePaths.isEmpty())
        return false;
    bool added = false;
    for (const QString &path : exePaths) {
        const std::wstring wide = path.toStdWString();
        std::lock_guard lock(exceptions_mutex);
        if (exception_paths.insert(wide).second) {
            exception_list.push_back({path, SystemInfo::product_name(wide)});
            added = true;
        }
    }
    if (!added)
        return false;
    publish_exceptions();
    write_exceptions();
    return true;
}

QString RamOptimizer::pathFromUrl(const QUrl &url)
{
    // Decoded, so that an escaped "%" or "#" is the file's own character; a share's URL keeps
    // its host as a UNC path, the form a process started from the share reports.
    if (!url.isLocalFile())
        return {};
    return QDir::toNativeSeparators(url.toLocalFile());
}

bool RamOptimizer::removeExceptions(const QStringList &exePaths)
{
    if (exePaths.isEmpty())
        return false;
    bool removed = false;
    for (const QString &path : exePaths) {
        std::lock_guard lock(exceptions_mutex);
        if (exception_paths.erase(path.toStdWString()) == 0)
            continue;
        const auto it = std::find_if(exception_list.begin(), exception_list.end(),
                                     [&](const ExceptionEntry &entry) { return entry.path == path; });
        if (it != exception_list.end())
            exception_list.erase(it);
        removed = true;
    }
    if (!removed)
        return false;
    publish_exceptions();
    write_exceptions();
    return true;
}

void RamOptimizer::clearExceptions()
{
    if (exception_list.empty())
        return;
    reset_exceptions();
    write_exceptions();
}

// --- Figures ---

std::uint64_t RamOptimizer::used_bytes()
{
    platform::MemoryStatus status;
    if (!platform::get<platform::Memory>()->status(status)) {
        log_error_fmt(boost::format("[RamCleanup] Could not get RAM usage: %1%") % platform::lastError());
        return 0;
    }
    return status.totalPhysical - status.availablePhysical;
}

void RamOptimizer::updateStats()
{
    platform::MemoryStatus status;
    if (!platform::get<platform::Memory>()->status(status)) {
        log_error_fmt(boost::format("[RamCleanup] Could not get RAM usage: %1%") % platform::lastError());
        return;
    }
    RamCleanup &cleanup = ensureCleaner();
    if (!cleanup.available) {
        log_error("[RamCleanup] Unavailable");
        return;
    }
    const std::uint64_t total = status.totalPhysical;
    const std::uint64_t used = total - status.availablePhysical;
    assign(this, ramUsed_, static_cast<int>(used >> 20), &RamOptimizer::ramUsedChanged);
    assign(this, ramTotal_, static_cast<int>(total >> 20), &RamOptimizer::ramTotalChanged);
    assign(this, ramUsagePerc_, total ? static_cast<int>(used * 100 / total) : 0, &RamOptimizer::ramUsagePercChanged);

    const std::uint64_t ws = cleanup.total_working_set();
    assign(this, workingSetSize_, static_cast<int>(ws >> 20), &RamOptimizer::workingSetSizeChanged);
    assign(this, workingSetSizePerc_, total ? static_cast<int>(std::min<std::uint64_t>(ws * 100 / total, 100)) : 0,
           &RamOptimizer::workingSetSizePercChanged);
    assign(this, ramOptimizationNeeded_, workingSetSizePerc_ >= 45, &RamOptimizer::ramOptimizationNeededChanged);
}

// --- Runs ---

bool RamOptimizer::isAvailable()
{
    return ensureCleaner().available;
}

bool RamOptimizer::optimizeRam()
{
    if (!ensureCleaner().available)
        return false;
    if (optimizationRunning_) {
        log_warning("[RamCleanup] Already in progress");
        return false;
    }
    const std::uint64_t before = used_bytes();
    optimizationRunning_ = true;
    Q_EMIT optimizationRunningChanged(true);
    log_info("[RamCleanup] Starting");
    abort_requested = false;
    auto result = std::make_shared<bool>(false);
    // run_ covers the continuation too, so that destruction also waits for the hand-over.
    run_ = QtConcurrent::run(QThreadPool::globalInstance(), [this, result] {
               try {
                   *result = run_cleanup();
               } catch (const std::exception &e) {
                   log_error(std::string("[RamCleanup] ") + e.what());
               } catch (...) {
                   log_error("[RamCleanup] unknown error");
               }
           }).then(QtFuture::Launch::Sync, [this, before, result] {
        runInGuiThread(this, [this, before, result] {
            log_debug("[RamCleanup] Finalizing");
            QTimer::singleShot(finishDelay_, this, [this, before, result] { finish_cleanup(before, *result); });
        });
    });
    return true;
}

bool RamOptimizer::run_cleanup()
{
    std::unordered_set<std::wstring> paths;
    {
        std::lock_guard lock(exceptions_mutex);
        paths = exception_paths;
    }
    bool result = cleaner->empty_working_sets(paths, &abort_requested);
    if (abort_requested)
        return false;
    cleaner->empty_system_working_set();
    if (abort_requested)
        return false;
    cleaner->flush_modified_list();
    if (abort_requested)
        return false;
    cleaner->combine_pages();
    if (abort_requested)
        result = false;
    return result;
}

void RamOptimizer::finish_cleanup(std::uint64_t before, bool result)
{
    optimizationRunning_ = false;
    Q_EMIT optimizationRunningChanged(false);
    if (abort_requested)
        return;
    const std::uint64_t after = used_bytes();
    const std::uint64_t saved = after < before ? before - after : 0;
    const int mbSaved = static_cast<int>(saved >> 20);
    log_debug_fmt(boost::format("[RamCleanup] Completed: success=%1%, %2% MB saved") % (result ? 1 : 0) % mbSaved);
    Q_EMIT ramOptimizationDone(result, mbSaved);
}

void RamOptimizer::abortOptimization()
{
    if (!optimizationRunning_ || abort_requested)
        return;
    abort_requested = true;
    log_debug("[RamCleanup] Stop the running optimization");
}
