#include "x11hotkeys.h"

#include "../lasterror.h"
#include "xcbreply.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <optional>

namespace platform {
namespace {

constexpr std::uint32_t keysymNumLock = 0xff7f;
constexpr std::uint32_t keysymScrollLock = 0xff14;
constexpr std::uint32_t keysymAltL = 0xffe9;
constexpr std::uint32_t keysymAltR = 0xffea;
constexpr std::uint8_t errorBadAccess = 10;

} // namespace

std::uint32_t X11HotKeys::keysymOf(std::uint32_t vk)
{
    if (vk >= 0x30 && vk <= 0x39)
        return vk; // XK_0 .. XK_9
    if (vk >= 0x41 && vk <= 0x5A)
        return vk + 0x20; // XK_a .. XK_z: the key, whatever Shift makes of it
    if (vk >= 0x70 && vk <= 0x87)
        return 0xffbe + (vk - 0x70); // XK_F1 .. XK_F24
    if (vk >= 0x60 && vk <= 0x69)
        return 0xffb0 + (vk - 0x60); // XK_KP_0 .. XK_KP_9
    switch (vk) {
    case 0x08: return 0xff08; // Backspace
    case 0x09: return 0xff09; // Tab
    case 0x0D: return 0xff0d; // Return
    case 0x13: return 0xff13; // Pause
    case 0x1B: return 0xff1b; // Escape
    case 0x20: return 0x0020; // space
    case 0x21: return 0xff55; // Prior
    case 0x22: return 0xff56; // Next
    case 0x23: return 0xff57; // End
    case 0x24: return 0xff50; // Home
    case 0x25: return 0xff51; // Left
    case 0x26: return 0xff52; // Up
    case 0x27: return 0xff53; // Right
    case 0x28: return 0xff54; // Down
    case 0x2C: return 0xff61; // Print
    case 0x2D: return 0xff63; // Insert
    case 0x2E: return 0xffff; // Delete
    default: return 0;
    }
}

X11HotKeys::X11HotKeys(const QByteArray &display)
{
    int screenNumber = 0;
    const xcb_screen_t *screen = connectToScreen(display, connection_, screenNumber);
    if (!screen)
        return;
    root_ = screen->root;
    symbols_ = xcb_key_symbols_alloc(connection_);
    readModifierMasks();
}

X11HotKeys::~X11HotKeys()
{
    if (notifier_) {
        QObject::disconnect(notifier_.data(), nullptr, nullptr, nullptr);
        // A notifier belongs to the thread that reads; from another thread it may only be
        // handed back to that thread for deletion.
        if (notifier_->thread() == QThread::currentThread())
            delete notifier_.data();
        else
            notifier_->deleteLater();
    }
    if (symbols_)
        xcb_key_symbols_free(symbols_);
    // Closing the connection drops its grabs with it.
    if (connection_)
        xcb_disconnect(connection_);
}

bool X11HotKeys::isConnected() const
{
    return root_ != 0 && xcb_connection_has_error(connection_) == 0;
}

// Which modifier bits Alt, Num Lock and Scroll Lock are on in this session's modifier map.
void X11HotKeys::readModifierMasks()
{
    XcbReply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr));
    if (mapping) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int k = 0; k < perModifier; ++k) {
                const xcb_keycode_t code = codes[modifier * perModifier + k];
                if (code == 0)
                    continue;
                const xcb_keysym_t sym = xcb_key_symbols_get_keysym(symbols_, code, 0);
                const auto bit = static_cast<std::uint16_t>(1u << modifier);
                if (sym == keysymNumLock)
                    numLockMask_ = bit;
                else if (sym == keysymScrollLock)
                    scrollLockMask_ = bit;
                else if ((sym == keysymAltL || sym == keysymAltR) && modifier >= 3)
                    altMask_ = bit;
            }
        }
    }
    if (!altMask_)
        altMask_ = XCB_MOD_MASK_1;
    if (!numLockMask_)
        numLockMask_ = XCB_MOD_MASK_2;
}

std::vector<std::uint16_t> X11HotKeys::lockVariants() const
{
    std::vector<std::uint16_t> locks{XCB_MOD_MASK_LOCK, numLockMask_};
    if (scrollLockMask_ && scrollLockMask_ != numLockMask_)
        locks.push_back(scrollLockMask_);
    std::vector<std::uint16_t> variants;
    for (unsigned subset = 0; subset < (1u << locks.size()); ++subset) {
        std::uint16_t mask = 0;
        for (std::size_t i = 0; i < locks.size(); ++i)
            if (subset & (1u << i))
                mask |= locks[i];
        variants.push_back(mask);
    }
    return variants;
}

void X11HotKeys::ungrab(const Registration &registration)
{
    for (const std::uint8_t code : registration.keycodes)
        for (const std::uint16_t lock : lockVariants())
            xcb_ungrab_key(connection_, code, root_, registration.mask | lock);
    xcb_flush(connection_);
}

bool X11HotKeys::registerHotKey(std::intptr_t window, int id, std::uint32_t modifiers, std::uint32_t virtualKey)
{
    {
        std::lock_guard lock(mutex_);
        if (!isConnected()) {
            setLastError(ErrorAccessDenied);
            return false;
        }
        bool taken = byId_.count(id) != 0;
        for (const auto &[otherId, other] : byId_)
            taken = taken || (other.modifiers == modifiers && other.virtualKey == virtualKey);
        if (taken) {
            setLastError(ErrorHotkeyAlreadyRegistered);
            return false;
        }
        const std::uint32_t keysym = keysymOf(virtualKey);
        XcbReply<xcb_keycode_t> codes(keysym ? xcb_key_symbols_get_keycode(symbols_, keysym) : nullptr);
        Registration registration{window, modifiers, virtualKey, 0, {}, QThread::currentThread()};
        for (const xcb_keycode_t *code = codes.get(); code && *code != XCB_NO_SYMBOL; ++code)
            registration.keycodes.push_back(*code);
        if (registration.keycodes.empty()) {
            setLastError(ErrorInvalidParameter);
            return false;
        }
        if (modifiers & ModShift)
            registration.mask |= XCB_MOD_MASK_SHIFT;
        if (modifiers & ModControl)
            registration.mask |= XCB_MOD_MASK_CONTROL;
        if (modifiers & ModAlt)
            registration.mask |= altMask_;

        // Every variant is asked for before any answer is read: one round trip, and the server
        // refuses each variant that another client holds.
        std::vector<xcb_void_cookie_t> cookies;
        for (const std::uint8_t code : registration.keycodes)
            for (const std::uint16_t lockMask : lockVariants())
                cookies.push_back(xcb_grab_key_checked(connection_, 1, root_, registration.mask | lockMask, code,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::optional<std::uint32_t> failure;
        for (const xcb_void_cookie_t cookie : cookies) {
            XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
            if (error && !failure)
                failure = error->error_code == errorBadAccess ? ErrorHotkeyAlreadyRegistered : ErrorInvalidParameter;
        }
        if (!failure && !isConnected())
            failure = ErrorAccessDenied;
        if (failure) {
            // Only this client's own grabs go: those of the other client stay as they are.
            ungrab(registration);
            setLastError(*failure);
            return false;
        }
        byId_[id] = std::move(registration);
        setLastError(ErrorSuccess);
    }
    listen();
    return true;
}

bool X11HotKeys::unregisterHotKey(std::intptr_t window, int id)
{
    std::lock_guard lock(mutex_);
    const auto it = byId_.find(id);
    if (it == byId_.end() || it->second.window != window) {
        setLastError(ErrorHotkeyNotRegistered);
        return false;
    }
    if (isConnected())
        ungrab(it->second);
    byId_.erase(it);
    setLastError(ErrorSuccess);
    return true;
}

void X11HotKeys::listen()
{
    if (!notifier_) {
        if (!QAbstractEventDispatcher::instance(QThread::currentThread()))
            return;
        notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
        // Gone with the application when this backing outlives it.
        if (QCoreApplication::instance() && QCoreApplication::instance()->thread() == QThread::currentThread())
            notifier_->setParent(QCoreApplication::instance());
        QObject::connect(notifier_.data(), &QSocketNotifier::activated, notifier_.data(), [this] { drainEvents(); });
    }
    // Answers read while grabbing may have brought events along, which the socket no longer
    // announces.
    QMetaObject::invokeMethod(
        notifier_.data(), [this] { drainEvents(); }, Qt::QueuedConnection);
}

void X11HotKeys::drainEvents()
{
    struct Press {
        QThread *thread;
        NativeMessage message;
    };
    std::vector<Press> presses;
    {
        std::lock_guard lock(mutex_);
        while (xcb_generic_event_t *raw = xcb_poll_for_event(connection_)) {
            XcbReply<xcb_generic_event_t> event(raw);
            if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
                continue;
            const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event.get());
            const std::uint16_t held = press->state & (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | altMask_);
            for (const auto &[id, registration] : byId_) {
                if (registration.mask != held)
                    continue;
                for (const std::uint8_t code : registration.keycodes) {
                    if (code != press->detail)
                        continue;
                    // As Windows packs it: the modifiers in the low word, the key in the high one.
                    const auto lParam =
                        static_cast<std::intptr_t>((registration.virtualKey << 16) | registration.modifiers);
                    presses.push_back({registration.thread,
                                       {registration.window, WmHotKey, static_cast<std::uintptr_t>(id), lParam}});
                }
            }
        }
        // A server that went away leaves the socket readable for good.
        if (xcb_connection_has_error(connection_) && notifier_)
            notifier_->setEnabled(false);
    }
    for (const Press &press : presses) {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(press.thread);
        if (!dispatcher)
            continue;
        const NativeMessage message = press.message;
        QMetaObject::invokeMethod(
            dispatcher,
            [dispatcher, message] {
                NativeMessage copy = message;
                qintptr result = 0;
                dispatcher->filterNativeEvent(QByteArrayLiteral("windows_generic_MSG"), &copy, &result);
            },
            Qt::QueuedConnection);
    }
}

} // namespace platform
