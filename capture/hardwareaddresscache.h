#pragma once

#include "macaddress.h"

#include <QHostAddress>
#include <QList>
#include <QString>

#include <unordered_map>
#include <vector>

// One interface of the machine as the cache reads it.
struct InterfaceAddresses {
    QString hardware_address; // "0A:1B:2C:3D:4E:5F" as the system reports it
    QList<QHostAddress> addresses;
};

// The machine's own IP addresses and the hardware addresses of their interfaces.
class HardwareAddressCache {
public:
    // From the system's interface list, every interface (down, loopback and virtual ones too).
    void refresh(bool log);
    // From the list given, in its order: a later interface wins an address. A hardware address
    // that does not parse as six bytes, or is all zeros (as a loopback's is), adds nothing.
    void refresh(const std::vector<InterfaceAddresses> &interfaces, bool log);
    bool find(const QHostAddress &address, MacAddress &out) const;

    static std::vector<InterfaceAddresses> system_interfaces();

private:
    struct Hash {
        std::size_t operator()(const QHostAddress &address) const noexcept { return qHash(address, 0); }
    };
    std::unordered_map<QHostAddress, MacAddress, Hash> addresses;
};
