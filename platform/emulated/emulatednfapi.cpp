/*
 * Plays a filtering driver: the test raises connection and datagram events, the client's handler
 * runs on the test's thread, and what the client calls in return is recorded for the test to read.
 * Two locks share the work: `handlerMutex_` keeps the handler alive during a callback, and
 * `mutex_` guards the records and scripted answers. When both are needed, `handlerMutex_` is taken
 * first. Callbacks run with `mutex_` released, so a handler can post datagrams or set flow control
 * from inside, but must not call nf_init or nf_free, which wait for running callbacks to end.
 */
#include "emulatednfapi.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace nf {

// A colon anywhere selects IPv6, since dotted IPv4 text has none. Host names and text with a port
// or brackets do not parse and give an empty result.
std::optional<SockAddr> SockAddr::from(const std::string &address, std::uint16_t port)
{
    SockAddr result;
    if (address.find(':') == std::string::npos) {
        if (::inet_pton(AF_INET, address.c_str(), result.ipv4()) != 1)
            return std::nullopt;
        result.setFamily(AfInet);
    } else {
        if (::inet_pton(AF_INET6, address.c_str(), result.ipv6()) != 1)
            return std::nullopt;
        result.setFamily(AfInet6);
    }
    // Stored in network byte order: 443 is 0x01BB, kept as the bytes 01 BB. toString() turns it
    // back.
    result.setPortNet(htons(port));
    return result;
}

std::string SockAddr::toString() const
{
    char text[INET6_ADDRSTRLEN] = {};
    if (family() == AfInet) {
        ::inet_ntop(AF_INET, ipv4(), text, sizeof text);
        return std::string(text) + ":" + std::to_string(ntohs(portNet()));
    }
    if (family() == AfInet6) {
        ::inet_ntop(AF_INET6, ipv6(), text, sizeof text);
        return "[" + std::string(text) + "]:" + std::to_string(ntohs(portNet()));
    }
    return "?";
}

} // namespace nf

namespace {

// Tells how many bytes of a raw address may be read, judging by the family in its first two bytes:
// 28 for IPv6, 16 for anything else. The family is copied out because the byte pointer may not be
// aligned for a 16-bit read.
std::size_t remoteSize(const std::uint8_t *remote)
{
    std::uint16_t family;
    std::memcpy(&family, remote, 2);
    return family == nf::AfInet6 ? 28 : 16;
}

// Copies the options out, as the record outlives the caller's block. A null pointer and a length
// of zero or less both give an empty list.
std::vector<std::uint8_t> optionBytesOf(const nf::UdpOptions *options)
{
    if (!options || options->optionsLength <= 0)
        return {};
    return std::vector<std::uint8_t>(options->options, options->options + options->optionsLength);
}

} // namespace

// Starts with the service installed and running, so a test scripts the service only when it wants
// something else.
EmulatedNfApi::EmulatedNfApi()
{
    nf::ServiceStatus running;
    running.currentState = nf::ServiceRunning;
    service_ = running;
}

// Expects `mutex_` to be held. Callers treat any nonzero result as a failure to return at once.
// Only calls that ask here can be failed by name, and failCall() with nf::Success lifts a failure
// again.
int EmulatedNfApi::statusOf(const std::string &call) const
{
    const auto it = failures_.find(call);
    return it == failures_.end() ? nf::Success : it->second;
}

int EmulatedNfApi::nf_init(const char *driverName, nf::EventHandler *handler)
{
    // The exclusive lock waits until no callback is running, so the handler does not change under
    // one.
    std::unique_lock handlerLock(handlerMutex_);
    std::lock_guard lock(mutex_);
    ++initCalls_;
    driverName_ = driverName ? driverName : "";
    // The call count and driver name are recorded before this check, so a failed init shows up in
    // both. The handler is left as it was.
    if (initStatus_ != nf::Success)
        return initStatus_;
    handler_ = handler;
    return nf::Success;
}

void EmulatedNfApi::nf_free()
{
    // Waits for callbacks in progress and holds back new ones; those that follow find no handler.
    // Posts, rule lists and flow contexts are kept, so the test can still read them after
    // shutdown.
    std::unique_lock handlerLock(handlerMutex_);
    std::lock_guard lock(mutex_);
    ++freeCalls_;
    handler_ = nullptr;
    ipEventHandler_ = nullptr;
}

std::uint32_t EmulatedNfApi::nf_getExtensionsVersion()
{
    std::lock_guard lock(mutex_);
    return extensionsVersion_;
}

int EmulatedNfApi::nf_setRulesEx(const nf::Rule *rules, int count)
{
    std::lock_guard lock(mutex_);
    if (const int status = statusOf("nf_setRulesEx"))
        return status;
    // Each call appends its complete list as one entry, and a negative count is taken as an empty
    // list.
    ruleLists_.emplace_back(rules, rules + std::max(count, 0));
    return nf::Success;
}

int EmulatedNfApi::nf_setIPEventHandler(nf::IpEventHandler *handler)
{
    std::lock_guard lock(mutex_);
    ipEventHandler_ = handler;
    return nf::Success;
}

int EmulatedNfApi::nf_getProcessNameFromKernel(std::uint32_t processId, wchar_t *buffer, std::uint32_t length)
{
    std::lock_guard lock(mutex_);
    const auto it = processPaths_.find(processId);
    // The length is in characters and must leave room for the terminator: a path of 10 characters
    // needs at least 11. An unknown process or a short buffer answers 0 with the buffer untouched.
    if (it == processPaths_.end() || length == 0 || it->second.size() >= length)
        return 0;
    std::copy(it->second.begin(), it->second.end(), buffer);
    buffer[it->second.size()] = L'\0';
    return 1;
}

int EmulatedNfApi::nf_udpPostSend(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                                  const nf::UdpOptions *options)
{
    std::lock_guard lock(mutex_);
    if (const int status = statusOf("nf_udpPostSend"))
        return status;
    // The payload is taken by length, so zero bytes inside it survive; a negative length gives an
    // empty one. The false marks a datagram posted by the client rather than let through by the
    // driver.
    Post post{Post::Direction::Send, id, {}, std::string(buffer, std::max(length, 0)), false, optionBytesOf(options)};
    // Copies as much as the family calls for, so an IPv4 address is not read past its 16 bytes.
    std::memcpy(post.remote.bytes.data(), remoteAddress, remoteSize(remoteAddress));
    posts_.push_back(std::move(post));
    return nf::Success;
}

int EmulatedNfApi::nf_udpPostReceive(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer,
                                     int length, const nf::UdpOptions *options)
{
    std::lock_guard lock(mutex_);
    if (const int status = statusOf("nf_udpPostReceive"))
        return status;
    // A scripted failure comes before the sink, so a failed call does not reach it. The sink gets
    // the id and payload alone and runs with `mutex_` held: it must not call back into this
    // object.
    if (receiveSink_) {
        receiveSink_(id, std::string(buffer, std::size_t(std::max(length, 0))));
        return nf::Success;
    }
    Post post{Post::Direction::Receive, id, {}, std::string(buffer, std::max(length, 0)), false,
              optionBytesOf(options)};
    std::memcpy(post.remote.bytes.data(), remoteAddress, remoteSize(remoteAddress));
    posts_.push_back(std::move(post));
    return nf::Success;
}

// An empty function switches back to recording posts.
void EmulatedNfApi::setReceiveSink(std::function<void(std::uint64_t, const std::string &)> sink)
{
    std::lock_guard lock(mutex_);
    receiveSink_ = std::move(sink);
}

int EmulatedNfApi::nf_udpDisableFiltering(std::uint64_t id)
{
    std::lock_guard lock(mutex_);
    // From here on udpSend() and udpReceive() bypass the handler for this endpoint, until
    // filtering is enabled again or the endpoint closes.
    filteringDisabled_.insert(id);
    return nf::Success;
}

int EmulatedNfApi::nf_udpEnableFiltering(std::uint64_t id)
{
    std::lock_guard lock(mutex_);
    filteringDisabled_.erase(id);
    // Recorded even if filtering was not off, so the list shows calls rather than changes.
    filteringEnabledCalls_.push_back(id);
    return nf::Success;
}

int EmulatedNfApi::nf_addFlowCtl(const nf::FlowCtlData *data, std::uint32_t *handle)
{
    std::lock_guard lock(mutex_);
    if (const int status = statusOf("nf_addFlowCtl"))
        return status;
    *handle = nextFlowHandle_++;
    // Handles count up from 1, leaving 0 free for its special meaning: all contexts when deleting,
    // detached when assigned to an endpoint.
    flowContexts_[*handle] = FlowContext{*data, false};
    return nf::Success;
}

int EmulatedNfApi::nf_modifyFlowCtl(std::uint32_t handle, const nf::FlowCtlData *data)
{
    std::lock_guard lock(mutex_);
    if (const int status = statusOf("nf_modifyFlowCtl"))
        return status;
    const auto it = flowContexts_.find(handle);
    // A deleted context stays in the map for the test to inspect, but answers the client like an
    // unknown handle.
    if (it == flowContexts_.end() || it->second.deleted)
        return nf::Fail;
    it->second.limits = *data;
    return nf::Success;
}

int EmulatedNfApi::nf_deleteFlowCtl(std::uint32_t handle)
{
    std::lock_guard lock(mutex_);
    // Recorded before the handle is checked, so deletes that fail are listed too.
    deleteFlowCalls_.push_back(handle);
    if (handle == 0) {
        // The program's contexts, whichever handles they had.
        for (auto &[ignored, context] : flowContexts_)
            context.deleted = true;
        return nf::Success;
    }
    const auto it = flowContexts_.find(handle);
    // Deleting twice fails the second time: handle 1 answers Success, then Fail.
    if (it == flowContexts_.end() || it->second.deleted)
        return nf::Fail;
    it->second.deleted = true;
    return nf::Success;
}

int EmulatedNfApi::nf_setTCPFlowCtl(std::uint64_t id, std::uint32_t handle)
{
    std::lock_guard lock(mutex_);
    if (const int status = statusOf("nf_setTCPFlowCtl"))
        return status;
    // The latest assignment replaces the earlier one, and 0 is stored as such. The handle is not
    // compared with the known contexts.
    tcpFlowControl_[id] = handle;
    return nf::Success;
}

int EmulatedNfApi::nf_setUDPFlowCtl(std::uint64_t id, std::uint32_t handle)
{
    std::lock_guard lock(mutex_);
    if (const int status = statusOf("nf_setUDPFlowCtl"))
        return status;
    udpFlowControl_[id] = handle;
    return nf::Success;
}

std::optional<nf::ServiceStatus> EmulatedNfApi::queryService(const std::string &name, bool &managerAvailable)
{
    std::lock_guard lock(mutex_);
    managerAvailable = serviceManagerAvailable_;
    // Both cases return nothing; `managerAvailable` tells the caller whether the manager could not
    // be asked or the service is not known.
    if (!managerAvailable || name != "veduravo")
        return std::nullopt;
    return service_;
}

void EmulatedNfApi::setInitStatus(int status)
{
    std::lock_guard lock(mutex_);
    // Takes effect at the next nf_init; a handler already registered stays.
    initStatus_ = status;
}

void EmulatedNfApi::setInitProblem(std::string problem)
{
    std::lock_guard lock(mutex_);
    initProblem_ = std::move(problem);
}

std::string EmulatedNfApi::initProblem()
{
    std::lock_guard lock(mutex_);
    // The text shows only while init is set to fail, so the test can set the problem and the
    // status in either order.
    return initStatus_ != nf::Success ? initProblem_ : std::string();
}

void EmulatedNfApi::setExtensionsVersion(std::uint32_t version)
{
    std::lock_guard lock(mutex_);
    extensionsVersion_ = version;
}

void EmulatedNfApi::setProcessPath(std::uint32_t pid, std::wstring path)
{
    std::lock_guard lock(mutex_);
    processPaths_[pid] = std::move(path);
}

void EmulatedNfApi::failCall(const std::string &call, int status)
{
    std::lock_guard lock(mutex_);
    failures_[call] = status;
}

void EmulatedNfApi::setService(std::optional<nf::ServiceStatus> status)
{
    std::lock_guard lock(mutex_);
    service_ = status;
}

void EmulatedNfApi::setServiceManagerAvailable(bool available)
{
    std::lock_guard lock(mutex_);
    serviceManagerAvailable_ = available;
}

std::optional<nf::TcpConnInfo> EmulatedNfApi::connectRequest(std::uint64_t id, std::uint32_t pid,
                                                             const nf::SockAddr &local, const nf::SockAddr &remote)
{
    // Held shared for the whole callback: several threads can be in the handler at once, while
    // nf_free waits for all of them.
    std::shared_lock handlerLock(handlerMutex_);
    if (!handler_)
        return std::nullopt;
    nf::TcpConnInfo info;
    info.processId = pid;
    info.direction = 1;
    info.ipFamily = local.family();
    info.localAddress = local;
    info.remoteAddress = remote;
    // The handler edits the record in place, and the edited copy is what the test gets back.
    handler_->tcpConnectRequest(id, &info);
    return info;
}

bool EmulatedNfApi::udpCreated(std::uint64_t id, std::uint32_t pid, const nf::SockAddr &local)
{
    std::shared_lock handlerLock(handlerMutex_);
    if (!handler_)
        return false;
    nf::UdpConnInfo info;
    info.processId = pid;
    info.ipFamily = local.family();
    info.localAddress = local;
    handler_->udpCreated(id, &info);
    return true;
}

bool EmulatedNfApi::udpClosed(std::uint64_t id)
{
    std::shared_lock handlerLock(handlerMutex_);
    {
        std::lock_guard lock(mutex_);
        filteringDisabled_.erase(id);
    }
    if (!handler_)
        return false;
    nf::UdpConnInfo info;
    handler_->udpClosed(id, &info);
    return true;
}

bool EmulatedNfApi::udpSend(std::uint64_t id, const nf::SockAddr &remote, const std::string &payload,
                            std::vector<std::uint8_t> optionBytes)
{
    std::shared_lock handlerLock(handlerMutex_);
    // The decision is made under `mutex_`, which is released when the lambda returns. Holding it
    // longer would block a handler that answers with nf_udpPostSend on this same thread.
    const bool filtered = [&] {
        std::lock_guard lock(mutex_);
        return handler_ && filteringDisabled_.count(id) == 0;
    }();
    // Also taken when there is no handler: the datagram leaves unchanged and is recorded as posted
    // by the driver.
    if (!filtered) {
        std::lock_guard lock(mutex_);
        posts_.push_back(Post{Post::Direction::Send, id, remote, payload, true, optionBytes});
        return false;
    }
    // The options follow their header in one block, sized for both: 8 option bytes need
    // sizeof(nf::UdpOptions) + 8. The block dies with this call, so a handler that wants the
    // options later must copy them.
    std::vector<std::uint8_t> block(sizeof(nf::UdpOptions) + optionBytes.size());
    auto *options = reinterpret_cast<nf::UdpOptions *>(block.data());
    options->optionsLength = static_cast<std::int32_t>(optionBytes.size());
    std::copy(optionBytes.begin(), optionBytes.end(), options->options);
    handler_->udpSend(id, remote.bytes.data(), payload.data(), static_cast<int>(payload.size()), options);
    return true;
}

bool EmulatedNfApi::udpReceive(std::uint64_t id, const nf::SockAddr &remote, const std::string &payload)
{
    std::shared_lock handlerLock(handlerMutex_);
    const bool filtered = [&] {
        std::lock_guard lock(mutex_);
        return handler_ && filteringDisabled_.count(id) == 0;
    }();
    if (!filtered) {
        std::lock_guard lock(mutex_);
        posts_.push_back(Post{Post::Direction::Receive, id, remote, payload, true, {}});
        return false;
    }
    // Incoming datagrams carry default options, where udpSend() passes on the bytes the test gave.
    nf::UdpOptions options;
    handler_->udpReceive(id, remote.bytes.data(), payload.data(), static_cast<int>(payload.size()), &options);
    return true;
}

std::vector<EmulatedNfApi::Post> EmulatedNfApi::posts() const
{
    std::lock_guard lock(mutex_);
    // A copy, so the test can walk it while other threads go on posting.
    return posts_;
}

// Keeps the order in which the datagrams of that direction were posted.
std::vector<EmulatedNfApi::Post> EmulatedNfApi::posts(Post::Direction direction) const
{
    std::lock_guard lock(mutex_);
    std::vector<Post> result;
    std::copy_if(posts_.begin(), posts_.end(), std::back_inserter(result),
                 [direction](const Post &post) { return post.direction == direction; });
    return result;
}

void EmulatedNfApi::clearPosts()
{
    std::lock_guard lock(mutex_);
    posts_.clear();
}

std::vector<std::vector<nf::Rule>> EmulatedNfApi::ruleLists() const
{
    std::lock_guard lock(mutex_);
    return ruleLists_;
}

// Includes deleted contexts, marked by their flag, with the last limits they had.
std::map<std::uint32_t, EmulatedNfApi::FlowContext> EmulatedNfApi::flowContexts() const
{
    std::lock_guard lock(mutex_);
    return flowContexts_;
}

std::vector<std::uint32_t> EmulatedNfApi::deleteFlowCalls() const
{
    std::lock_guard lock(mutex_);
    return deleteFlowCalls_;
}

std::map<std::uint64_t, std::uint32_t> EmulatedNfApi::tcpFlowControl() const
{
    std::lock_guard lock(mutex_);
    return tcpFlowControl_;
}

std::map<std::uint64_t, std::uint32_t> EmulatedNfApi::udpFlowControl() const
{
    std::lock_guard lock(mutex_);
    return udpFlowControl_;
}

std::set<std::uint64_t> EmulatedNfApi::filteringDisabled() const
{
    std::lock_guard lock(mutex_);
    return filteringDisabled_;
}

std::vector<std::uint64_t> EmulatedNfApi::filteringEnabledCalls() const
{
    std::lock_guard lock(mutex_);
    return filteringEnabledCalls_;
}

// Null before a handler is set and after nf_free. Calls made through the returned pointer hold
// neither lock, so nf_free does not wait for them.
nf::IpEventHandler *EmulatedNfApi::ipEventHandler() const
{
    std::lock_guard lock(mutex_);
    return ipEventHandler_;
}

bool EmulatedNfApi::initialised() const
{
    // Takes the handler's lock, not `mutex_`, because that is the one `handler_` is read under
    // during callbacks.
    std::shared_lock handlerLock(handlerMutex_);
    return handler_ != nullptr;
}

// Counts failed attempts as well as successful ones.
int EmulatedNfApi::initCalls() const
{
    std::lock_guard lock(mutex_);
    return initCalls_;
}

int EmulatedNfApi::freeCalls() const
{
    std::lock_guard lock(mutex_);
    return freeCalls_;
}

std::string EmulatedNfApi::driverName() const
{
    std::lock_guard lock(mutex_);
    return driverName_;
}

} // namespace platform
