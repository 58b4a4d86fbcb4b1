#include "sysmoncontroller.h"

#include "app/controllerservices.h"
#include "core/appservices.h"
#include "core/log.h"
#include "platform/memory.h"
#include "platform/pdh.h"
#include "storage/diskstorage.h"
#include "system/gameoverlay.h"
#include "system/pdhquery.h"
#include "system/performancecounters.h"
#include "system/systeminfo.h"
#include "system/wmiconnection.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using namespace platform;

namespace {

constexpr std::uint32_t maxFrames = 32;
// A service that keeps reporting a full buffer would otherwise hold the worker for good.
constexpr int maxBatchesPerTick = 64;
constexpr std::uint32_t pdhFormatDoubleNoCap100 = PdhFmtDouble | 0x00008000u;

// The double an element's value occupies in a blob; nothing when the service placed it
// outside the blob.
std::optional<double> valueAt(const std::uint8_t *blob, std::size_t blobSize, const PmQueryElement &element)
{
    if (element.dataOffset > blobSize || blobSize - element.dataOffset < sizeof(double))
        return std::nullopt;
    double value;
    std::memcpy(&value, blob + element.dataOffset, sizeof value);
    return value;
}

int truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

} // namespace

SysMonController::SysMonController(QObject *parent) : QObject(parent)
{
    if (!construct())
        makeUnavailable();
}

bool SysMonController::construct()
{
    if (PerformanceCounters::is_disabled()) {
        performanceCountersDisabled_ = true;
        log_warning("[SystemMonitor] Not available, because performance counters are disabled");
        return false;
    }
    bool virtualMachine = false;
    try {
        virtualMachine = SystemInfo::is_virtual_machine() != 0;
    } catch (const std::exception &) {
        virtualMachine = false; // an unanswered check does not keep the monitor from users
    }
    if (virtualMachine) {
        log_warning("[SystemMonitor] Not available, because virtual machine detected");
        return false;
    }
    service_ = get<FrameRateService>();
    if (const auto status = service_->openSession(session_)) {
        session_ = 0;
        log_warning_fmt(boost::format("[SystemMonitor] Not available: status=%1%") % status);
        return false;
    }
    const QString name = read_cpu_name();
    if (name.isEmpty()) {
        log_warning("[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)");
        return false;
    }
    assign(&SysMonController::cpuName_, &SysMonController::cpuNameChanged, name);

    frameElements_ = {{PmMetricCpuUtilization, PmStatAverage, 0, 0},
                      {PmMetricCpuFrequency, PmStatAverage, 0, 0},
                      {PmMetricGpuFrequency, PmStatAverage, 0, 0}};
    if (const auto status = service_->registerFrameQuery(session_, frameQuery_, frameElements_.data(),
                                                         frameElements_.size(), frameBlobSize_)) {
        frameQuery_ = 0;
        log_warning_fmt(boost::format("[SystemMonitor] Register frame query failed: status=%1%") % status);
        return false;
    }
    frameBuffer_.assign(std::size_t(frameBlobSize_) * maxFrames, 0);

    dynamicElements_ = {{PmMetricDisplayedFps, PmStatAverage, 0, 0}};
    if (const auto status = service_->registerDynamicQuery(session_, dynamicQuery_, dynamicElements_.data(),
                                                           dynamicElements_.size(), 500.0, 0.0)) {
        dynamicQuery_ = 0;
        log_warning_fmt(boost::format("[SystemMonitor] Register dynamic query failed: status=%1%") % status);
        return false;
    }
    std::size_t dynamicSize = 0;
    for (const auto &element : dynamicElements_)
        dynamicSize += element.dataSize;
    dynamicBlob_.assign(dynamicSize, 0);
    pdh_ = std::make_unique<PdhQuery>();

    if (GameOverlay *overlay = ControllerServices::instance()->gameOverlay()) {
        connect(overlay, &GameOverlay::show, this, &SysMonController::showOverlay);
        connect(overlay, &GameOverlay::hide, this, &SysMonController::hideOverlay);
        connect(overlay, &GameOverlay::appPingChanged, this, [this](int value) {
            assign(&SysMonController::overlayPing_, &SysMonController::overlayPingChanged, value);
        });
        connect(overlay, &GameOverlay::screenXChanged, this, [this](int value) {
            assign(&SysMonController::overlayScreenX_, &SysMonController::overlayScreenXChanged, value);
        });
        connect(overlay, &GameOverlay::screenYChanged, this, [this](int value) {
            assign(&SysMonController::overlayScreenY_, &SysMonController::overlayScreenYChanged, value);
        });
        connect(overlay, &GameOverlay::appPidChanged, this, [this](quint32 pid) { targetPid_ = pid; });
        targetPid_ = overlay->appPid();
        assign(&SysMonController::overlayScreenX_, &SysMonController::overlayScreenXChanged, overlay->screenX());
        assign(&SysMonController::overlayScreenY_, &SysMonController::overlayScreenYChanged, overlay->screenY());
    }
    return true;
}

void SysMonController::makeUnavailable()
{
    available_ = false;
    Q_EMIT availableChanged(false);
}

SysMonController::~SysMonController()
{
    if (available_)
        stopMonitoring(true);
    if (service_) {
        if (frameQuery_)
            service_->freeFrameQuery(frameQuery_);
        if (dynamicQuery_)
            service_->freeDynamicQuery(dynamicQuery_);
        if (session_)
            service_->closeSession(session_);
    }
    pdh_.reset();
}

bool SysMonController::enabled() const
{
    DiskStorage *store = ControllerServices::instance()->currentStorage();
    return store ? store->sys_monitor.is_enabled.value().toBool() : true;
}

void SysMonController::setEnabled(bool val)
{
    if (DiskStorage *store = ControllerServices::instance()->currentStorage())
        store->sys_monitor.is_enabled.set_value(val);
    if (count_ > 0)
        stopMonitoring(true);
    Q_EMIT enabledChanged(val);
}

void SysMonController::resetEnabled()
{
    if (!enabled())
        setProperty("enabled", true);
}

void SysMonController::start()
{
    if (!available_)
        return;
    if (!enabled()) {
        log_debug("[SystemMonitor] Won't be started because it's disabled");
        return;
    }
    if (count_ == 0) {
        std::lock_guard lock(mutex_);
        running_ = true;
        worker_ = std::thread([this] { pollLoop(); });
        log_debug("[SystemMonitor] started");
    }
    ++count_;
}

void SysMonController::stop()
{
    stopMonitoring(false);
}

void SysMonController::stopMonitoring(bool force)
{
    if (count_ < 1)
        return;
    count_ = force ? 0 : count_ - 1;
    if (count_ > 0)
        return;
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        wake_.notify_all();
    }
    log_debug("[SystemMonitor] stopping...");
    if (worker_.joinable())
        worker_.join();
    log_debug("[SystemMonitor] stopped");
}

void SysMonController::pollLoop()
{
    try {
        queryRamName();
        std::unique_lock lock(mutex_);
        if (!startProcessMonitoring(targetPid_))
            return;
        lock.unlock();
        for (;;) {
            sampleFrameData();
            lock.lock();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(period_.load());
            wake_.wait_until(lock, deadline, [this] { return !running_; });
            if (!running_)
                break;
            const std::uint32_t target = targetPid_;
            if (target != trackedPid_) {
                service_->stopTracking(session_, trackedPid_);
                removeGpuCounter();
                if (!startProcessMonitoring(target))
                    return;
            }
            lock.unlock();
        }
        lock.unlock();
        removeGpuCounter();
        service_->stopTracking(session_, trackedPid_);
    } catch (const std::exception &e) {
        log_error(std::string("[SystemMonitor] sampling ended: ") + e.what());
    } catch (...) {
        log_error("[SystemMonitor] sampling ended");
    }
}

void SysMonController::removeGpuCounter()
{
    if (gpuCounter_) {
        pdh_->remove_counter(gpuCounter_);
        gpuCounter_ = 0;
    }
}

void SysMonController::queryRamName()
{
    const QString gpu = read_gpu_names();
    if (!gpu.isEmpty())
        postText(&SysMonController::gpuName_, &SysMonController::gpuNameChanged, gpu);
    if (ramNameKnown_ || ramNameUnavailable_)
        return;
    try {
        WmiConnection wmi(L"ROOT\\CIMV2");
        const std::wstring manufacturer =
            wmi.query_string(std::string("SELECT * FROM Win32_PhysicalMemory"), L"Manufacturer");
        const std::wstring part = wmi.query_string(std::string("SELECT * FROM Win32_PhysicalMemory"), L"PartNumber");
        const QString name = QString::fromStdWString(manufacturer + L" " + part);
        ramNameKnown_ = true;
        postText(&SysMonController::ramName_, &SysMonController::ramNameChanged, name);
    } catch (...) {
        log_warning("[SystemMonitor] some RAM information is unavailable");
        ramNameUnavailable_ = true;
    }
}

QString SysMonController::read_cpu_name()
{
    std::vector<std::uint8_t> text(PmMaxTextBytes + 1, 0);
    const PmQueryElement element{PmMetricCpuName, 0, 0, 0};
    const auto status = service_->pollStaticQuery(session_, element, 0, text.data(), PmMaxTextBytes);
    text.back() = 0; // whatever the service wrote, the text ends inside the buffer
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(text.data()));
    if (status != 0 || name.isEmpty()) {
        log_warning_fmt(boost::format("[SystemMonitor] Could not get the cpu name: %1%") % status);
        return {};
    }
    const QString trimmed = name.trimmed();
    if (trimmed == QLatin1String("UNKNOWN_CPU") || trimmed == QLatin1String("UNKOWN_CPU"))
        return {};
    return trimmed;
}

QString SysMonController::read_gpu_names()
{
    const PmIntrospectionRoot *root = nullptr;
    const auto status = service_->getIntrospectionRoot(session_, root);
    if (status != 0 || !root) {
        log_warning_fmt(boost::format("[SystemMonitor] Introspection failed: status=%1%") % status);
        return {};
    }
    QString name;
    int position = 0;
    for (const PmDevice &device : root->devices) {
        if (device.type == PmDeviceTypeGraphicsAdapter) {
            log_debug_fmt(boost::format("[SystemMonitor] Gpu #%1%: %2% (%3% / %4%)") % position % device.name
                          % device.vendor % device.id);
            if (name.isEmpty())
                name = QString::fromStdString(device.name);
        }
        ++position;
    }
    service_->freeIntrospectionRoot(root);
    name = name.trimmed();
    if (name != QLatin1String("GPU"))
        return name;
    try {
        WmiConnection wmi(L"ROOT\\CIMV2");
        return QString::fromStdWString(wmi.query_string(
            std::string("SELECT Name FROM WIN32_VideoController WHERE VideoModeDescription IS NOT NULL"), L"Name"));
    } catch (...) {
        log_warning("[SystemMonitor] GPU name is unavailable");
        return name;
    }
}

std::wstring SysMonController::gpuCounterPath(std::uint32_t pid)
{
    if (pid == 0)
        return L"\\GPU Engine(*)\\Utilization Percentage";
    return L"\\GPU Engine(pid_" + std::to_wstring(pid) + L"_*engtype_3D)\\Utilization Percentage";
}

bool SysMonController::startProcessMonitoring(std::uint32_t pid)
{
    trackedPid_ = pid;
    if (const auto status = service_->startTracking(session_, pid)) {
        log_error_fmt(boost::format("[SystemMonitor] could not start monitoring: %1%") % status);
        return false;
    }
    gpuCounter_ = pdh_->add_counter(gpuCounterPath(pid).c_str());
    if (gpuCounter_)
        log_debug("[SystemMonitor] counter gpu utilization enabled.");
    log_debug_fmt(boost::format("[SystemMonitor] now monitoring PID %1%") % pid);
    return true;
}

void SysMonController::sampleFrameData()
{
    // The figures of one sample reach the GUI thread together, so the views change once per
    // sample, in one frame, rather than once per figure as each is read.
    batching_ = true;
    struct Flush {
        SysMonController *monitor;
        ~Flush()
        {
            monitor->batching_ = false;
            if (monitor->batch_.empty())
                return;
            QMetaObject::invokeMethod(
                monitor,
                [updates = std::move(monitor->batch_)] {
                    for (const std::function<void()> &update : updates)
                        update();
                },
                Qt::QueuedConnection);
            monitor->batch_.clear();
        }
    } flush{this};

    std::uint32_t last = 0;
    for (int batch = 0; batch < maxBatchesPerTick; ++batch) {
        std::uint32_t count = maxFrames;
        const auto status = service_->consumeFrames(frameQuery_, trackedPid_, frameBuffer_.data(), count);
        if (status != 0) {
            if (!frameFailureLogged_) {
                log_warning_fmt(boost::format("[SystemMonitor] Could not get frame data: %1% (%2% / %3%)") % status
                                % count % maxFrames);
                frameFailureLogged_ = true;
            }
            break;
        }
        count = std::min(count, maxFrames); // never read past the frames the buffer holds
        if (count > 0)
            last = count;
        if (count != maxFrames)
            break;
    }
    if (last > 0 && frameBlobSize_ > 0) {
        const std::uint8_t *blob = frameBuffer_.data() + std::size_t(last - 1) * frameBlobSize_;
        for (const auto &element : frameElements_) {
            const auto value = valueAt(blob, frameBlobSize_, element);
            if (!value)
                continue;
            if (element.metric == PmMetricGpuFrequency)
                post(&SysMonController::gpuFreq_, &SysMonController::gpuFreqChanged, truncated(*value));
            else if (element.metric == PmMetricCpuUtilization)
                post(&SysMonController::cpuUsage_, &SysMonController::cpuUsageChanged, truncated(*value));
            else if (element.metric == PmMetricCpuFrequency)
                post(&SysMonController::cpuFreq_, &SysMonController::cpuFreqChanged, truncated(*value));
        }
    }

    std::uint32_t swapChains = 1;
    const auto status = service_->pollDynamicQuery(dynamicQuery_, trackedPid_, dynamicBlob_.data(), swapChains);
    if (status == 0) {
        for (const auto &element : dynamicElements_) {
            if (element.metric != PmMetricDisplayedFps)
                continue;
            if (const auto value = valueAt(dynamicBlob_.data(), dynamicBlob_.size(), element))
                post(&SysMonController::fps_, &SysMonController::fpsChanged, truncated(*value));
        }
    } else if (!dynamicFailureLogged_) {
        log_warning_fmt(boost::format("[SystemMonitor] Could not get dynamic data: %1%") % status);
        dynamicFailureLogged_ = true;
    }

    sampleMemory();
    sampleGpuUsage();
}

void SysMonController::sampleMemory()
{
    MemoryStatus status;
    if (!get<Memory>()->status(status))
        return;
    post(&SysMonController::ramUsage_, &SysMonController::ramUsageChanged, static_cast<int>(status.load));
    post(&SysMonController::ramTotal_, &SysMonController::ramTotalChanged,
         static_cast<int>(status.totalPhysical >> 20));
    const std::uint64_t used =
        status.totalPhysical > status.availablePhysical ? status.totalPhysical - status.availablePhysical : 0;
    post(&SysMonController::ramUsed_, &SysMonController::ramUsedChanged, static_cast<int>(used >> 20));
}

void SysMonController::sampleGpuUsage()
{
    if (!gpuCounter_)
        return;
    std::vector<std::uint64_t> values;
    try {
        values = pdh_->read_counter_array(gpuCounter_, pdhFormatDoubleNoCap100);
    } catch (const std::exception &) {
        return; // logged by the query; the figure keeps its value
    }
    if (values.empty())
        return;
    double sum = 0;
    for (const std::uint64_t bits : values) {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        sum += value;
    }
    post(&SysMonController::gpuUsage_, &SysMonController::gpuUsageChanged,
         static_cast<int>(std::lround(std::min(sum, 100.0))));
}

template <class T>
void SysMonController::assign(T SysMonController::*field, void (SysMonController::*changed)(T), T value)
{
    if (this->*field == value)
        return;
    this->*field = value;
    Q_EMIT(this->*changed)(value);
}

void SysMonController::post(int SysMonController::*field, void (SysMonController::*changed)(int), int value)
{
    std::function<void()> update = [this, field, changed, value] { assign(field, changed, value); };
    if (batching_)
        batch_.push_back(std::move(update));
    else
        QMetaObject::invokeMethod(this, std::move(update), Qt::QueuedConnection);
}

void SysMonController::postText(QString SysMonController::*field, void (SysMonController::*changed)(QString),
                                QString value)
{
    QMetaObject::invokeMethod(
        this, [this, field, changed, value] { assign(field, changed, value); }, Qt::QueuedConnection);
}
