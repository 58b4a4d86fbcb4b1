#include "firewalldetector.h"

#include "packetheaders.h"

#include "core/log.h"
#include "platform/ndisapi.h"

#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <boost/format.hpp>

#include <cstring>

namespace {

const MacAddress PredefinedMac{{0xAC, 0x22, 0x0B, 0x4F, 0x57, 0x89}};

} // namespace

FirewallDetector::FirewallDetector(std::uint16_t local_port, QObject *parent) : QObject(parent), local_port(local_port)
{
}

void FirewallDetector::on_local_server_replied()
{
    replied = true;
}

void FirewallDetector::start(std::shared_ptr<platform::NdisApi> driver, QString test_host, std::uint16_t test_port,
                             Adapters adapters)
{
    std::vector<AdapterCopy> copies;
    for (const WinpkFilterAdapter *adapter : adapters)
        if (adapter)
            copies.push_back(AdapterCopy{adapter->mac(), adapter->handle()});
    start_with(std::move(driver), std::move(test_host), test_port, std::move(copies));
}

void FirewallDetector::start_with(std::shared_ptr<platform::NdisApi> driver, QString test_host, std::uint16_t test_port,
                                  std::vector<AdapterCopy> copies)
{
    try {
        if (socket) {
            log_error("[FirewallDetector] Has been already started");
            return;
        }
        api = driver;
        socket = new QUdpSocket(this);
        connect(socket, &QUdpSocket::connected, this, [this, copies] {
            try {
                send_test_packets(copies);
            } catch (const std::exception &e) {
                log_error(std::string("[FirewallDetector] ") + e.what());
            }
        });
        socket->connectToHost(test_host, test_port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    } catch (const std::exception &e) {
        log_error(std::string("[FirewallDetector] ") + e.what());
    }
}

std::optional<MacAddress> FirewallDetector::generate_unique_mac(const std::vector<MacAddress> &adapters)
{
    if (Log::isCreated())
        log_debug("[FirewallDetector] Generate unique MAC...");
    if (adapters.empty()) {
        log_warning("[FirewallDetector] No network adapters, use predefined unique MAC: " + macToString(PredefinedMac));
        return PredefinedMac;
    }
    MacAddress candidate = adapters.front();
    int budget = 255;
    for (;;) {
        bool taken = false;
        for (const MacAddress &mac : adapters) {
            if (mac == candidate) {
                taken = true;
                break;
            }
        }
        if (!taken)
            break;
        if (--budget == 0) {
            log_error("[FirewallDetector] Excedeed maximum number of attempts to generate an unique MAC to detect "
                      "firewall");
            return std::nullopt;
        }
        candidate.bytes[5] = candidate.bytes[5] == 255 ? 1 : static_cast<std::uint8_t>(candidate.bytes[5] + 1);
    }
    if (Log::isCreated())
        log_debug("[FirewallDetector] Generated new MAC: " + macToString(candidate));
    return candidate;
}

void FirewallDetector::build_test_frame(platform::ndis::IntermediateBuffer &buffer, const MacAddress &destination,
                                        const MacAddress &source, std::uint32_t source_address,
                                        std::uint32_t destination_address, std::uint16_t source_port,
                                        std::uint16_t destination_port)
{
    buffer = platform::ndis::IntermediateBuffer{};
    buffer.device_flags = platform::ndis::PacketFlagOnReceive;
    buffer.length = 54;
    std::uint8_t *frame = buffer.buffer;
    std::memcpy(frame, destination.bytes.data(), 6);
    std::memcpy(frame + 6, source.bytes.data(), 6);
    packet::write_be16(frame + 12, EtherTypeIpv4);
    std::uint8_t *ip = frame + 14;
    ip[0] = 0x45;
    packet::write_be16(ip + 2, 40);
    ip[8] = 64;
    ip[9] = ProtocolTcp;
    std::memcpy(ip + 12, &source_address, 4);
    std::memcpy(ip + 16, &destination_address, 4);
    std::uint8_t *tcp = ip + 20;
    packet::write_be16(tcp, source_port);
    packet::write_be16(tcp + 2, destination_port);
    tcp[12] = 0x50;
    tcp[13] = TcpSyn;
    packet::write_be16(tcp + 14, 0xFFFF);
    ipv4_update_tcp_checksums(ip, tcp);
}

void FirewallDetector::send_test_packets(const std::vector<AdapterCopy> &adapters)
{
    const QHostAddress local = socket->localAddress();
    const QHostAddress peer = socket->peerAddress();
    const std::uint16_t peerPort = socket->peerPort();
    HardwareAddressCache cache;
    cache.refresh(interfaces(), false);
    MacAddress localMac;
    if (!cache.find(local, localMac))
        return;
    std::vector<MacAddress> macs;
    for (const AdapterCopy &adapter : adapters)
        macs.push_back(adapter.mac);
    const std::optional<MacAddress> unique = generate_unique_mac(macs);
    if (!unique)
        return;
    const std::shared_ptr<platform::NdisApi> driver = api.lock();
    if (!driver) {
        log_error("[FirewallDetector] WinpkFilter API is not available");
        return;
    }
    bool sent = false;
    for (const AdapterCopy &adapter : adapters) {
        if (!(adapter.mac == localMac)) {
            if (Log::isCreated())
                log_debug("[FirewallDetector] Test packet will not be sent via adapter " + macToString(adapter.mac)
                          + " because it has no access to Internet");
            continue;
        }
        if (Log::isCreated())
            log_debug("[FirewallDetector] Send test packet via adapter " + macToString(adapter.mac));
        auto buffer = std::make_unique<platform::ndis::IntermediateBuffer>();
        build_test_frame(*buffer, adapter.mac, *unique, qToBigEndian(peer.toIPv4Address()),
                         qToBigEndian(local.toIPv4Address()), peerPort, local_port);
        driver->SendPacketToMstcp(adapter.handle, *buffer);
        if (!sent) {
            sent = true;
            QTimer::singleShot(timeout, this, [this] { on_test_timeout(); });
        }
    }
}

void FirewallDetector::on_test_timeout()
{
    if (replied) {
        if (Log::isCreated())
            log_debug("[FirewallDetector] Received reply from LS (firewall is not blocking us)");
        return;
    }
    log_warning("[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us");
    Q_EMIT firewall_detected();
}
