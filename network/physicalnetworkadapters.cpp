#include "physicalnetworkadapters.h"

#include "system/wmiconnection.h"

std::vector<PhysicalNetworkAdapters::Adapter> PhysicalNetworkAdapters::list()
{
    WmiConnection wmi(L"ROOT\\CIMV2");
    std::vector<Adapter> adapters;
    for (auto &row : wmi.select({L"DeviceID", L"ProductName", L"MACAddress"},
                                L"Win32_NetworkAdapter WHERE PhysicalAdapter=1"))
        adapters.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
    return adapters;
}
