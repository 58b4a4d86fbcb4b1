#include "tunnelkick.h"

#include "core/log.h"
#include "hotkey.h"
#include "platform/connectiontables.h"
#include "platform/hotkeys.h"
#include "platform/lasterror.h"
#include "processutils.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QHostAddress>
#include <QKeySequence>

#include <boost/format.hpp>

namespace TunnelKick_Private {

bool HotKeyEventFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "windows_generic_MSG" || !message)
        return false;
    const auto *msg = static_cast<const platform::NativeMessage *>(message);
    if (msg->message != platform::WmHotKey || !armed || msg->wParam != static_cast<std::uintptr_t>(hot_key_id))
        return false;
    try {
        callback();
        return true;
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Failed to process native event %1%: %2%") % msg->message % e.what());
    } catch (...) {
        log_error_fmt(boost::format("Failed to process native event %1%: %2%") % msg->message % "unknown error");
    }
    return false;
}

} // namespace TunnelKick_Private

namespace {

struct ModifierRow {
    int qtBit;
    std::uint32_t windowsFlag;
};
// Walked in this order for the registration and the display text.
constexpr ModifierRow modifierTable[] = {
    {0x02000000, platform::ModShift},
    {0x04000000, platform::ModControl},
    {0x08000000, platform::ModAlt},
};

QString ipv4Text(const std::array<std::uint8_t, 16> &address)
{
    return QHostAddress((quint32(address[0]) << 24) | (quint32(address[1]) << 16) | (quint32(address[2]) << 8)
                        | quint32(address[3]))
        .toString();
}

} // namespace

TunnelKick::TunnelKick(QObject *parent) : QObject(parent) {}

TunnelKick::~TunnelKick()
{
    hot_key.reset();
    if (filter) {
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->removeNativeEventFilter(filter.get());
        filter.reset();
    }
}

void TunnelKick::setKeySequence(int newKey, int newModifiers)
{
    key = newKey;
    modifiers = newModifiers;
    if (switched_on) {
        setEnabled(false);
        setEnabled(true);
    }
}

void TunnelKick::setEnabled(bool on)
{
    if (on == switched_on)
        return;
    switched_on = on;
    if (!on) {
        hot_key.reset();
        sequence_text.clear();
        if (filter) {
            if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
                dispatcher->removeNativeEventFilter(filter.get());
            filter.reset();
        }
        return;
    }

    // Qt's keys without a character (function keys, arrows) carry 0x01000000: masking it away
    // would turn F1 (0x01000030) into the digit 0.
    const std::uint32_t virtualKey = static_cast<std::uint32_t>(key) & 0x01FFFFFFu;
    const bool digit = virtualKey >= 0x30 && virtualKey <= 0x39;
    const bool letter = virtualKey >= 0x41 && virtualKey <= 0x5A;
    if (!digit && !letter)
        return;

    std::uint32_t windowsFlags = 0;
    int qtBits = 0;
    for (const ModifierRow &row : modifierTable) {
        if (modifiers & row.qtBit) {
            windowsFlags |= row.windowsFlag;
            qtBits |= row.qtBit;
        }
    }
    if (windowsFlags == 0) {
        windowsFlags = platform::ModControl | platform::ModAlt;
        qtBits = 0x0C000000;
    }
    const int sequence = (key & 0x01FFFFFF) | qtBits;
    const QString text = QKeySequence(sequence).toString(QKeySequence::NativeText);

    if (!hot_key)
        hot_key = std::make_unique<HotKey>();
    const int id = hot_key->bind(windowsFlags, virtualKey, 0);
    if (id == 0)
        return;
    if (!filter) {
        filter = std::make_unique<TunnelKick_Private::HotKeyEventFilter>([this] { kick(); });
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->installNativeEventFilter(filter.get());
    }
    filter->hot_key_id = id;
    filter->armed = true;
    sequence_text = text;
    Q_EMIT key_sequence_changed(key, modifiers, text);
    log_info("Assigned new sequence for TunnelKick: " + text.toStdString());
}

void TunnelKick::kick()
{
    const std::uint32_t pid = ProcessUtils::foreground_process_id();
    // Without a foreground program there is nothing of the user's to reset; pid 0 would name
    // the system's own sockets.
    if (pid == 0)
        return;
    const std::shared_ptr<platform::ConnectionTables> tables = platform::get<platform::ConnectionTables>();
    const auto rows = tables->read(platform::ConnectionTables::Protocol::Tcp, platform::ConnectionTables::Family::IPv4);
    if (!rows) {
        log_error_fmt(boost::format("Failed to get extended TCP-table, GLE=%1%") % platform::lastError());
        return;
    }
    for (const platform::ConnectionTables::Row &row : *rows) {
        if (row.pid != pid || row.family != platform::ConnectionTables::Family::IPv4)
            continue;
        const std::uint32_t result = tables->deleteTcpEntry(row);
        if (result == platform::ErrorSuccess) {
            log_info_fmt(boost::format("[TunnelKick] Closed TCP-connection from %1%:%2% to %3%:%4% of process %5%")
                         % ipv4Text(row.localAddress).toStdString() % row.localPort
                         % ipv4Text(row.remoteAddress).toStdString() % row.remotePort % pid);
        } else if (result == platform::ErrorAccessDenied || result == 317) {
            log_error("Denied to modify TCP-tables of another processes");
        }
    }
}
