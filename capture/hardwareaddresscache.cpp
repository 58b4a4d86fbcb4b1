#include "hardwareaddresscache.h"

#include "core/log.h"

#include <QNetworkInterface>

std::vector<InterfaceAddresses> HardwareAddressCache::system_interfaces()
{
    std::vector<InterfaceAddresses> result;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        InterfaceAddresses entry;
        entry.hardware_address = interface.hardwareAddress();
        for (const QNetworkAddressEntry &address : interface.addressEntries())
            entry.addresses.append(address.ip());
        result.push_back(std::move(entry));
    }
    return result;
}

void HardwareAddressCache::refresh(bool log)
{
    refresh(system_interfaces(), log);
}

void HardwareAddressCache::refresh(const std::vector<InterfaceAddresses> &interfaces, bool log)
{
    addresses.clear();
    for (const InterfaceAddresses &interface : interfaces) {
        MacAddress mac;
        if (!MacAddress::fromString(interface.hardware_address, mac) || !mac.isSet())
            continue;
        for (const QHostAddress &address : interface.addresses) {
            addresses[address] = mac;
            if (log && Log::isCreated())
                log_debug(QStringLiteral("Cached address: %1 -> %2")
                              .arg(address.toString(), interface.hardware_address)
                              .toStdString());
        }
    }
}

bool HardwareAddressCache::find(const QHostAddress &address, MacAddress &out) const
{
    const auto found = addresses.find(address);
    if (found == addresses.end())
        return false;
    out = found->second;
    return true;
}
