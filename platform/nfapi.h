#pragma once

#include "provider.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The NetFilter SDK as the client uses it: a driver that reports every TCP connect request and
// every UDP socket, datagram and close of the machine to an event handler, on the driver's own
// threads, and takes the client's answers back. Only the operations the client calls are here.
namespace nf {

// Status of every call; 0 is success.
enum Status : int {
    Success = 0,
    Fail = -1,
    InvalidEndpointId = -2,
    NotInitialized = -3,
    IoError = -4,
    RebootRequired = -5,
};

// The SDK numbers the address families as Windows does.
constexpr std::uint16_t AfInet = 2;
constexpr std::uint16_t AfInet6 = 23;

// A socket address in the SDK's 28-byte layout: family (u16, host order), port (network order),
// then for IPv4 the address (4 bytes), for IPv6 the flow information (4), the address (16) and
// the scope id (4, host order).
struct SockAddr {
    std::array<std::uint8_t, 28> bytes{};

    std::uint16_t family() const
    {
        std::uint16_t value;
        std::memcpy(&value, bytes.data(), 2);
        return value;
    }
    void setFamily(std::uint16_t value) { std::memcpy(bytes.data(), &value, 2); }
    // Network byte order.
    std::uint16_t portNet() const
    {
        std::uint16_t value;
        std::memcpy(&value, bytes.data() + 2, 2);
        return value;
    }
    void setPortNet(std::uint16_t value) { std::memcpy(bytes.data() + 2, &value, 2); }
    std::uint8_t *ipv4() { return bytes.data() + 4; }
    const std::uint8_t *ipv4() const { return bytes.data() + 4; }
    std::uint8_t *ipv6() { return bytes.data() + 8; }
    const std::uint8_t *ipv6() const { return bytes.data() + 8; }
    std::uint32_t scopeId() const
    {
        std::uint32_t value;
        std::memcpy(&value, bytes.data() + 24, 4);
        return value;
    }
    void setScopeId(std::uint32_t value) { std::memcpy(bytes.data() + 24, &value, 4); }

    // From an address text ("192.0.2.1", "2001:db8::1") and a host-order port; the family
    // follows the text. Empty for a text that is no address.
    static std::optional<SockAddr> from(const std::string &address, std::uint16_t port);
    // "192.0.2.1:80", "[2001:db8::1]:80"; "?" for an unknown family.
    std::string toString() const;
};

// Filtering flags of a TCP connect request that the handler may set.
constexpr std::uint32_t TcpBlock = 1;
constexpr std::uint32_t TcpFlowControl = 512;

struct TcpConnInfo {
    std::uint32_t filteringFlag = 0;
    std::uint32_t processId = 0;
    std::uint8_t direction = 0;
    std::uint16_t ipFamily = 0;
    SockAddr localAddress;
    SockAddr remoteAddress;
};

struct UdpConnInfo {
    std::uint32_t processId = 0;
    std::uint16_t ipFamily = 0;
    SockAddr localAddress;
};

// The SDK's per-datagram options: a fixed 8-byte header and optionsLength bytes after it. Handed
// to the handlers and given back unchanged with the datagram; a copy keeps
// sizeof(UdpOptions) + optionsLength bytes.
struct UdpOptions {
    std::uint32_t flags = 0;
    std::int32_t optionsLength = 0;
    std::uint8_t options[1] = {0};
};

struct FlowCtlData {
    std::uint64_t inLimit = 0;  // download, bytes per second, 0 = none
    std::uint64_t outLimit = 0; // upload
};

// One record of the rule list; fields left zero match anything.
struct Rule {
    std::uint8_t protocol = 0;
    std::uint8_t direction = 0;
    std::uint16_t ipFamily = 0;
    std::array<std::uint8_t, 16> remoteIpAddress{};
    std::wstring processName;
    std::uint32_t filteringFlag = 0;
};

// What the driver calls, in the SDK's slot order. Any thread of the driver, several at once.
class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void threadStart() = 0;
    virtual void threadEnd() = 0;
    virtual void tcpConnectRequest(std::uint64_t id, TcpConnInfo *info) = 0;
    virtual void tcpConnected(std::uint64_t id, TcpConnInfo *info) = 0;
    virtual void tcpClosed(std::uint64_t id, TcpConnInfo *info) = 0;
    virtual void tcpReceive(std::uint64_t id, const char *buffer, int length) = 0;
    virtual void tcpSend(std::uint64_t id, const char *buffer, int length) = 0;
    virtual void tcpCanReceive(std::uint64_t id) = 0;
    virtual void tcpCanSend(std::uint64_t id) = 0;
    virtual void udpCreated(std::uint64_t id, UdpConnInfo *info) = 0;
    virtual void udpConnectRequest(std::uint64_t id, void *request) = 0;
    virtual void udpClosed(std::uint64_t id, UdpConnInfo *info) = 0;
    virtual void udpReceive(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                            UdpOptions *options) = 0;
    virtual void udpSend(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                         UdpOptions *options) = 0;
    virtual void udpCanReceive(std::uint64_t id) = 0;
    virtual void udpCanSend(std::uint64_t id) = 0;
};

// What comes with each IP packet; only the family is read.
struct IpOptions {
    std::uint16_t ipFamily = 0; // AfInet or AfInet6
};

// Whole IP packets of the packet-monitoring rule; `options` points at an IpOptions.
class IpEventHandler {
public:
    virtual ~IpEventHandler() = default;
    virtual void ipReceive(const char *buffer, int length, const void *options) = 0;
    virtual void ipSend(const char *buffer, int length, const void *options) = 0;
};

// The state of the driver's service as the service manager reports it.
struct ServiceStatus {
    std::uint32_t currentState = 0; // 4: running
    std::uint32_t serviceExitCode = 0;
    std::uint32_t win32ExitCode = 0;
};
constexpr std::uint32_t ServiceRunning = 4;

} // namespace nf

class NfApi {
public:
    virtual ~NfApi() = default;

    virtual int nf_init(const char *driverName, nf::EventHandler *handler) = 0;
    virtual void nf_free() = 0;
    virtual std::uint32_t nf_getExtensionsVersion() = 0;
    virtual int nf_setRulesEx(const nf::Rule *rules, int count) = 0;
    virtual int nf_setIPEventHandler(nf::IpEventHandler *handler) = 0;
    // Non-zero with the process's image path (or name) in the buffer.
    virtual int nf_getProcessNameFromKernel(std::uint32_t processId, wchar_t *buffer, std::uint32_t length) = 0;
    virtual int nf_udpPostSend(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                               const nf::UdpOptions *options) = 0;
    virtual int nf_udpPostReceive(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                                  const nf::UdpOptions *options) = 0;
    virtual int nf_udpDisableFiltering(std::uint64_t id) = 0;
    virtual int nf_udpEnableFiltering(std::uint64_t id) = 0;
    virtual int nf_addFlowCtl(const nf::FlowCtlData *data, std::uint32_t *handle) = 0;
    virtual int nf_modifyFlowCtl(std::uint32_t handle, const nf::FlowCtlData *data) = 0;
    virtual int nf_deleteFlowCtl(std::uint32_t handle) = 0;
    virtual int nf_setTCPFlowCtl(std::uint64_t id, std::uint32_t handle) = 0;
    virtual int nf_setUDPFlowCtl(std::uint64_t id, std::uint32_t handle) = 0;

    // The service manager's view of the driver's service: empty with `managerAvailable` false
    // when the manager cannot be opened, empty otherwise when the service is unknown.
    virtual std::optional<nf::ServiceStatus> queryService(const std::string &name, bool &managerAvailable) = 0;

    // Why the last nf_init failed, when the cause is not the driver's but something the user can
    // mend (a folder taken by another user, say); empty otherwise.
    virtual std::string initProblem() { return {}; }
};

template <>
struct DefaultBacking<NfApi> {
    static std::shared_ptr<NfApi> create();
};

} // namespace platform
