#pragma once

#include "provider.h"

#include <cstdint>
#include <optional>

namespace platform {

// A rectangle in screen pixels, right and bottom exclusive, as Windows gives it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect &) const = default;
};

// The windows of the user's desktop as far as the client asks: the foreground window, its
// process, its rectangle and the monitor that shows it. Window handles are opaque; 0 is none.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual std::intptr_t foregroundWindow() = 0;
    // 0 when the window is gone.
    virtual std::uint32_t windowProcessId(std::intptr_t window) = 0;
    // Empty when the window cannot be asked.
    virtual std::optional<ScreenRect> windowRect(std::intptr_t window) = 0;
    // The monitor that shows most of the window, the primary one when none does; empty when
    // no monitor can be asked.
    virtual std::optional<ScreenRect> monitorRect(std::intptr_t window) = 0;
};

// No window of another program is ever in front of a Linux client here: there is no
// foreground window, and the monitors are the screens Qt knows.
template <>
struct DefaultBacking<Desktop> {
    static std::shared_ptr<Desktop> create();
};

} // namespace platform
