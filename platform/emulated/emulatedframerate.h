#pragma once

#include "../framerate.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace platform {

class X11FrameCounter;

// The service's figures and failures, shared by the in-process stand-in (a table that tests
// fill) and the Linux backing (which reads /proc and sysfs through the hooks below).
class TableFrameRateService : public FrameRateService {
public:
    using Frame = std::map<std::uint32_t, double>; // metric → value

    std::uint32_t openSession(PmHandle &session) override;
    std::uint32_t closeSession(PmHandle session) override;
    std::uint32_t pollStaticQuery(PmHandle session, const PmQueryElement &element, std::uint32_t pid,
                                  std::uint8_t *blob, std::size_t size) override;
    std::uint32_t registerFrameQuery(PmHandle session, PmHandle &query, PmQueryElement *elements, std::uint64_t count,
                                     std::uint32_t &blobSize) override;
    std::uint32_t consumeFrames(PmHandle query, std::uint32_t pid, std::uint8_t *blobs,
                                std::uint32_t &frameCount) override;
    std::uint32_t freeFrameQuery(PmHandle query) override;
    std::uint32_t registerDynamicQuery(PmHandle session, PmHandle &query, PmQueryElement *elements, std::uint64_t count,
                                       double windowMs, double offsetMs) override;
    std::uint32_t pollDynamicQuery(PmHandle query, std::uint32_t pid, std::uint8_t *blob,
                                   std::uint32_t &swapChains) override;
    std::uint32_t freeDynamicQuery(PmHandle query) override;
    std::uint32_t getIntrospectionRoot(PmHandle session, const PmIntrospectionRoot *&root) override;
    std::uint32_t freeIntrospectionRoot(const PmIntrospectionRoot *root) override;
    std::uint32_t startTracking(PmHandle session, std::uint32_t pid) override;
    std::uint32_t stopTracking(PmHandle session, std::uint32_t pid) override;

    // Statuses: each call of that kind answers the next queued status (0 once the queue is empty),
    // or the standing one when set.
    void queueStatus(PmCall call, std::uint32_t status);
    void fail(PmCall call, std::uint32_t status);
    void clearFailures();
    void setCpuName(std::string name);
    void setDevices(std::vector<PmDevice> devices);
    void pushFrames(std::uint32_t pid, const std::vector<Frame> &frames);
    void setFps(std::uint32_t pid, double fps);
    // Faults of a service that misbehaves: a larger frame count than the room given, and an
    // element placed past the end of its blob.
    void setReportedFrameCount(std::optional<std::uint32_t> count);
    void setElementOffset(std::optional<std::uint64_t> offset);

    std::set<std::uint32_t> tracked() const;
    std::vector<std::uint32_t> trackingHistory() const;
    int calls(PmCall call) const;
    bool sessionOpen() const;
    int liveQueries() const;
    std::size_t pendingFrames(std::uint32_t pid) const;

protected:
    // The Linux backing produces one frame per consume call, a CPU name and devices of its own.
    virtual std::optional<Frame> liveFrame() { return std::nullopt; }
    virtual bool processExists(std::uint32_t) { return true; }
    virtual void refresh() {}
    // The Linux backing's own count of a tracked process's frames, where no feed gives one.
    virtual void trackingChanged(std::uint32_t, bool) {}
    virtual std::optional<double> liveFps(std::uint32_t) { return std::nullopt; }

    mutable std::mutex mutex_;
    std::string cpuName_;
    std::vector<PmDevice> devices_;
    std::map<std::uint32_t, double> fps_;

private:
    std::uint32_t enter(PmCall call);

    struct Query {
        std::vector<PmQueryElement> elements;
        std::uint32_t blobSize = 0;
        bool frame = true;
    };
    std::map<PmCall, std::deque<std::uint32_t>> queued_;
    std::map<PmCall, std::uint32_t> failures_;
    std::map<PmCall, int> calls_;
    std::map<std::uint32_t, std::deque<Frame>> frames_;
    std::map<PmHandle, Query> queries_;
    std::set<std::uint32_t> tracked_;
    std::vector<std::uint32_t> history_;
    std::set<const PmIntrospectionRoot *> roots_;
    std::optional<std::uint32_t> reportedCount_;
    std::optional<std::uint64_t> elementOffset_;
    PmHandle session_ = 0;
    PmHandle next_ = 0x40;
};

using EmulatedFrameRateService = TableFrameRateService;

// The Linux backing: the processor's name from cpuinfo, one record per consume call (CPU use from
// /proc/stat deltas, the clock from cpufreq or cpuinfo, the GPU clock from drm, 0 when absent),
// devices from the drm class ("GPU" when a card gives no name). The frame rate comes from a feed
// (the scenario's "frameRate": {"<pid>": fps}) when it names the process, otherwise from what
// the X server sees the process draw into its windows (X11FrameCounter, when DISPLAY is set);
// tracking a process that is gone fails.
class LinuxFrameRateService final : public TableFrameRateService {
public:
    // `frameClock` times the counts of frames; empty means the steady clock. Only tests set it.
    explicit LinuxFrameRateService(std::string procRoot = "/proc", std::string sysRoot = "/sys",
                                   std::function<std::chrono::steady_clock::time_point()> frameClock = {});
    ~LinuxFrameRateService() override;

protected:
    std::optional<Frame> liveFrame() override;
    bool processExists(std::uint32_t pid) override;
    void refresh() override;
    void trackingChanged(std::uint32_t pid, bool tracked) override;
    std::optional<double> liveFps(std::uint32_t pid) override;

private:
    std::string proc_;
    std::string sys_;
    std::function<std::chrono::steady_clock::time_point()> frameClock_;
    // Made at the first tracking, on a display there is.
    std::unique_ptr<X11FrameCounter> frames_;
    bool framesTried_ = false;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> lastCpu_; // busy, total
};

} // namespace platform
