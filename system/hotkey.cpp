#include "hotkey.h"

#include "core/appservices.h"
#include "core/log.h"
#include "platform/hotkeys.h"
#include "platform/lasterror.h"

#include <QCoreApplication>

#include <boost/format.hpp>

std::atomic<int> HotKey::next_id{1};

HotKey::~HotKey()
{
    unbind();
}

int HotKey::bind(std::uint32_t requested_modifiers, std::uint32_t requested_key, std::intptr_t requested_window)
{
    if (registered && requested_modifiers == modifiers && requested_key == virtual_key)
        return id;
    const bool had_registration = registered;
    const int previous_id = id;
    unbind();
    const std::shared_ptr<platform::HotKeys> hotKeys = platform::get<platform::HotKeys>();
    id = next_id.fetch_add(1);
    if (hotKeys->registerHotKey(requested_window, id, requested_modifiers, requested_key)) {
        window = requested_window;
        modifiers = requested_modifiers;
        virtual_key = requested_key;
        registered = true;
        log_info_fmt(boost::format("Registered HotKey #%1%: vk=%2%, mods=%3%") % id % virtual_key % modifiers);
        return id;
    }
    std::uint32_t error = platform::lastError();
    // The previous combination stays usable under the id its owner knows; without one there
    // is nothing to put back.
    if (had_registration) {
        id = previous_id;
        registered = hotKeys->registerHotKey(window, id, modifiers, virtual_key);
        if (!registered)
            error = platform::lastError();
    }
    const QString message = QCoreApplication::translate("HotKey", "Failed to rebind to hot key {%1, %2}, GLE=%3")
                                .arg(requested_modifiers)
                                .arg(requested_key)
                                .arg(error);
    log_error(message.toStdString());
    if (AppServices *services = AppServices::instance())
        services->showError(QCoreApplication::translate("HotKey", "HotKey error"), message);
    return 0;
}

void HotKey::unbind()
{
    if (!registered)
        return;
    platform::get<platform::HotKeys>()->unregisterHotKey(window, id);
    log_info_fmt(boost::format("Unregistered HotKey #%1%") % id);
    registered = false;
}
