#include "energyefficientethernet.h"

#include "physicalnetworkadapters.h"

#include "core/log.h"
#include "system/registrykey.h"
#include "system/wmiconnection.h"

#include <boost/format.hpp>
#include <boost/lexical_cast.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::string narrow(const std::wstring &text)
{
    std::string out;
    for (wchar_t c : text)
        out += static_cast<char>(c & 0xFF);
    return out;
}

std::uint32_t deviceNumber(const std::string &text)
{
    return boost::lexical_cast<std::uint32_t>(text);
}

// The restart threads: one lock per adapter keeps two restarts of it apart, and every thread
// is joined before the program's statics go away.
class Restarts {
public:
    ~Restarts() { wait(); }

    void start(const std::wstring &deviceId)
    {
        std::lock_guard lock(mutex_);
        auto &adapterMutex = adapters_[deviceId];
        if (!adapterMutex)
            adapterMutex = std::make_shared<std::mutex>();
        threads_.emplace_back([deviceId, adapterMutex] {
            std::lock_guard adapterLock(*adapterMutex);
            EnergyEfficientEthernet::restart_adapter(deviceId);
        });
    }

    void wait()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        for (auto &thread : threads)
            thread.join();
    }

private:
    std::mutex mutex_;
    std::map<std::wstring, std::shared_ptr<std::mutex>> adapters_;
    std::vector<std::thread> threads_;
};

Restarts &restarts()
{
    static Restarts instance;
    return instance;
}

} // namespace

namespace EnergyEfficientEthernet {

bool is_virtual_adapter(const std::wstring &macAddress, const std::wstring &productName)
{
    const std::string mac = narrow(macAddress);
    const std::string name = narrow(productName);
    if (mac.empty())
        return true;
    for (const char *word : {"Virtual", "VPN", "Hyper-V", "Loopback", "Tunnel", "Bluetooth", "TAP"}) {
        if (name.find(word) != std::string::npos)
            return true;
    }
    return false;
}

bool open_adapter_key(std::uint32_t id, bool writable, RegistryKey &key)
{
    const std::wstring path = (boost::wformat(L"SYSTEM\\CurrentControlSet\\Control\\Class\\"
                                              L"{4d36e972-e325-11ce-bfc1-08002be10318}\\%04u")
                               % id)
                                  .str();
    return key.open(RegistryRoot::LocalMachine, path, writable, RegistryView::View64);
}

bool is_supported()
{
    WmiConnection wmi(L"ROOT\\StandardCimv2");
    const std::wstring name =
        wmi.query_string(std::string("SELECT Name FROM MSFT_NetAdapterAdvancedPropertySettingData WHERE "
                                     "RegistryKeyword = \"*EEE\""),
                         L"Name");
    if (!name.empty()) {
        log_debug("[EEE] Supported at least by " + narrow(name));
        return true;
    }
    log_debug("[EEE] Not supported by any adapter");
    return false;
}

bool is_enabled()
{
    for (const auto &adapter : PhysicalNetworkAdapters::list()) {
        try {
            const std::string id = narrow(adapter.device_id);
            const std::string product = narrow(adapter.product_name);
            if (is_virtual_adapter(adapter.mac_address, adapter.product_name))
                continue;
            log_debug("[EEE] Found physical network adapter: DeviceID: " + id + " | ProductName: " + product);
            const std::uint32_t number = deviceNumber(id);
            RegistryKey key;
            if (!open_adapter_key(number, false, key))
                throw std::runtime_error("Cannot open registry branch for device " + id);
            std::wstring value;
            if (key.read_string(L"*EEE", value) && !value.empty() && value.front() == L'0')
                continue;
            log_debug("[EEE] Enabled at least for \"" + product + "\"");
            return true;
        } catch (const std::exception &e) {
            log_error(std::string("[EEE] Cannot process network adapter: ") + e.what());
        }
    }
    return false;
}

bool set_enabled(bool enabled)
{
    bool written = false;
    for (const auto &adapter : PhysicalNetworkAdapters::list()) {
        try {
            const std::string id = narrow(adapter.device_id);
            const std::uint32_t number = deviceNumber(id);
            RegistryKey key;
            if (!open_adapter_key(number, true, key))
                throw std::runtime_error("Cannot open registry branch for device " + id);
            if (!key.write_string(L"*EEE", enabled ? L"1" : L"0"))
                throw std::runtime_error("Cannot set registry key for device " + id);
            written = true;
            log_debug("[EEE] Restart network adapter " + id + "...");
            restarts().start(adapter.device_id);
        } catch (const std::exception &e) {
            log_error(std::string("[EEE] Cannot process network adapter: ") + e.what());
        }
    }
    return written;
}

void restart_adapter(const std::wstring &deviceId)
{
    try {
        PhysicalNetworkAdapters::setDisabled(deviceId, true);
        try {
            PhysicalNetworkAdapters::setDisabled(deviceId, false);
        } catch (const std::exception &) {
            // An adapter left disabled cuts the machine off: one more try before giving up.
            PhysicalNetworkAdapters::setDisabled(deviceId, false);
        }
        log_debug("[EEE] Restarted network adapter " + narrow(deviceId));
    } catch (const std::exception &e) {
        log_error(std::string("[EEE] Cannot restart network adapter: ") + e.what());
    }
}

void wait_for_restarts()
{
    restarts().wait();
}

} // namespace EnergyEfficientEthernet
