#pragma once

// When the client's thread for a game looks at the game's lane and when it sleeps. Looking
// costs the client a core while it lasts; sleeping costs the game, whose next message then
// waits for the thread's wake-up (tens to hundreds of microseconds on a virtual machine) with
// the game looking at the lane for its answer meanwhile. So the thread looks a while after
// each message, as long as the game's pauses have lately been, and a game that talks in a
// steady rhythm (a tick of 60 or 500 a second, say) finds it awake at its next tick: the
// thread sleeps until shortly before the tick is due and looks from then until shortly after.

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform {

class LaneSchedule {
public:
    // Times in nanoseconds of one steady clock.
    LaneSchedule(std::int64_t shortestLook, std::int64_t longestLook)
        : shortest_(shortestLook), longest_(longestLook), look_(shortestLook)
    {
    }

    // A message came at `now`; the one before was done at `idleSince`; `slept`: the thread slept
    // in between and was rung awake.
    void arrived(std::int64_t now, std::int64_t idleSince, bool slept)
    {
        const std::int64_t pause = now - idleSince;
        // One shorter pause does not shorten the look at once, and a message that came soon
        // after the thread gave up lengthens it, up to the longest look: otherwise a game whose
        // pauses vary pays a wake-up for every pause a little longer than the one before.
        // A pause longer still is the game resting between two bursts of calls: it tells
        // nothing of the pauses within the next burst, so the look learned from the last one
        // stays. Were it to start afresh, the first pause of every burst that is a little
        // longer than the shortest look would cost the game a wake-up.
        if (pause <= longest_)
            look_ = std::clamp(std::max(pause + pause / 2, look_ - look_ / 8), shortest_, longest_);
        else if (slept && pause <= 2 * longest_ && look_ < longest_)
            look_ = std::min(2 * look_, longest_);
        // A tick: the first message, and the first after a pause longer than any look.
        if (lastMessage_ < 0) {
            lastTick_ = now;
        } else if (now - lastMessage_ > longest_) {
            const std::int64_t interval = now - lastTick_;
            if (period_ > 0 && interval >= period_ - period_ / 4 && interval <= period_ + period_ / 4) {
                period_ = (3 * period_ + interval) / 4;
                steady_ = std::min(steady_ + 1, 4);
            } else {
                period_ = interval;
                steady_ = 0;
            }
            lastTick_ = now;
        }
        lastMessage_ = now;
    }

    // How long to look after the last message before sleeping.
    std::int64_t look() const { return look_; }

    // When sleeping now: the time to wake and look for the game's next tick, when its ticks have
    // come steadily; none otherwise (the thread sleeps until it is rung).
    std::optional<std::int64_t> wakeAt() const
    {
        // Ticks so close that the looks would take most of the time are left to the look
        // after each message.
        if (steady_ < 2 || period_ < 8 * lead() || period_ > LongestPeriod)
            return std::nullopt;
        return lastTick_ + period_ - lead();
    }

    // How long to look after waking at wakeAt(): until as long after the tick's due time.
    std::int64_t watch() const { return 2 * lead(); }

    // The look after a timed wake found no message: one late tick is forgiven, two are not, so
    // that a game that stopped costs a wake-up or two, not one a tick.
    void missed() { steady_ = std::max(steady_ - 2, 0); }

private:
    // Ticks further apart than this are not waited for: the thread sleeps until it is rung.
    static constexpr std::int64_t LongestPeriod = 100'000'000;

    // How long before a tick is due the thread wakes: enough for a late timer and a wake-up on
    // a busy machine, a small share of the period.
    std::int64_t lead() const { return std::clamp(period_ / 8, std::int64_t(150'000), std::int64_t(300'000)); }

    std::int64_t shortest_;
    std::int64_t longest_;
    std::int64_t look_;
    std::int64_t lastMessage_ = -1;
    std::int64_t lastTick_ = -1;
    std::int64_t period_ = 0;
    int steady_ = 0;
};

} // namespace platform
