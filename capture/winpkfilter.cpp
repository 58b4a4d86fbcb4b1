/*
 * Opens the network adapters the driver lists, puts them in tunnel mode with an event for waiting
 * frames, and takes them out of it again. WinpkFilter owns the driver object and, as QObject
 * parent, the adapters; each adapter holds only a weak reference to the driver, so it never keeps
 * the driver alive. Control runs from adapters() to open() per adapter, and later from
 * release_api() to close(). The adapters have to be closed before the driver reference is dropped,
 * because close() can reset an adapter only through a live driver.
 */
#include "winpkfilter.h"

#include "core/log.h"
#include "platform/ndisapi.h"
#include "platform/threading.h"

#include <boost/format.hpp>

WinpkFilterAdapter::WinpkFilterAdapter(WinpkFilter *parent)
    : QObject(parent), api(parent->api()), threading(parent->threading())
{
}

WinpkFilterAdapter::~WinpkFilterAdapter()
{
    close();
}

// Each failure leaves a text in error_ and returns at once without undoing earlier steps. The
// event made here then stays open until close() runs.
bool WinpkFilterAdapter::open(const MacAddress &mac, std::uint64_t handle, unsigned long mode)
{
    handle_ = handle;
    mac_ = mac;
    event_ = threading->createManualResetEvent();
    if (event_ < 0) {
        error_ = QStringLiteral("Cannot create notification event");
        return false;
    }
    const std::shared_ptr<platform::NdisApi> driver = api.lock();
    if (!driver) {
        error_ = QStringLiteral("WinpkFilter API is not available");
        return false;
    }
    if (!driver->SetPacketEvent(handle_, event_)) {
        error_ = QStringLiteral("Cannot set notification event");
        return false;
    }
    if (!driver->SetAdapterMode(handle_, static_cast<std::uint32_t>(mode))) {
        error_ = QStringLiteral("Cannot set mode adapter mode");
        return false;
    }
    return true;
}

void WinpkFilterAdapter::close()
{
    const std::shared_ptr<platform::NdisApi> driver = api.lock();
    if (event_ >= 0) {
        // The driver is detached from the event before the event is closed, so it is not left
        // holding a closed one.
        if (driver)
            driver->SetPacketEvent(handle_, -1);
        threading->closeEvent(event_);
        event_ = -1;
    }
    if (!released_) {
        if (driver) {
            driver->SetAdapterMode(handle_, 0);
            driver->FlushAdapterPacketQueue(handle_);
        }
        released_ = true;
    }
}

WinpkFilter::WinpkFilter(std::shared_ptr<platform::NdisApi> api, std::shared_ptr<platform::Threading> threading,
                         QObject *parent)
    : QObject(parent), api_(api ? std::move(api) : platform::get<platform::NdisApi>()),
      threading_(threading ? std::move(threading) : platform::get<platform::Threading>())
{
}

WinpkFilter::~WinpkFilter()
{
    // Child objects are deleted by the QObject base only after api_ is gone, when their weak
    // references could no longer reach the driver, so they are closed here first.
    release_api();
}

void WinpkFilter::release_api()
{
    // The adapters' mode reset and flush only reach a live driver object.
    for (WinpkFilterAdapter *adapter : findChildren<WinpkFilterAdapter *>(Qt::FindDirectChildrenOnly))
        adapter->close();
    api_.reset();
}

Adapters WinpkFilter::adapters()
{
    Adapters result;
    if (!api_)
        return result;
    std::vector<platform::ndis::Adapter> list;
    if (!api_->GetTcpipBoundAdaptersInfo(list)) {
        error_ = QStringLiteral("Cannot enumerate network adapters");
        return result;
    }
    if (Log::isCreated())
        log_debug_fmt(boost::format("[Proxy] Found %1% network adapters") % list.size());
    result.reserve(static_cast<qsizetype>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        MacAddress mac;
        mac.bytes = list[i].mac;
        if (Log::isCreated())
            log_debug_fmt(boost::format("[Proxy] Network adapter %1%: [%2%] [%3%] [MTU=%4%]") % i % list[i].name
                          % mac.toString() % list[i].mtu);
        if (!mac.isSet()) {
            if (Log::isCreated())
                log_debug_fmt(
                    boost::format("[Proxy] Network adapter %1% won't be processed because MAC is not configured") % i);
            continue;
        }
        // An adapter that fails to open stays a child, though it is left out of the result, so
        // release_api() still closes its event. Its failure is logged and does not set this
        // object's error_.
        auto *adapter = new WinpkFilterAdapter(this);
        if (adapter->open(mac, list[i].handle, platform::ndis::AdapterModeTunnel))
            result.append(adapter);
        else
            log_error("Cannot initialize adapter " + mac.toString() + " : " + adapter->error().toStdString());
    }
    return result;
}
