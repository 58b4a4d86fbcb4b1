#pragma once

#include <atomic>
#include <cstdint>

// One system-wide hot key. Asking for another combination replaces the registration; a
// combination that Windows refuses is told to the user and the previous one, if any, is
// registered again under its old id, so that whoever matches that id keeps working. Called on the thread that is to
// receive the hot key's message (the GUI thread) when no window is given.
class HotKey {
public:
    HotKey() = default;
    ~HotKey();
    HotKey(const HotKey &) = delete;
    HotKey &operator=(const HotKey &) = delete;

    // The active registration's id, or 0 when the combination was refused.
    int bind(std::uint32_t modifiers, std::uint32_t virtual_key, std::intptr_t window);
    void unbind();

private:
    static std::atomic<int> next_id;

    int id = 0;
    bool registered = false;
    std::intptr_t window = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t virtual_key = 0;
};
