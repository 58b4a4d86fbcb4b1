#pragma once

#include "../hotkeys.h"

#include <QByteArray>
#include <QPointer>

#include <map>
#include <mutex>
#include <vector>

class QSocketNotifier;
class QThread;
struct xcb_connection_t;
struct _XCBKeySymbols;

namespace platform {

// Hot keys of an X11 session: each registration grabs its key on the root window, once for each
// state of the lock keys (Caps, Num and Scroll Lock), so that a press reaches this client whatever
// window has the focus. A press is read on the thread of the first registration and delivered to
// the registering thread's event dispatcher as the WmHotKey message. A combination that another
// client grabbed already is refused with ErrorHotkeyAlreadyRegistered.
class X11HotKeys final : public HotKeys {
public:
    // An empty display name means the one in DISPLAY.
    explicit X11HotKeys(const QByteArray &display = {});
    ~X11HotKeys() override;
    X11HotKeys(const X11HotKeys &) = delete;
    X11HotKeys &operator=(const X11HotKeys &) = delete;

    bool isConnected() const;

    bool registerHotKey(std::intptr_t window, int id, std::uint32_t modifiers, std::uint32_t virtualKey) override;
    bool unregisterHotKey(std::intptr_t window, int id) override;

    // The X keysym of a Windows virtual key; 0 for keys this session cannot grab.
    static std::uint32_t keysymOf(std::uint32_t virtualKey);

private:
    struct Registration {
        std::intptr_t window = 0;
        std::uint32_t modifiers = 0;
        std::uint32_t virtualKey = 0;
        std::uint16_t mask = 0;
        std::vector<std::uint8_t> keycodes;
        QThread *thread = nullptr;
    };

    void readModifierMasks();
    std::vector<std::uint16_t> lockVariants() const;
    void ungrab(const Registration &registration);
    void listen();
    void drainEvents();

    mutable std::mutex mutex_;
    xcb_connection_t *connection_ = nullptr;
    _XCBKeySymbols *symbols_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint16_t altMask_ = 0;
    std::uint16_t numLockMask_ = 0;
    std::uint16_t scrollLockMask_ = 0;
    std::map<int, Registration> byId_;
    QPointer<QSocketNotifier> notifier_;
};

} // namespace platform
