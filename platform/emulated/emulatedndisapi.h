/*
 * Plays a packet driver in memory: frames pushed by the test wait in per-adapter queues,
 * ReadPackets hands them to the client, and whatever the client sends back is recorded. One mutex
 * guards all state, and the public calls take it themselves while the private helpers, record
 * apart, expect it to be held. An adapter queues frames once SetAdapterMode has given it a nonzero
 * mode; until then they land in `passed`. Events are signalled after the change they announce, so
 * a woken client finds the new state.
 */
#pragma once

#include "../linux/eventfdevents.h"
#include "../ndisapi.h"
#include "../ndisfiltertable.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace platform {

// A WinpkFilter driver that lives in the test: its state, version and adapters are the test's.
// Frames the test pushes in go where the driver would send them: straight on when the adapter
// is not in tunnel mode or the loaded filter table passes them, else into the adapter's queue
// for the program (signalling its packet event). Filter tables, modes, events, flushes and the
// frames sent on are recorded in order; switches make the driver absent or the next call of a
// kind fail. Safe from any number of threads.
class EmulatedNdisApi final : public NdisApi {
public:
    struct Sent {
        bool toStack; // SendPacketToMstcp(s)
        std::uint64_t adapter;
        ndis::Frame frame;
        // Tells the plural send calls from the single ones; a plural call with one frame still
        // counts as batched.
        bool batched = false;
    };

    bool openDevice() override
    {
        std::lock_guard lock(mutex_);
        return deviceExists;
    }
    bool IsDriverLoaded() override
    {
        std::lock_guard lock(mutex_);
        return driverLoaded;
    }
    std::uint32_t GetVersion() override
    {
        std::lock_guard lock(mutex_);
        return version;
    }
    bool GetTcpipBoundAdaptersInfo(std::vector<ndis::Adapter> &list) override
    {
        std::lock_guard lock(mutex_);
        // The driver check comes first, so a call made while the driver is not loaded leaves the
        // failure switch set for the first call after loading. The other one-shot switches work
        // the same way.
        if (!driverLoaded || take(failNextEnumeration))
            return false;
        list = adapters;
        return true;
    }
    bool SetAdapterMode(std::uint64_t adapter, std::uint32_t flags) override
    {
        std::lock_guard lock(mutex_);
        if (!driverLoaded || take(failNextMode))
            return false;
        // `modes` keeps every accepted change in order, while `currentModes` holds the latest per
        // adapter, which decides where pushed frames go.
        modes.emplace_back(adapter, flags);
        currentModes[adapter] = flags;
        calls.push_back("mode " + std::to_string(adapter) + " " + std::to_string(flags));
        return true;
    }
    bool SetPacketFilterTable(const std::vector<ndis::StaticFilter> &table) override
    {
        std::lock_guard lock(mutex_);
        if (!driverLoaded || refuseFilterTables)
            return false;
        // The last table in the list is the one in force. A refused table is not stored, so the
        // previous one goes on deciding.
        filterTables.push_back(table);
        return true;
    }
    bool SetAdapterListChangeEvent(int event) override
    {
        std::lock_guard lock(mutex_);
        // This switch is shared with SetPacketEvent: whichever of the two is called first uses it
        // up.
        if (!driverLoaded || take(failNextEvent))
            return false;
        listEvent_ = event;
        return true;
    }
    bool SetPacketEvent(std::uint64_t adapter, int event) override
    {
        std::lock_guard lock(mutex_);
        if (!driverLoaded || take(failNextEvent))
            return false;
        // A negative event is stored too, which is how a client detaches; the log then reads
        // "event 7 none" instead of "event 7 set" for adapter 7.
        packetEvents_[adapter] = event;
        calls.push_back("event " + std::to_string(adapter) + (event < 0 ? " none" : " set"));
        // Frames may have been queued before the event was registered. Without this signal the
        // client would sleep on them until another frame came.
        if (event >= 0 && !queues_[adapter].empty())
            eventfd_events::set(event);
        return true;
    }
    bool FlushAdapterPacketQueue(std::uint64_t adapter) override
    {
        std::lock_guard lock(mutex_);
        // The queue is emptied and the call logged even when the driver is not loaded; only the
        // answer tells the difference.
        queues_[adapter].clear();
        calls.push_back("flush " + std::to_string(adapter));
        return driverLoaded;
    }
    bool ReadPackets(std::uint64_t adapter, ndis::IntermediateBuffer *const *buffers, std::size_t capacity,
                     std::size_t &read) override
    {
        std::lock_guard lock(mutex_);
        // Set before the failure check, so a failed read also reports zero frames.
        read = 0;
        if (!driverLoaded || take(failNextRead))
            return false;
        auto &queue = queues_[adapter];
        // Stops at the caller's capacity or at the end of the queue. With 5 frames waiting and a
        // capacity of 2, successive calls read 2, 2, 1 and then 0, and the last still answers
        // true: an empty queue is not a failure.
        while (read < capacity && !queue.empty()) {
            const ndis::Frame &frame = queue.front();
            ndis::IntermediateBuffer &buffer = *buffers[read];
            // The direction travels in the device flags, and copy() takes it back from there when
            // the client sends the buffer on.
            buffer.device_flags = frame.direction;
            buffer.length = static_cast<std::uint32_t>(frame.bytes.size());
            std::memcpy(buffer.buffer, frame.bytes.data(), frame.bytes.size());
            queue.pop_front();
            ++read;
        }
        return true;
    }
    bool SendPacketToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer &frame) override
    {
        // The batch form takes an array of pointers; the address of this local serves as an array
        // of one.
        const ndis::IntermediateBuffer *one = &frame;
        return record(false, adapter, &one, 1, false);
    }
    bool SendPacketToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer &frame) override
    {
        const ndis::IntermediateBuffer *one = &frame;
        return record(true, adapter, &one, 1, false);
    }
    bool SendPacketsToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                              std::size_t count) override
    {
        return record(false, adapter, frames, count, true);
    }
    bool SendPacketsToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                            std::size_t count) override
    {
        return record(true, adapter, frames, count, true);
    }

    // --- The test's side ---

    void addAdapter(const ndis::Adapter &adapter)
    {
        std::lock_guard lock(mutex_);
        adapters.push_back(adapter);
        signal(listEvent_);
    }
    // Drops only the entry in the adapter list. Mode, queue and packet event stay under the
    // handle, so adding an adapter with the same handle finds them again. The list event is
    // signalled even if no adapter matched.
    void removeAdapter(std::uint64_t handle)
    {
        std::lock_guard lock(mutex_);
        adapters.erase(std::remove_if(adapters.begin(), adapters.end(),
                                      [handle](const ndis::Adapter &a) { return a.handle == handle; }),
                       adapters.end());
        signal(listEvent_);
    }
    // A frame the host sends (direction 1) or the adapter receives (2). False when it went
    // straight on (recorded in `passed`) instead of to the program.
    bool pushFrame(std::uint64_t adapter, std::uint32_t direction, const std::vector<std::uint8_t> &bytes)
    {
        std::lock_guard lock(mutex_);
        ndis::Frame frame{direction, bytes};
        const auto mode = currentModes.find(adapter);
        // An adapter whose mode was not set counts as mode 0. Any nonzero mode is enough to queue
        // the frame, unless the filter table passes it.
        if (mode == currentModes.end() || mode->second == 0 || passedByTable(direction, bytes)) {
            // A received frame goes on up to the stack, a sent one out to the adapter, hence the
            // comparison.
            passed.push_back(Sent{direction == ndis::PacketFlagOnReceive, adapter, std::move(frame)});
            return false;
        }
        queues_[adapter].push_back(std::move(frame));
        const auto event = packetEvents_.find(adapter);
        if (event != packetEvents_.end())
            signal(event->second);
        return true;
    }
    // Several frames that wait together: the adapter's event is signalled once, after the last.
    std::size_t pushFrames(std::uint64_t adapter,
                           const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> &frames)
    {
        std::lock_guard lock(mutex_);
        std::size_t queued = 0;
        // Looked up once for the whole batch: the lock is held throughout, so the mode cannot
        // change between frames.
        const auto mode = currentModes.find(adapter);
        for (const auto &[direction, bytes] : frames) {
            ndis::Frame frame{direction, bytes};
            if (mode == currentModes.end() || mode->second == 0 || passedByTable(direction, bytes)) {
                passed.push_back(Sent{direction == ndis::PacketFlagOnReceive, adapter, std::move(frame)});
                continue;
            }
            queues_[adapter].push_back(std::move(frame));
            ++queued;
        }
        const auto event = packetEvents_.find(adapter);
        // No signal when every frame went straight on. With three frames of which the table passes
        // one, the event is set once and the result is 2.
        if (queued && event != packetEvents_.end())
            signal(event->second);
        return queued;
    }
    std::uint32_t mode(std::uint64_t adapter) const
    {
        std::lock_guard lock(mutex_);
        const auto found = currentModes.find(adapter);
        return found == currentModes.end() ? 0 : found->second;
    }
    std::size_t queued(std::uint64_t adapter) const
    {
        std::lock_guard lock(mutex_);
        const auto found = queues_.find(adapter);
        return found == queues_.end() ? 0 : found->second.size();
    }
    bool hasPacketEvent(std::uint64_t adapter) const
    {
        std::lock_guard lock(mutex_);
        const auto found = packetEvents_.find(adapter);
        // An entry alone does not prove an event, since detaching stores a negative value instead
        // of erasing it.
        return found != packetEvents_.end() && found->second >= 0;
    }
    std::vector<Sent> sentFrames() const
    {
        std::lock_guard lock(mutex_);
        return sent;
    }
    std::size_t sentCount() const
    {
        std::lock_guard lock(mutex_);
        return sent.size();
    }
    // Counts calls, not frames: a batch of 10 adds 1 here and 10 to sentCount(). Calls that fail
    // are counted as well.
    std::size_t sendCalls() const
    {
        std::lock_guard lock(mutex_);
        return sendCalls_;
    }
    std::vector<std::string> callLog() const
    {
        std::lock_guard lock(mutex_);
        return calls;
    }
    // Runs the change under the lock, so several fields can switch together as seen by the client.
    // The callback must use the fields directly; a method such as addAdapter() would lock the same
    // mutex again on the same thread.
    template <class F>
    void with(F &&change)
    {
        std::lock_guard lock(mutex_);
        change(*this);
    }

    // Guarded by mutex() (or changed through with()) while the client may call in.
    std::mutex &mutex() { return mutex_; }
    bool deviceExists = false;
    bool driverLoaded = false;
    std::uint32_t version = 0x03020000;
    // Stays in effect until the test clears it, unlike the failNext switches below, which are
    // cleared by the call they fail.
    bool refuseFilterTables = false;
    bool failNextSend = false;
    bool failNextEvent = false;
    bool failNextMode = false;
    bool failNextRead = false;
    bool failNextEnumeration = false;
    std::vector<ndis::Adapter> adapters;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> modes;
    std::map<std::uint64_t, std::uint32_t> currentModes;
    std::vector<std::vector<ndis::StaticFilter>> filterTables;
    std::vector<Sent> sent;
    // Frames that bypassed the client, kept apart from `sent`, which holds what the client itself
    // sent on.
    std::vector<Sent> passed;
    std::vector<std::string> calls;

private:
    // Reads and clears a one-shot switch in one step; the caller holds the lock, so two threads
    // cannot both use it up.
    static bool take(bool &flag)
    {
        const bool was = flag;
        flag = false;
        return was;
    }
    static void signal(int event)
    {
        if (event >= 0)
            eventfd_events::set(event);
    }
    // All four send calls end here. A failure refuses the whole batch before any frame is
    // recorded, so `sent` holds no part of a failed call.
    bool record(bool toStack, std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames, std::size_t count,
                bool batched)
    {
        std::lock_guard lock(mutex_);
        ++sendCalls_;
        if (!driverLoaded || take(failNextSend))
            return false;
        for (std::size_t i = 0; i < count; ++i)
            sent.push_back(Sent{toStack, adapter, copy(*frames[i]), batched});
        return true;
    }
    static ndis::Frame copy(const ndis::IntermediateBuffer &buffer)
    {
        // The length comes from the client's buffer; capping it keeps the copy to at most MaxFrame
        // bytes.
        const std::size_t length = std::min<std::size_t>(buffer.length, ndis::MaxFrame);
        return ndis::Frame{buffer.device_flags, std::vector<std::uint8_t>(buffer.buffer, buffer.buffer + length)};
    }
    // With no table loaded nothing passes, so a tunnelled adapter queues every frame.
    bool passedByTable(std::uint32_t direction, const std::vector<std::uint8_t> &bytes) const
    {
        return !filterTables.empty() && ndis::passes_filter_table(filterTables.back(), direction, bytes);
    }

    mutable std::mutex mutex_;
    int listEvent_ = -1;
    std::map<std::uint64_t, int> packetEvents_;
    std::map<std::uint64_t, std::deque<ndis::Frame>> queues_;
    std::size_t sendCalls_ = 0;
};

} // namespace platform
