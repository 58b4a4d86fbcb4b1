#pragma once

#include "../nfapi.h"

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace nfpreload {
struct Message;
struct FlowTable;
} // namespace nfpreload

namespace platform {

// The NetFilter SDK of a Linux run: games started with the capture preload library
// (libquorvan_nfpreload.so in LD_PRELOAD) report their TCP connects, their UDP sockets and the
// datagrams those send and receive over a Unix socket in a folder of the user's own, and each
// report runs the handler on a thread of this backing, one per game process. A game without the
// library, or without a client to talk to, runs unchanged. nf_init listens, nf_free stops
// listening, drops the games' links and waits for every handler call to end.
//
// Only processes of `trustedUid` are served, and what a game says of itself is not believed:
// its pid is the one the kernel gives for its socket, and the endpoint ids it names are taken
// as ids of that pid. Datagrams that the client posts to a game as received are delivered to the
// game's own socket from a loopback injector, so that whatever the game waits with sees them.
class PreloadNfApi final : public NfApi {
public:
    explicit PreloadNfApi(uid_t trustedUid);
    PreloadNfApi();
    ~PreloadNfApi() override;

    // Games linked at once; more are refused until some go.
    static constexpr std::size_t MaxPeers = 256;
    // UDP sockets one game may have reported and not closed.
    static constexpr std::size_t MaxSocketsPerPeer = 16384;
    // From a game's link to its greeting: a link that stays silent meanwhile is closed, so that
    // links that never greet cannot hold every place.
    static constexpr std::chrono::milliseconds GreetingTime{10000};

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

    // Games linked now (for tests and the log).
    std::size_t peerCount();
    // GreetingTime in place of the default, for links accepted from now on (tests).
    void setGreetingTime(std::chrono::milliseconds time) { greetingTime_ = time; }
    // Messages the games sent so far, a batch of datagrams counting once (for tests and the log).
    std::uint64_t messageCount() const { return messages_.load(std::memory_order_relaxed); }

private:
    struct Peer;
    struct Endpoint {
        std::uint8_t local[28] = {};
    };

    void acceptLoop();
    void admit(int fd);
    void serve(const std::shared_ptr<Peer> &peer);
    // The link's messages from its lane, until the game goes or says nonsense.
    void serveLane(Peer &peer, std::set<std::uint64_t> &sockets);
    bool handle(Peer &peer, const nfpreload::Message &message, std::set<std::uint64_t> &sockets);
    bool reply(Peer &peer, const nfpreload::Message &message, const std::vector<int> &passFds = {});
    // The handler's word on a datagram the game sends, as the verdict's fields.
    void judgeSend(std::uint64_t id, const std::uint8_t *remote, const char *data, std::size_t length,
                   std::uint32_t &verdict, std::uint32_t &flags, std::uint32_t &flow);
    // And on one it receives; the datagram to hand over instead when Rewrite.
    const std::string *judgeReceive(std::uint64_t id, const std::uint8_t *remote, const char *data, std::size_t length,
                                    std::uint32_t &verdict);
    // The next verdicts of the peer's last received batch that fit in one answer.
    bool replyVerdicts(Peer &peer, std::uint64_t sequence);
    int setFlowCtl(std::uint64_t id, std::uint32_t handle);
    void setLimits(std::uint32_t handle, const nf::FlowCtlData &data);
    void reapFinished();
    void wake();
    // Lines that a same-user process could make by the thousand, each kind written at most every
    // few seconds with how many there were in between.
    struct LogThrottle {
        explicit LogThrottle(const char *counted) : counted(counted) {}
        const char *counted; // what the lines left out were, "refused" or "links closed"
        std::mutex mutex;
        std::chrono::steady_clock::time_point last{};
        std::size_t unlogged = 0;
    };
    static void logThrottled(LogThrottle &throttle, const std::string &text);
    void logRefusal(const std::string &text) { logThrottled(refusals_, text); }
    // A link ended for what its game sent (printf's format).
    void logBadPeer(const char *format, ...) __attribute__((format(printf, 2, 3)));

    const uid_t trustedUid_;
    std::atomic<std::chrono::milliseconds> greetingTime_{GreetingTime};
    std::shared_mutex handlerMutex_;
    nf::EventHandler *handler_ = nullptr;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    int injector4_ = -1;
    int injector6_ = -1;
    std::uint8_t injectorAddress4_[28] = {};
    std::uint8_t injectorAddress6_[28] = {};
    std::uint64_t token_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::uint64_t> messages_{0};
    std::string path_;
    std::string initProblem_;
    std::thread acceptThread_;
    std::mutex peersMutex_;
    std::vector<std::shared_ptr<Peer>> peers_;
    // UDP endpoint -> where the game's socket receives.
    std::map<std::uint64_t, Endpoint> endpoints_;
    std::set<std::uint64_t> unfiltered_;
    // The flow-control contexts, shared with the games; entry 0 is never used.
    int flowMemory_ = -1;
    nfpreload::FlowTable *flows_ = nullptr;
    std::mutex flowMutex_;
    std::vector<bool> flowUsed_;
    std::atomic<nf::IpEventHandler *> ipHandler_{nullptr};
    std::atomic<bool> rulesIndicatePackets_{false};
    void updatePacketNotices();
    void notifyPacket(const nfpreload::Message &message);
    // Attachments made outside a verdict, told with the socket's next one.
    std::map<std::uint64_t, std::uint32_t> pendingFlows_;
    LogThrottle refusals_{"refused"};
    LogThrottle badPeers_{"links closed"};
};

} // namespace platform
