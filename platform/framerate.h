#pragma once

#include "provider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The frame-rate and processor-metrics service of the presentation monitor: a session, queries
// registered as lists of elements whose values the service writes as doubles into a blob at
// the offsets it hands out, and per-process tracking. Every call answers a status, 0 for success.
using PmHandle = std::intptr_t;

constexpr std::uint32_t PmMetricCpuName = 5;
constexpr std::uint32_t PmMetricDisplayedFps = 12;
constexpr std::uint32_t PmMetricGpuFrequency = 29;
constexpr std::uint32_t PmMetricCpuUtilization = 56;
constexpr std::uint32_t PmMetricCpuFrequency = 60;
constexpr std::uint32_t PmStatAverage = 1;
constexpr int PmDeviceTypeGraphicsAdapter = 1;
constexpr std::size_t PmMaxTextBytes = 260;

constexpr std::uint32_t PmStatusFailure = 1;
constexpr std::uint32_t PmStatusInvalidPid = 3;
constexpr std::uint32_t PmStatusNoData = 12;

struct PmQueryElement {
    std::uint32_t metric = 0;
    std::uint32_t stat = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t arrayIndex = 0;
    std::uint64_t dataOffset = 0; // filled at registration
    std::uint64_t dataSize = 0;   // filled at registration
};

struct PmDevice {
    std::uint32_t id = 0;
    int type = 0;
    std::uint32_t vendor = 0;
    std::string name;
};

struct PmIntrospectionRoot {
    std::vector<PmDevice> devices;
};

enum class PmCall {
    OpenSession,
    PollStaticQuery,
    RegisterFrameQuery,
    RegisterDynamicQuery,
    GetIntrospectionRoot,
    StartTracking,
    StopTracking,
    ConsumeFrames,
    PollDynamicQuery,
};

class FrameRateService {
public:
    virtual ~FrameRateService() = default;
    virtual std::uint32_t openSession(PmHandle &session) = 0;
    virtual std::uint32_t closeSession(PmHandle session) = 0;
    // Writes a NUL-terminated text of at most `size` bytes.
    virtual std::uint32_t pollStaticQuery(PmHandle session, const PmQueryElement &element, std::uint32_t pid,
                                          std::uint8_t *blob, std::size_t size) = 0;
    virtual std::uint32_t registerFrameQuery(PmHandle session, PmHandle &query, PmQueryElement *elements,
                                             std::uint64_t count, std::uint32_t &blobSize) = 0;
    // In: room for frameCount blobs; out: the blobs written one after another.
    virtual std::uint32_t consumeFrames(PmHandle query, std::uint32_t pid, std::uint8_t *blobs,
                                        std::uint32_t &frameCount) = 0;
    virtual std::uint32_t freeFrameQuery(PmHandle query) = 0;
    virtual std::uint32_t registerDynamicQuery(PmHandle session, PmHandle &query, PmQueryElement *elements,
                                               std::uint64_t count, double windowMs, double offsetMs) = 0;
    virtual std::uint32_t pollDynamicQuery(PmHandle query, std::uint32_t pid, std::uint8_t *blob,
                                           std::uint32_t &swapChains) = 0;
    virtual std::uint32_t freeDynamicQuery(PmHandle query) = 0;
    virtual std::uint32_t getIntrospectionRoot(PmHandle session, const PmIntrospectionRoot *&root) = 0;
    virtual std::uint32_t freeIntrospectionRoot(const PmIntrospectionRoot *root) = 0;
    virtual std::uint32_t startTracking(PmHandle session, std::uint32_t pid) = 0;
    virtual std::uint32_t stopTracking(PmHandle session, std::uint32_t pid) = 0;
};

template <>
struct DefaultBacking<FrameRateService> {
    static std::shared_ptr<FrameRateService> create();
};

} // namespace platform
