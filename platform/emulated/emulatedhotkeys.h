#pragma once

#include "../hotkeys.h"

#include <QThread>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace platform {

// Hot keys as a table of registrations by id. Combinations that other programs hold are
// refused with ErrorHotkeyAlreadyRegistered. press() delivers the WmHotKey message of a
// registered combination to the registering thread's event dispatcher, as Windows posts it.
class EmulatedHotKeys final : public HotKeys {
public:
    struct Registration {
        std::intptr_t window = 0;
        int id = 0;
        std::uint32_t modifiers = 0;
        std::uint32_t virtualKey = 0;
        QThread *thread = nullptr;
        bool operator==(const Registration &) const = default;
    };

    bool registerHotKey(std::intptr_t window, int id, std::uint32_t modifiers, std::uint32_t virtualKey) override;
    bool unregisterHotKey(std::intptr_t window, int id) override;

    // Another program holds the combination.
    void takeByOtherProgram(std::uint32_t modifiers, std::uint32_t virtualKey);
    std::vector<Registration> registrations() const;
    // Every registration attempt, accepted or not, in order: {id, modifiers, virtual key}.
    struct Attempt {
        int id;
        std::uint32_t modifiers;
        std::uint32_t virtualKey;
        bool accepted;
    };
    std::vector<Attempt> attempts() const;

    // The user presses the combination: when it is registered, its message is filtered through
    // the native event filters of the registering thread's dispatcher, on that thread. True
    // when a registration matched.
    bool press(std::uint32_t modifiers, std::uint32_t virtualKey);

private:
    mutable std::mutex mutex_;
    std::map<int, Registration> byId_;
    std::set<std::pair<std::uint32_t, std::uint32_t>> takenByOthers_;
    std::vector<Attempt> attempts_;
};

} // namespace platform
