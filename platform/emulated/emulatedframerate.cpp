/*
 * Answers the frame-rate service's calls from tables in memory, which setters fill and const
 * getters show to tests. A caller opens a session, tracks a process, registers a query, then
 * consumes queued frames or polls a rate. Calls that can be scripted go through enter() first, so
 * a queued or standing status ends them before their own work. Each public method takes mutex_ and
 * the virtual hooks run while it is held, so an override must not call back into those methods.
 */
#include "emulatedframerate.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Counts the call before choosing its answer, so failed calls count too. A queued status beats the
// standing one and is used up even when it is 0: queueing 0 and then 5 lets the first call through
// and fails the second with 5. The caller must hold mutex_.
std::uint32_t TableFrameRateService::enter(PmCall call)
{
    ++calls_[call];
    auto &queue = queued_[call];
    if (!queue.empty()) {
        const std::uint32_t status = queue.front();
        queue.pop_front();
        return status;
    }
    const auto it = failures_.find(call);
    return it == failures_.end() ? 0 : it->second;
}

std::uint32_t TableFrameRateService::openSession(PmHandle &session)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PmCall::OpenSession))
        return status;
    refresh();
    // Sessions and queries draw handles from the same counter. One session is remembered, so
    // opening another makes the earlier handle stale.
    session_ = session = next_++;
    return 0;
}

std::uint32_t TableFrameRateService::closeSession(PmHandle session)
{
    std::lock_guard lock(mutex_);
    // Handle 0 marks a closed session, so it is refused even when it equals session_.
    if (session == 0 || session != session_)
        return PmStatusFailure;
    session_ = 0;
    tracked_.clear();
    return 0;
}

std::uint32_t TableFrameRateService::pollStaticQuery(PmHandle session, const PmQueryElement &element, std::uint32_t,
                                                     std::uint8_t *blob, std::size_t size)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PmCall::PollStaticQuery))
        return status;
    if (session != session_ || element.metric != PmMetricCpuName || !blob || size == 0)
        return PmStatusFailure;
    // One byte is kept for the terminator, and size is at least 1 here, so the subtraction can't
    // wrap. A 10-character name in a 4-byte blob becomes its first 3 characters and a zero.
    const std::size_t length = std::min(cpuName_.size(), size - 1);
    std::memcpy(blob, cpuName_.data(), length);
    blob[length] = 0;
    return 0;
}

// Lays the elements out as consecutive doubles and writes the offsets back into the caller's
// array: three elements get 0, 8 and 16, with a blobSize of 24.
std::uint32_t TableFrameRateService::registerFrameQuery(PmHandle session, PmHandle &query, PmQueryElement *elements,
                                                        std::uint64_t count, std::uint32_t &blobSize)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PmCall::RegisterFrameQuery))
        return status;
    if (session != session_ || !elements || count == 0)
        return PmStatusFailure;
    Query q;
    for (std::uint64_t i = 0; i < count; ++i) {
        elements[i].dataOffset = i * sizeof(double);
        elements[i].dataSize = sizeof(double);
    }
    // Moves only the last element while blobSize stays the same; consumeFrames() skips an element
    // that ends past the blob.
    if (elementOffset_)
        elements[count - 1].dataOffset = *elementOffset_;
    // Copied after the offsets are set, so the stored query and the caller agree on them.
    q.elements.assign(elements, elements + count);
    q.blobSize = blobSize = static_cast<std::uint32_t>(count * sizeof(double));
    query = next_++;
    queries_[query] = q;
    return 0;
}

// On entry frameCount is the room in blobs, on return the number reported. Frames beyond the room
// stay queued: with three waiting and room for two, the third is left for the next call.
std::uint32_t TableFrameRateService::consumeFrames(PmHandle query, std::uint32_t pid, std::uint8_t *blobs,
                                                   std::uint32_t &frameCount)
{
    std::lock_guard lock(mutex_);
    const std::uint32_t room = frameCount;
    // Cleared before the first exit, so a failure reports no frames.
    frameCount = 0;
    if (const auto status = enter(PmCall::ConsumeFrames))
        return status;
    const auto q = queries_.find(query);
    if (q == queries_.end() || !q->second.frame || !blobs)
        return PmStatusFailure;
    if (!tracked_.count(pid))
        return PmStatusInvalidPid;
    auto &queue = frames_[pid];
    // A live frame joins behind the pushed ones and waits there if the room runs out first.
    if (auto live = liveFrame())
        queue.push_back(*live);
    std::uint32_t written = 0;
    while (written < room && !queue.empty()) {
        std::uint8_t *blob = blobs + std::size_t(written) * q->second.blobSize;
        // A metric the frame lacks, or an element that doesn't fit, therefore reads as 0.
        std::memset(blob, 0, q->second.blobSize);
        for (const auto &element : q->second.elements) {
            const auto value = queue.front().find(element.metric);
            if (value != queue.front().end() && element.dataOffset + sizeof(double) <= q->second.blobSize)
                std::memcpy(blob + element.dataOffset, &value->second, sizeof(double));
        }
        queue.pop_front();
        ++written;
    }
    // The override changes only the number reported, not the blobs written or the frames removed.
    frameCount = reportedCount_ ? *reportedCount_ : written;
    return 0;
}

std::uint32_t TableFrameRateService::freeFrameQuery(PmHandle query)
{
    std::lock_guard lock(mutex_);
    return queries_.erase(query) ? 0 : PmStatusFailure;
}

std::uint32_t TableFrameRateService::registerDynamicQuery(PmHandle session, PmHandle &query, PmQueryElement *elements,
                                                          std::uint64_t count, double, double)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PmCall::RegisterDynamicQuery))
        return status;
    if (session != session_ || !elements || count == 0)
        return PmStatusFailure;
    Query q;
    // Keeps the two kinds apart: consumeFrames() refuses this query, and pollDynamicQuery()
    // refuses those without this mark.
    q.frame = false;
    for (std::uint64_t i = 0; i < count; ++i) {
        elements[i].dataOffset = i * sizeof(double);
        elements[i].dataSize = sizeof(double);
    }
    q.elements.assign(elements, elements + count);
    q.blobSize = static_cast<std::uint32_t>(count * sizeof(double));
    query = next_++;
    queries_[query] = q;
    return 0;
}

// On entry swapChains must not be 0; on success it becomes 1.
std::uint32_t TableFrameRateService::pollDynamicQuery(PmHandle query, std::uint32_t pid, std::uint8_t *blob,
                                                      std::uint32_t &swapChains)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PmCall::PollDynamicQuery))
        return status;
    const auto q = queries_.find(query);
    if (q == queries_.end() || q->second.frame || !blob || swapChains == 0)
        return PmStatusFailure;
    if (!tracked_.count(pid))
        return PmStatusInvalidPid;
    const auto fed = fps_.find(pid);
    // A rate in fps_ wins, even 0; liveFps() is asked only when the process has no entry.
    const std::optional<double> fps = fed != fps_.end() ? std::optional<double>(fed->second) : liveFps(pid);
    if (!fps)
        return PmStatusNoData;
    // Elements of other metrics keep whatever the caller had in the blob, which is not zeroed
    // here.
    for (const auto &element : q->second.elements)
        if (element.metric == PmMetricDisplayedFps)
            std::memcpy(blob + element.dataOffset, &*fps, sizeof(double));
    swapChains = 1;
    return 0;
}

std::uint32_t TableFrameRateService::freeDynamicQuery(PmHandle query)
{
    std::lock_guard lock(mutex_);
    return queries_.erase(query) ? 0 : PmStatusFailure;
}

std::uint32_t TableFrameRateService::getIntrospectionRoot(PmHandle session, const PmIntrospectionRoot *&root)
{
    std::lock_guard lock(mutex_);
    root = nullptr;
    if (const auto status = enter(PmCall::GetIntrospectionRoot))
        return status;
    if (session != session_)
        return PmStatusFailure;
    refresh();
    auto *made = new PmIntrospectionRoot{devices_};
    // Remembered so that freeIntrospectionRoot() deletes only roots handed out here, each of them
    // once.
    roots_.insert(made);
    root = made;
    return 0;
}

std::uint32_t TableFrameRateService::freeIntrospectionRoot(const PmIntrospectionRoot *root)
{
    std::lock_guard lock(mutex_);
    if (!roots_.erase(root))
        return PmStatusFailure;
    delete root;
    return 0;
}

std::uint32_t TableFrameRateService::startTracking(PmHandle session, std::uint32_t pid)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PmCall::StartTracking))
        return status;
    if (session != session_)
        return PmStatusFailure;
    // Process 0 is accepted without asking whether it exists.
    if (pid != 0 && !processExists(pid))
        return PmStatusInvalidPid;
    tracked_.insert(pid);
    // Starting the same process twice leaves one entry in tracked_ but two in history_, and the
    // hook runs both times.
    history_.push_back(pid);
    trackingChanged(pid, true);
    return 0;
}

std::uint32_t TableFrameRateService::stopTracking(PmHandle session, std::uint32_t pid)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PmCall::StopTracking))
        return status;
    if (session != session_)
        return PmStatusFailure;
    // One stop ends the tracking, however often it was started; a further stop gets
    // PmStatusInvalidPid.
    if (!tracked_.erase(pid))
        return PmStatusInvalidPid;
    trackingChanged(pid, false);
    return 0;
}

void TableFrameRateService::queueStatus(PmCall call, std::uint32_t status)
{
    std::lock_guard lock(mutex_);
    queued_[call].push_back(status);
}

void TableFrameRateService::fail(PmCall call, std::uint32_t status)
{
    std::lock_guard lock(mutex_);
    failures_[call] = status;
}

// The reported frame count and the element offset stay in force; an empty value given to their own
// setters ends them.
void TableFrameRateService::clearFailures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
    queued_.clear();
}

void TableFrameRateService::setCpuName(std::string name)
{
    std::lock_guard lock(mutex_);
    cpuName_ = std::move(name);
}

void TableFrameRateService::setDevices(std::vector<PmDevice> devices)
{
    std::lock_guard lock(mutex_);
    devices_ = std::move(devices);
}

// Frames may be pushed before the process is tracked; they wait until consumeFrames() accepts it.
void TableFrameRateService::pushFrames(std::uint32_t pid, const std::vector<Frame> &frames)
{
    std::lock_guard lock(mutex_);
    auto &queue = frames_[pid];
    queue.insert(queue.end(), frames.begin(), frames.end());
}

void TableFrameRateService::setFps(std::uint32_t pid, double fps)
{
    std::lock_guard lock(mutex_);
    fps_[pid] = fps;
}

void TableFrameRateService::setReportedFrameCount(std::optional<std::uint32_t> count)
{
    std::lock_guard lock(mutex_);
    reportedCount_ = count;
}

void TableFrameRateService::setElementOffset(std::optional<std::uint64_t> offset)
{
    std::lock_guard lock(mutex_);
    elementOffset_ = offset;
}

std::set<std::uint32_t> TableFrameRateService::tracked() const
{
    std::lock_guard lock(mutex_);
    return tracked_;
}

std::vector<std::uint32_t> TableFrameRateService::trackingHistory() const
{
    std::lock_guard lock(mutex_);
    return history_;
}

int TableFrameRateService::calls(PmCall call) const
{
    std::lock_guard lock(mutex_);
    // A lookup with [] would insert an entry, which a const method can't do.
    const auto it = calls_.find(call);
    return it == calls_.end() ? 0 : it->second;
}

bool TableFrameRateService::sessionOpen() const
{
    std::lock_guard lock(mutex_);
    return session_ != 0;
}

int TableFrameRateService::liveQueries() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(queries_.size());
}

// Stopping the tracking or closing the session doesn't drop queued frames, so they still count
// here.
std::size_t TableFrameRateService::pendingFrames(std::uint32_t pid) const
{
    std::lock_guard lock(mutex_);
    const auto it = frames_.find(pid);
    return it == frames_.end() ? 0 : it->second.size();
}

} // namespace platform
