#pragma once

#include "provider.h"

#include <cstdint>

namespace platform {

constexpr std::uint32_t WmHotKey = 0x0312;
constexpr std::uint32_t ModAlt = 1;
constexpr std::uint32_t ModControl = 2;
constexpr std::uint32_t ModShift = 4;
constexpr std::uint32_t ErrorHotkeyAlreadyRegistered = 1409;
constexpr std::uint32_t ErrorHotkeyNotRegistered = 1419;

// A window message as a native event filter receives it (the layout of a Windows MSG as far
// as the client reads it). The event type that carries it is "windows_generic_MSG".
struct NativeMessage {
    std::intptr_t window = 0;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// System-wide hot keys. A registration with no window belongs to the registering thread: a
// press reaches that thread as a WmHotKey message whose wParam is the registration's id.
// Failing calls leave their code in lastError().
class HotKeys {
public:
    virtual ~HotKeys() = default;
    // As RegisterHotKey: false when the combination is taken (ErrorHotkeyAlreadyRegistered)
    // or the id is in use on that window.
    virtual bool registerHotKey(std::intptr_t window, int id, std::uint32_t modifiers, std::uint32_t virtualKey) = 0;
    virtual bool unregisterHotKey(std::intptr_t window, int id) = 0;
};

// In an X11 session, key grabs on the root window; elsewhere no system offers global hot keys
// to a program: an in-process table that records the registrations and refuses nothing.
template <>
struct DefaultBacking<HotKeys> {
    static std::shared_ptr<HotKeys> create();
};

} // namespace platform
