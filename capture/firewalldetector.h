#pragma once

#include "hardwareaddresscache.h"
#include "macaddress.h"
#include "winpkfilter.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QUdpSocket;

namespace platform {
class NdisApi;
namespace ndis {
struct IntermediateBuffer;
}
} // namespace platform

// Tests once per capture run whether the host's firewall lets reflected traffic reach the local
// relay: a forged SYN from a public host to the relay's TCP port is handed to the stack on each
// Internet-facing adapter, and the stack's answer must leave through the capture path (which
// sets `replied`) within the time-out. GUI thread, except `replied`.
class FirewallDetector final : public QObject {
    Q_OBJECT

public:
    // What the detector keeps of an adapter: copied at start, so that the test can run after
    // the capture run's adapters are gone.
    struct AdapterCopy {
        MacAddress mac;
        std::uint64_t handle = 0;
    };

    explicit FirewallDetector(std::uint16_t local_port, QObject *parent = nullptr);

    // The machine's interfaces as the hardware-address cache reads them; tests give their own.
    void set_interfaces(std::function<std::vector<InterfaceAddresses>()> source) { interfaces = std::move(source); }
    void set_timeout(std::chrono::milliseconds value) { timeout = value; }

    static std::optional<MacAddress> generate_unique_mac(const std::vector<MacAddress> &adapters);
    // The 54-byte test frame in a buffer that says "received".
    static void build_test_frame(platform::ndis::IntermediateBuffer &buffer, const MacAddress &destination,
                                 const MacAddress &source, std::uint32_t source_address,
                                 std::uint32_t destination_address, std::uint16_t source_port,
                                 std::uint16_t destination_port);

    const std::uint16_t local_port;
    std::atomic<bool> replied{false};

public Q_SLOTS:
    void start(std::shared_ptr<platform::NdisApi> api, QString test_host, std::uint16_t test_port, Adapters adapters);
    void on_local_server_replied();

public:
    // The same with the adapters' MACs and handles already copied.
    void start_with(std::shared_ptr<platform::NdisApi> api, QString test_host, std::uint16_t test_port,
                    std::vector<AdapterCopy> adapters);

Q_SIGNALS:
    void firewall_detected();

private:
    void send_test_packets(const std::vector<AdapterCopy> &adapters);
    void on_test_timeout();

    std::weak_ptr<platform::NdisApi> api;
    QUdpSocket *socket = nullptr;
    std::function<std::vector<InterfaceAddresses>()> interfaces = &HardwareAddressCache::system_interfaces;
    std::chrono::milliseconds timeout{5000};
};
