#pragma once

#include "macaddress.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace platform {
class NdisApi;
class Threading;
} // namespace platform

class WinpkFilter;

// One network adapter switched into tunnel mode, with the event the driver signals when frames
// wait for the program. Its handle, MAC and event do not change once it is open, so other
// threads may read them while it lives.
class WinpkFilterAdapter final : public QObject {
    Q_OBJECT

public:
    explicit WinpkFilterAdapter(WinpkFilter *parent);
    ~WinpkFilterAdapter() override;

    bool open(const MacAddress &mac, std::uint64_t handle, unsigned long mode);
    // Hands the driver a null event, sets mode 0 and flushes the adapter's queue while the
    // driver object lives, and closes the event; safe to call more than once.
    void close();

    const MacAddress &mac() const { return mac_; }
    std::uint64_t handle() const { return handle_; }
    int event() const { return event_; }
    const QString &error() const { return error_; }
    bool released() const { return released_; }

private:
    std::weak_ptr<platform::NdisApi> api;
    std::shared_ptr<platform::Threading> threading;
    MacAddress mac_;
    QString error_;
    std::uint64_t handle_ = 0;
    int event_ = -1;
    bool released_ = false;
};

using Adapters = QList<WinpkFilterAdapter *>;

// The driver object of one capture run and the adapters opened through it. Every adapter it
// ever opened stays its child until it goes; all of them are taken out of tunnel mode before
// the driver object is let go.
class WinpkFilter final : public QObject {
    Q_OBJECT

public:
    // Empty arguments take the platform's.
    explicit WinpkFilter(std::shared_ptr<platform::NdisApi> api = {},
                         std::shared_ptr<platform::Threading> threading = {}, QObject *parent = nullptr);
    ~WinpkFilter() override;

    std::shared_ptr<platform::NdisApi> api() const { return api_; }
    const std::shared_ptr<platform::Threading> &threading() const { return threading_; }
    // Enumerates the adapters bound to TCP/IP and opens each with a set MAC in tunnel mode.
    // Empty when none could be used; after a driver failure error() says why.
    Adapters adapters();
    const QString &error() const { return error_; }
    // Closes every adapter made so far, then lets go of the driver object.
    void release_api();

private:
    std::shared_ptr<platform::NdisApi> api_;
    std::shared_ptr<platform::Threading> threading_;
    QString error_;
};
