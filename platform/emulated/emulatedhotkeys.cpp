/*
 * Keeps hot key registrations in a table and turns a simulated key press into a native message for
 * the thread that registered the combination. Registering stores the current thread, and press()
 * later finds that thread's event dispatcher through it. The tables are guarded by mutex_, while
 * delivery happens outside it.
 */
#include "emulatedhotkeys.h"

#include "../lasterror.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QMetaObject>

namespace platform {

bool EmulatedHotKeys::registerHotKey(std::intptr_t window, int id, std::uint32_t modifiers, std::uint32_t virtualKey)
{
    std::lock_guard lock(mutex_);
    // An id can be held once across all windows, so reusing it fails even with a different
    // combination.
    bool taken = takenByOthers_.count({modifiers, virtualKey}) != 0 || byId_.count(id) != 0;
    for (const auto &[otherId, registration] : byId_)
        taken = taken || (registration.modifiers == modifiers && registration.virtualKey == virtualKey);
    // Recorded before the refusal below, so that refused attempts are listed too.
    attempts_.push_back({id, modifiers, virtualKey, !taken});
    if (taken) {
        setLastError(ErrorHotkeyAlreadyRegistered);
        return false;
    }
    byId_[id] = {window, id, modifiers, virtualKey, QThread::currentThread()};
    setLastError(ErrorSuccess);
    return true;
}

bool EmulatedHotKeys::unregisterHotKey(std::intptr_t window, int id)
{
    std::lock_guard lock(mutex_);
    const auto it = byId_.find(id);
    // The window must be the one that registered the id; otherwise the registration stays.
    if (it == byId_.end() || it->second.window != window) {
        setLastError(ErrorHotkeyNotRegistered);
        return false;
    }
    byId_.erase(it);
    return true;
}

void EmulatedHotKeys::takeByOtherProgram(std::uint32_t modifiers, std::uint32_t virtualKey)
{
    std::lock_guard lock(mutex_);
    takenByOthers_.insert({modifiers, virtualKey});
}

std::vector<EmulatedHotKeys::Registration> EmulatedHotKeys::registrations() const
{
    std::lock_guard lock(mutex_);
    std::vector<Registration> out;
    for (const auto &[id, registration] : byId_)
        out.push_back(registration);
    return out;
}

std::vector<EmulatedHotKeys::Attempt> EmulatedHotKeys::attempts() const
{
    std::lock_guard lock(mutex_);
    return attempts_;
}

bool EmulatedHotKeys::press(std::uint32_t modifiers, std::uint32_t virtualKey)
{
    // Copied out so the lock is released before delivery: a filter that registers or unregisters a
    // hot key would otherwise block on mutex_.
    std::optional<Registration> hit;
    {
        std::lock_guard lock(mutex_);
        for (const auto &[id, registration] : byId_) {
            if (registration.modifiers == modifiers && registration.virtualKey == virtualKey)
                hit = registration;
        }
    }
    if (!hit || !hit->thread)
        return false;
    const NativeMessage message{hit->window, WmHotKey, static_cast<std::uintptr_t>(hit->id), 0};
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(hit->thread);
    if (!dispatcher)
        return false;
    auto deliver = [dispatcher, message] {
        // The filters take a pointer to a mutable message, and the captured one is const.
        NativeMessage copy = message;
        qintptr result = 0;
        dispatcher->filterNativeEvent(QByteArrayLiteral("windows_generic_MSG"), &copy, &result);
    };
    if (QThread::currentThread() == hit->thread)
        deliver();
    else
        QMetaObject::invokeMethod(dispatcher, deliver, Qt::QueuedConnection);
    return true;
}

} // namespace platform
