#pragma once

#include "../nfapi.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <vector>

namespace platform {

// A NetFilter SDK driver that lives in the test: the test plays the machine's programs through
// the driver-side calls below, on whichever threads it picks (several at once, as the real
// driver does), and reads back what the client answered: posted datagrams with their bytes, the
// rule list, flow-control contexts and the endpoints whose filtering was switched. The calls
// into the client stop with nf_free.
class EmulatedNfApi final : public NfApi {
public:
    EmulatedNfApi();

    // --- The client's side ---
    int nf_init(const char *driverName, nf::EventHandler *handler) override;
    void nf_free() override;
    std::uint32_t nf_getExtensionsVersion() override;
    int nf_setRulesEx(const nf::Rule *rules, int count) override;
    int nf_setIPEventHandler(nf::IpEventHandler *handler) override;
    int nf_getProcessNameFromKernel(std::uint32_t processId, wchar_t *buffer, std::uint32_t length) override;
    int nf_udpPostSend(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                       const nf::UdpOptions *options) override;
    int nf_udpPostReceive(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                          const nf::UdpOptions *options) override;
    int nf_udpDisableFiltering(std::uint64_t id) override;
    int nf_udpEnableFiltering(std::uint64_t id) override;
    int nf_addFlowCtl(const nf::FlowCtlData *data, std::uint32_t *handle) override;
    int nf_modifyFlowCtl(std::uint32_t handle, const nf::FlowCtlData *data) override;
    int nf_deleteFlowCtl(std::uint32_t handle) override;
    int nf_setTCPFlowCtl(std::uint64_t id, std::uint32_t handle) override;
    int nf_setUDPFlowCtl(std::uint64_t id, std::uint32_t handle) override;
    std::optional<nf::ServiceStatus> queryService(const std::string &name, bool &managerAvailable) override;
    std::string initProblem() override;

    // --- What the test scripts ---
    void setInitStatus(int status);
    // With a failing init: what the backing says the user can mend.
    void setInitProblem(std::string problem);
    void setExtensionsVersion(std::uint32_t version);
    // The path the kernel reports for the process; a process without one is unknown.
    void setProcessPath(std::uint32_t pid, std::wstring path);
    // The named call ("nf_setRulesEx", "nf_addFlowCtl", ...) answers this status from now on.
    void failCall(const std::string &call, int status);
    // Empty: the service is not installed.
    void setService(std::optional<nf::ServiceStatus> status);
    void setServiceManagerAvailable(bool available);

    // --- The driver's side: the test plays the machine's programs. Each call runs the client's
    // handler on the calling thread and answers false when no handler was called (not
    // initialised, freed, or filtering switched off for the endpoint).
    // A connect request; the record as the handler left it (filtering flags, remote address).
    std::optional<nf::TcpConnInfo> connectRequest(std::uint64_t id, std::uint32_t pid, const nf::SockAddr &local,
                                                  const nf::SockAddr &remote);
    bool udpCreated(std::uint64_t id, std::uint32_t pid, const nf::SockAddr &local);
    bool udpClosed(std::uint64_t id);
    // A datagram that the program's socket sends; with filtering off it leaves as sent.
    bool udpSend(std::uint64_t id, const nf::SockAddr &remote, const std::string &payload,
                 std::vector<std::uint8_t> optionBytes = {});
    // A datagram that arrives for the socket; with filtering off it reaches the program as is.
    bool udpReceive(std::uint64_t id, const nf::SockAddr &remote, const std::string &payload);

    // --- What the client did ---
    struct Post {
        enum class Direction { Send, Receive } direction;
        std::uint64_t id;
        nf::SockAddr remote;
        std::string payload;
        // Posted by the driver itself: the endpoint's filtering was off.
        bool unfiltered = false;
        std::vector<std::uint8_t> optionBytes;
    };
    struct FlowContext {
        nf::FlowCtlData limits;
        bool deleted = false;
    };
    std::vector<Post> posts() const;
    std::vector<Post> posts(Post::Direction direction) const;
    // Set before the traffic starts: each datagram handed to a program goes to `sink` instead of
    // into the posts, where a load of them would only pile up. Called under the driver's lock.
    void setReceiveSink(std::function<void(std::uint64_t id, const std::string &payload)> sink);
    void clearPosts();
    std::vector<std::vector<nf::Rule>> ruleLists() const;
    std::map<std::uint32_t, FlowContext> flowContexts() const;
    // Every nf_deleteFlowCtl call's handle, in order; 0 drops every context.
    std::vector<std::uint32_t> deleteFlowCalls() const;
    // Endpoint id -> flow-control handle (0: detached), for TCP and for UDP endpoints.
    std::map<std::uint64_t, std::uint32_t> tcpFlowControl() const;
    std::map<std::uint64_t, std::uint32_t> udpFlowControl() const;
    std::set<std::uint64_t> filteringDisabled() const;
    // Every nf_udpEnableFiltering call's endpoint, in order.
    std::vector<std::uint64_t> filteringEnabledCalls() const;
    nf::IpEventHandler *ipEventHandler() const;
    bool initialised() const;
    int initCalls() const;
    int freeCalls() const;
    std::string driverName() const;

private:
    int statusOf(const std::string &call) const;

    // Handler calls hold it shared; nf_free takes it exclusively, so that no call runs after
    // nf_free returned.
    mutable std::shared_mutex handlerMutex_;
    nf::EventHandler *handler_ = nullptr;

    mutable std::mutex mutex_;
    int initStatus_ = nf::Success;
    std::string initProblem_;
    std::uint32_t extensionsVersion_ = 1;
    std::map<std::uint32_t, std::wstring> processPaths_;
    std::map<std::string, int> failures_;
    std::optional<nf::ServiceStatus> service_;
    bool serviceManagerAvailable_ = true;
    std::string driverName_;
    int initCalls_ = 0;
    int freeCalls_ = 0;
    std::vector<Post> posts_;
    std::function<void(std::uint64_t, const std::string &)> receiveSink_;
    std::vector<std::vector<nf::Rule>> ruleLists_;
    std::map<std::uint32_t, FlowContext> flowContexts_;
    std::uint32_t nextFlowHandle_ = 1;
    std::vector<std::uint32_t> deleteFlowCalls_;
    std::map<std::uint64_t, std::uint32_t> tcpFlowControl_;
    std::map<std::uint64_t, std::uint32_t> udpFlowControl_;
    std::set<std::uint64_t> filteringDisabled_;
    std::vector<std::uint64_t> filteringEnabledCalls_;
    nf::IpEventHandler *ipEventHandler_ = nullptr;
};

} // namespace platform
