#include "physicalnetworkadapters.h"

#include "system/wmiconnection.h"

#include <boost/format.hpp>

#include <stdexcept>

std::vector<PhysicalNetworkAdapters::Adapter> PhysicalNetworkAdapters::list()
{
    WmiConnection wmi(L"ROOT\\CIMV2");
    std::vector<Adapter> adapters;
    for (auto &row :
         wmi.select({L"DeviceID", L"ProductName", L"MACAddress"}, L"Win32_NetworkAdapter WHERE PhysicalAdapter=1"))
        adapters.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
    return adapters;
}

namespace {
// "0x" and the eight upper-case hexadecimal digits of the result code.
std::string hresultText(platform::HResult result)
{
    return (boost::format("0x%08X") % static_cast<std::uint32_t>(result)).str();
}

// The device id inside the object path's quotes.
std::wstring escaped(const std::wstring &text)
{
    std::wstring result;
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'"')
            result += L'\\';
        result += c;
    }
    return result;
}
} // namespace

void PhysicalNetworkAdapters::setDisabled(const std::wstring &deviceId, bool disabled)
{
    WmiConnection wmi(L"ROOT\\CIMV2");
    platform::WmiServices &services = wmi.services_interface();
    std::shared_ptr<platform::WmiObject> adapterClass;
    platform::HResult result = services.getObject(L"Win32_NetworkAdapter", adapterClass);
    if (result < 0 || !adapterClass)
        throw std::runtime_error("Cannot get an object: " + hresultText(result));
    const std::wstring method = disabled ? L"Disable" : L"Enable";
    result = adapterClass->getMethod(method);
    if (result < 0)
        throw std::runtime_error("Cannot get a method: " + hresultText(result));
    std::int32_t returnValue = 0;
    result = services.execMethod(L"Win32_NetworkAdapter.DeviceID=\"" + escaped(deviceId) + L"\"", method, &returnValue);
    if (result < 0)
        throw std::runtime_error("Cannot execute method: " + hresultText(result));
    // Accepted by WMI is not done: the method itself may have refused.
    if (returnValue != 0)
        throw std::runtime_error(
            (boost::format("Method %1% returned %2%") % (disabled ? "Disable" : "Enable") % returnValue).str());
}
