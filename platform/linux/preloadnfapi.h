#pragma once

#include "../nfapi.h"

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
}

namespace platform {

// The NetFilter SDK of a Linux run: games started with the capture preload library
// (libquorvan_nfpreload.so in LD_PRELOAD) report their TCP connects and UDP sockets over a Unix
// socket in the runtime directory, and each report runs the handler on a thread of this backing,
// one per game process. A game without the library, or without a client to talk to, runs
// unchanged. nf_init listens, nf_free stops listening, drops the games' links and waits for
// every handler call to end.
class PreloadNfApi final : public NfApi {
public:
    PreloadNfApi() = default;
    ~PreloadNfApi() override;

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

private:
    void acceptLoop();
    void serve(int fd);
    bool reply(int fd, const nfpreload::Message &message);

    std::shared_mutex handlerMutex_;
    nf::EventHandler *handler_ = nullptr;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    std::string path_;
    std::thread acceptThread_;
    std::mutex peersMutex_;
    // Each game's link with the lock that serialises writes to it.
    std::map<int, std::shared_ptr<std::mutex>> peers_;
    std::vector<std::thread> peerThreads_;
    // UDP endpoint -> the link of its game.
    std::map<std::uint64_t, int> endpoints_;
    std::set<std::uint64_t> unfiltered_;
    std::uint32_t nextFlowHandle_ = 0;
};

} // namespace platform
