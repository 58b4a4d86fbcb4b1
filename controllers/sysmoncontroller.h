#pragma once

#include "platform/framerate.h"
#include "platform/pdh.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PdhQuery;

// QML singleton with the system monitor's figures for the views and the overlay. A worker
// thread samples the frame-rate service, the GPU counters and the memory every period while
// at least one view holds the monitor; its figures reach the GUI thread as queued updates, so
// the worker never waits for that thread.
class SysMonController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool performanceCountersDisabled READ performanceCountersDisabled CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString cpuName READ cpuName NOTIFY cpuNameChanged)
    Q_PROPERTY(int cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(int cpuFreq READ cpuFreq NOTIFY cpuFreqChanged)
    Q_PROPERTY(QString gpuName READ gpuName NOTIFY gpuNameChanged)
    Q_PROPERTY(int gpuUsage READ gpuUsage NOTIFY gpuUsageChanged)
    Q_PROPERTY(int gpuFreq READ gpuFreq NOTIFY gpuFreqChanged)
    Q_PROPERTY(QString ramName READ ramName NOTIFY ramNameChanged)
    Q_PROPERTY(int ramUsage READ ramUsage NOTIFY ramUsageChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
    Q_PROPERTY(int overlayPing READ overlayPing NOTIFY overlayPingChanged)
    Q_PROPERTY(int overlayScreenX READ overlayScreenX NOTIFY overlayScreenXChanged)
    Q_PROPERTY(int overlayScreenY READ overlayScreenY NOTIFY overlayScreenYChanged)

public:
    explicit SysMonController(QObject *parent = nullptr);
    ~SysMonController() override;

    bool available() const { return available_; }
    // The monitor gave up at its first check: the Windows performance counters are switched off.
    bool performanceCountersDisabled() const { return performanceCountersDisabled_; }
    bool enabled() const;
    QString cpuName() const { return cpuName_; }
    int cpuUsage() const { return cpuUsage_; }
    int cpuFreq() const { return cpuFreq_; }
    QString gpuName() const { return gpuName_; }
    int gpuUsage() const { return gpuUsage_; }
    int gpuFreq() const { return gpuFreq_; }
    QString ramName() const { return ramName_; }
    int ramUsage() const { return ramUsage_; }
    int ramTotal() const { return ramTotal_; }
    int ramUsed() const { return ramUsed_; }
    int fps() const { return fps_; }
    int overlayPing() const { return overlayPing_; }
    int overlayScreenX() const { return overlayScreenX_; }
    int overlayScreenY() const { return overlayScreenY_; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    // The time between the end of one sample and the start of the next; takes effect at the
    // next start.
    void setPeriod(std::chrono::milliseconds period) { period_ = period.count(); }

    // The GPU counter path for a process; 0 means every engine of every process.
    static std::wstring gpuCounterPath(std::uint32_t pid);

public Q_SLOTS:
    void setEnabled(bool val);
    void resetEnabled();

Q_SIGNALS:
    void availableChanged(bool value);
    void enabledChanged(bool value);
    void cpuNameChanged(QString value);
    void cpuUsageChanged(int value);
    void cpuFreqChanged(int value);
    void gpuNameChanged(QString value);
    void gpuUsageChanged(int value);
    void gpuFreqChanged(int value);
    void ramNameChanged(QString value);
    void ramUsageChanged(int value);
    void ramTotalChanged(int value);
    void ramUsedChanged(int value);
    void fpsChanged(int value);
    void overlayPingChanged(int value);
    void overlayScreenXChanged(int value);
    void overlayScreenYChanged(int value);
    void showOverlay();
    void hideOverlay();

private:
    bool construct();
    void makeUnavailable();
    void stopMonitoring(bool force);
    void pollLoop();
    void queryRamName();
    QString read_cpu_name();
    QString read_gpu_names();
    bool startProcessMonitoring(std::uint32_t pid);
    void sampleFrameData();
    void sampleMemory();
    void sampleGpuUsage();
    void removeGpuCounter();
    // Hands a figure to the GUI thread, which stores it and announces a change.
    void post(int SysMonController::*field, void (SysMonController::*changed)(int), int value);
    void postText(QString SysMonController::*field, void (SysMonController::*changed)(QString), QString value);
    template <class T>
    void assign(T SysMonController::*field, void (SysMonController::*changed)(T), T value);

    bool available_ = true;
    bool performanceCountersDisabled_ = false;
    QString cpuName_, gpuName_, ramName_;
    int cpuUsage_ = 0, cpuFreq_ = 0, gpuUsage_ = 0, gpuFreq_ = 0;
    int ramUsage_ = 0, ramTotal_ = 0, ramUsed_ = 0, fps_ = 0;
    int overlayPing_ = 0, overlayScreenX_ = 0, overlayScreenY_ = 0;

    int count_ = 0;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = false;
    std::atomic<long long> period_{500}; // milliseconds
    // The worker's figures of the sample in progress, handed over at its end.
    bool batching_ = false;
    std::vector<std::function<void()>> batch_;
    std::atomic<std::uint32_t> targetPid_{0};
    std::uint32_t trackedPid_ = 0;

    std::shared_ptr<platform::FrameRateService> service_;
    platform::PmHandle session_ = 0;
    platform::PmHandle frameQuery_ = 0;
    std::vector<platform::PmQueryElement> frameElements_;
    std::uint32_t frameBlobSize_ = 0;
    std::vector<std::uint8_t> frameBuffer_;
    platform::PmHandle dynamicQuery_ = 0;
    std::vector<platform::PmQueryElement> dynamicElements_;
    std::vector<std::uint8_t> dynamicBlob_;
    std::unique_ptr<PdhQuery> pdh_;
    platform::PdhHandle gpuCounter_ = 0;

    bool frameFailureLogged_ = false;
    bool dynamicFailureLogged_ = false;
    bool ramNameUnavailable_ = false;
    bool ramNameKnown_ = false; // worker's view of a non-empty ramName
};
