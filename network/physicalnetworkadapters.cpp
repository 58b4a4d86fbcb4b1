#include "physicalnetworkadapters.h"

#include "system/wmiconnection.h"

#include <boost/format.hpp>

#include <stdexcept>

std::vector<PhysicalNetworkAdapters::Adapter> PhysicalNetworkAdapters::list()
{
    WmiConnection wmi(L"ROOT\\CIMV2");
    std::vector<Adapter> adapters;
    for (auto &row : wmi.select({L"DeviceID", L"ProductName", L"MACAddress"},
                                L"Win32_NetworkAdapter WHERE PhysicalAdapter=1"))
        adapters.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
    return adapters;
}

void PhysicalNetworkAdapters::setDisabled(const std::wstring &deviceId, bool disabled)
{
    WmiConnection wmi(L"ROOT\\CIMV2");
    const platform::HResult result =
        wmi.services_interface().execMethod(L"Win32_NetworkAdapter.DeviceID=\"" + deviceId + L"\"",
                                            disabled ? L"Disable" : L"Enable");
    if (result == platform::WbemS_NoError)
        return;
    const std::string code = (boost::format("%1$#x") % static_cast<std::uint32_t>(result)).str();
    if (result == platform::WbemE_NotFound)
        throw std::runtime_error("Cannot get an object: " + code);
    if (result == platform::WbemE_InvalidMethod)
        throw std::runtime_error("Cannot get a method: " + code);
    throw std::runtime_error("Cannot execute method: " + code);
}
