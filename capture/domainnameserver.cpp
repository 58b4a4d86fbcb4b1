/*
 * Learns the addresses behind names in two independent ways. filter_inbound reads DNS responses as
 * they arrive, looks the question up in the template tree and adds the answers to the matching
 * SniffedRecord. addDomainName instead queues a SimpleRecord, which run_resolver resolves and
 * refreshes on its own thread. The queue holds weak pointers, so a record leaves it after its last
 * user lets go. Templates, queue, wake-up flag and each record have separate locks, and
 * stopResolver must be called to end the thread.
 */
#include "domainnameserver.h"

#include "core/dnsmessage.h"
#include "domaintree.h"

#include "core/diagnostics.h"
#include "core/log.h"
#include "platform/lasterror.h"
#include "platform/nativeentrypoints.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <regex>
#include <string_view>
#include <system_error>

namespace domain_name_server {

// The standard library has no hash for std::array, so the 16 bytes are hashed as a string view,
// zero bytes included.
std::size_t Ipv6BytesHash::operator()(const std::array<std::uint8_t, 16> &bytes) const noexcept
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

SniffedRecord::SniffedRecord() : ipv4(8), ipv6(8)
{
    ipv4.max_load_factor(1.0f);
    ipv6.max_load_factor(1.0f);
}

void SniffedRecord::add_ipv4(std::uint32_t network_order)
{
    // Inserting an address that is already there changes nothing, so repeated answers do not make
    // the set grow.
    std::unique_lock lock(ipv4_lock);
    ipv4.insert(network_order);
}

bool SniffedRecord::holds_ipv4(std::uint32_t network_order) const
{
    std::shared_lock lock(ipv4_lock);
    return ipv4.count(network_order) != 0;
}

namespace {

std::uint32_t network_order_of(const boost::asio::ip::address_v4 &address)
{
    const auto bytes = address.to_bytes();
    // The bytes are copied without a swap, so the value matches those filter_inbound takes
    // straight from a packet. to_uint would give host order, and lookups would miss on a
    // little-endian machine.
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), 4);
    return value;
}

} // namespace

void SniffedRecord::add(const boost::asio::ip::address &address)
{
    if (address.is_v4()) {
        add_ipv4(network_order_of(address.to_v4()));
        return;
    }
    std::unique_lock lock(ipv6_lock);
    ipv6.insert(address.to_v6().to_bytes());
}

bool SniffedRecord::holds(const boost::asio::ip::address &address) const
{
    if (address.is_v4())
        return holds_ipv4(network_order_of(address.to_v4()));
    std::shared_lock lock(ipv6_lock);
    return ipv6.count(address.to_v6().to_bytes()) != 0;
}

} // namespace domain_name_server

namespace {

std::string ipv4_text(std::uint32_t network_order)
{
    std::array<std::uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &network_order, 4);
    return boost::asio::ip::address_v4(bytes).to_string();
}

} // namespace

void flush_windows_dns_cache()
{
    // The DomainNameServer constructor calls this, so a failed flush is logged here instead of
    // preventing the server from being built.
    try {
        const auto flush = platform::get<platform::NativeEntryPoints>()->dnsFlushResolverCache();
        if (!flush) {
            log_warning("No function found to flush Windows DNS Cache");
            return;
        }
        if (flush()) {
            if (Log::isCreated())
                log_debug("Windows DNS Cache cleared");
            if (Diagnostics::exists())
                Diagnostics::instance()->send("dns_cache_clear", "");
        } else {
            log_error("Cannot flush Windows DNS Cache (error " + std::to_string(platform::lastError()) + ")");
        }
    } catch (const std::exception &e) {
        log_error(std::string("Cannot flush Windows DNS Cache") + e.what());
    }
}

DomainNameServer::DomainNameServer(Options options)
    : options(std::move(options)), templates(std::make_unique<DomainTree<domain_name_server::SniffedRecord>>())
{
    flush_windows_dns_cache();
}

DomainNameServer::~DomainNameServer()
{
    // The resolver thread holds the server, so the last holder may be that thread itself.
    if (resolver && resolver->joinable()) {
        // Destroying a joinable std::thread ends the program, and a thread cannot join itself, so
        // on its own thread the handle is detached instead.
        if (resolver->get_id() == std::this_thread::get_id())
            resolver->detach();
        else
            resolver->join();
    }
}

std::shared_ptr<domain_name_server::SniffedRecord>
DomainNameServer::addDomainTemplate(const std::string &domain_template)
{
    // filter_inbound searches the same tree while packets arrive, so adding to it needs the lock.
    std::lock_guard lock(templates_lock);
    return templates->add(domain_template);
}

std::shared_ptr<domain_name_server::SimpleRecord> DomainNameServer::addDomainName(const std::string &host_name)
{
    try {
        // The thread's own shared_ptr keeps the server alive while the loop runs: dropping the
        // last outside pointer neither stops the thread nor destroys the server. If starting
        // fails, call_once leaves the flag unset, which is what makes a later attempt possible.
        std::call_once(resolver_start,
                       [this] { resolver.emplace([self = shared_from_this()] { self->run_resolver(); }); });
    } catch (const std::system_error &e) {
        // Callers register from Qt slots: the record is handed out and stays without an
        // address; the next registration tries to start the resolver again.
        log_error(std::string("DNS resolver: ") + e.what());
    }
    auto record = std::make_shared<domain_name_server::SimpleRecord>(host_name);
    {
        // The record is queued before recheck wakes the thread, so the pass that follows finds it.
        // The list lock is released first, and the two locks are not held together.
        std::lock_guard lock(resolve_list_lock);
        resolve_list.push_back(record);
    }
    recheck();
    return record;
}

void DomainNameServer::recheck()
{
    std::lock_guard lock(event_lock);
    // The flag stays set until wait_resolver clears it, so a call made while the thread is busy
    // resolving is not lost.
    event_set = true;
    event.notify_all();
}

void DomainNameServer::stopResolver()
{
    try {
        // The exchange lets just one caller go on to the join. With no thread running, stop stays
        // set, and a resolver started later leaves its loop at once.
        if (stop.exchange(true) || !resolver || !resolver->joinable())
            return;
        // stop was set without event_lock. recheck takes that lock, so the wake-up cannot fall
        // between the thread's test of stop and the start of its wait. The join still lasts until
        // a lookup in progress returns.
        recheck();
        resolver->join();
    } catch (const std::exception &e) {
        log_error(std::string("Cannot stop DNS-resolver: ") + e.what());
    }
}

std::uint64_t DomainNameServer::now() const
{
    if (options.now)
        return options.now();
    // 100-ns ticks since 1601-01-01, as the system clock of the platform counts them.
    constexpr std::uint64_t EpochOffset = 116444736000000000ull;
    const auto since1970 =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    // Nanoseconds divided by 100 are ticks: one second after 1970 adds 10000000 to the offset.
    return EpochOffset + static_cast<std::uint64_t>(since1970.count() / 100);
}

std::optional<std::uint32_t> DomainNameServer::resolve(const std::string &name) const
{
    if (options.resolve)
        return options.resolve(name);
    boost::asio::io_context context;
    boost::asio::ip::udp::resolver resolver(context);
    boost::system::error_code error;
    // Asks for IPv4 results alone and uses the first one. The call can block for long, so
    // run_resolver makes it without holding a lock.
    const auto results = resolver.resolve(boost::asio::ip::udp::v4(), name, "", error);
    if (error || results.empty())
        return std::nullopt;
    const auto address = results.begin()->endpoint().address();
    if (!address.is_v4())
        return std::nullopt;
    const auto bytes = address.to_v4().to_bytes();
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), 4);
    return value;
}

void DomainNameServer::wait_resolver(std::uint64_t until)
{
    std::unique_lock lock(event_lock);
    // Testing the flag before waiting catches a recheck that came earlier; the loop also absorbs
    // spurious wake-ups.
    while (!event_set && !stop) {
        const std::uint64_t current = now();
        if (current >= until)
            break;
        // A far deadline is waited for in hour steps, so that a clock that jumps is seen.
        const std::uint64_t ticks = std::min<std::uint64_t>(until - current, 36000000000ull);
        // Ten ticks make a microsecond, and the extra one makes up for the division rounding down:
        // 15 ticks wait 2 microseconds instead of 1, which would end before the deadline.
        event.wait_for(lock, std::chrono::microseconds(ticks / 10 + 1));
    }
    // Several rechecks during one wait are answered by a single pass over the list.
    event_set = false;
}

void DomainNameServer::run_resolver()
{
    if (Log::isCreated())
        log_debug("DNS-resolver started");
    while (!stop) {
        try {
            std::size_t count = 0;
            {
                // The length is taken once, because live entries rotate to the back and the pass
                // would otherwise go round without end.
                std::lock_guard lock(resolve_list_lock);
                count = resolve_list.size();
            }
            // With no resolved record in the list this maximum stays, and the thread sleeps until
            // a recheck or a stop.
            std::uint64_t until = std::numeric_limits<std::uint64_t>::max();
            std::shared_ptr<domain_name_server::SimpleRecord> picked;
            for (std::size_t i = 0; i < count && !picked; ++i) {
                std::shared_ptr<domain_name_server::SimpleRecord> record;
                {
                    std::lock_guard lock(resolve_list_lock);
                    if (resolve_list.empty())
                        break;
                    // A live record moves to the back, a dead one is dropped. With A, B, C and B
                    // expired, the list becomes C, A, B, so the next pass starts at C and a name
                    // that keeps failing does not hold up the others.
                    record = resolve_list.front().lock();
                    if (record)
                        resolve_list.splice(resolve_list.end(), resolve_list, resolve_list.begin());
                    else
                        resolve_list.pop_front();
                }
                if (!record)
                    continue;
                // The guard refers to the mutex inside the record, which picked keeps alive after
                // the pointer is moved.
                std::lock_guard lock(record->mutex);
                if (record->has_address && record->expires >= now())
                    until = std::min(until, record->expires);
                else
                    picked = std::move(record);
            }
            if (!picked) {
                wait_resolver(until);
                continue;
            }
            const std::optional<std::uint32_t> address = resolve(picked->name);
            if (!address) {
                // The record keeps any earlier address after a failure. Only stop cuts this pause
                // short; a recheck during it remains noted in event_set for the next wait.
                std::unique_lock lock(event_lock);
                event.wait_for(lock, options.retry_delay, [this] { return stop.load(); });
                continue;
            }
            {
                // Address, expiry and flag change under one lock, so a reader holding the record's
                // mutex sees them as a matching set.
                std::lock_guard lock(picked->mutex);
                picked->address = *address;
                picked->expires = now() + ResolvedLifetime;
                picked->has_address = true;
            }
            if (Log::isCreated())
                log_debug("[DNS] Resolved: " + picked->name + " -> " + ipv4_text(*address));
        } catch (const std::exception &e) {
            // Caught inside the loop, so one failed pass does not end the resolver; an exception
            // leaving the thread function would terminate the program.
            log_error(std::string("DNS resolver: ") + e.what());
        }
    }
    if (Log::isCreated())
        log_debug("DNS-resolver finished");
}

PacketVerdict &DomainNameServer::filter_inbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                                std::span<const std::uint8_t> payload)
{
    // dst_port is the remote end's port whichever way the packet went, so 53 here means that it
    // came from a DNS server.
    if (connection.dst_port != 53)
        return verdict;
    const std::uint8_t *message = payload.data();
    const std::size_t length = payload.size();
    const std::optional<dns::Question> question = dns::read_response_question(message, length);
    if (!question)
        return verdict;
    std::shared_ptr<domain_name_server::SniffedRecord> record;
    // The tree is searched at most once, at the first usable answer, so responses without
    // addresses never take templates_lock. All answers share the question's name, so one miss
    // settles the whole message.
    bool looked = false;
    std::size_t r = question->answers;
    for (std::uint16_t i = 0; i < question->answer_count; ++i) {
        const std::optional<dns::Record> answer = dns::read_record(message, length, r);
        // A malformed record ends the walk, as the start of the next one is unknown; addresses
        // already added stay.
        if (!answer)
            break;
        r = answer->next;
        const bool ipv4 = answer->type == dns::TypeA && answer->rdlength == 4;
        const bool ipv6 = answer->type == dns::TypeAaaa && answer->rdlength == 16;
        // CNAME records are passed over here. The addresses behind them are still filed under the
        // question's name, because the record's own name is not compared.
        if (answer->klass != dns::ClassIn || (!ipv4 && !ipv6))
            continue;
        if (!looked) {
            looked = true;
            std::lock_guard lock(templates_lock);
            record = templates->find(question->labels.data(), question->labels.size());
        }
        if (!record)
            break;
        if (ipv4) {
            std::uint32_t address = 0;
            std::memcpy(&address, message + answer->rdata, 4);
            // The log is tested first, so that no text is built for a packet when there is no log.
            if (Log::isCreated())
                log_debug("[DNS] Sniffed IPv4: " + dns::join_labels(question->labels) + " -> " + ipv4_text(address));
            record->add_ipv4(address);
        } else {
            std::array<std::uint8_t, 16> bytes;
            std::memcpy(bytes.data(), message + answer->rdata, 16);
            if (Log::isCreated())
                log_debug("[DNS] Sniffed IPv6: " + dns::join_labels(question->labels) + " -> "
                          + boost::asio::ip::address_v6(bytes).to_string());
            // Taken after the logging, so readers of the set are held up for the insertion alone.
            std::unique_lock lock(record->ipv6_lock);
            record->ipv6.insert(bytes);
        }
    }
    return verdict;
}
