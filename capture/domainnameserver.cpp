#include "domainnameserver.h"

#include "core/log.h"
#include "platform/nativeentrypoints.h"

#include <cstring>
#include <functional>
#include <regex>
#include <string_view>

namespace domain_name_server {

std::size_t Ipv6BytesHash::operator()(const std::array<std::uint8_t, 16> &bytes) const noexcept
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

SniffedRecord::SniffedRecord() : ipv4(8), ipv6(8)
{
    ipv4.max_load_factor(1.0f);
    ipv6.max_load_factor(1.0f);
}

void SniffedRecord::add_ipv4(std::uint32_t network_order)
{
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

void flush_windows_dns_cache()
{
    const auto flush = platform::get<platform::NativeEntryPoints>()->dnsFlushResolverCache();
    if (!flush) {
        log_error("No function found to flush Windows DNS Cache");
        return;
    }
    if (flush())
        log_debug("Windows DNS Cache cleared");
    else
        log_error("Cannot flush Windows DNS Cache (error 0)");
}

DomainNameServer::DomainNameServer()
{
    flush_windows_dns_cache();
}

DomainNameServer::~DomainNameServer() = default;

std::shared_ptr<domain_name_server::SniffedRecord> DomainNameServer::addDomainTemplate(
    const std::string &domain_template)
{
    // A wildcard stands only for the subdomains of a name: "*." and then a name without one.
    static const std::regex wildcard(R"(\*\.[^\*]+)");
    if (domain_template.find('*') != std::string::npos && !std::regex_match(domain_template, wildcard)) {
        log_error("Asterisk (*) in domain name template may be used only for subdomains");
        return {};
    }
    std::lock_guard lock(templates_lock);
    auto &record = templates[domain_template];
    if (!record)
        record = std::make_shared<domain_name_server::SniffedRecord>();
    return record;
}

std::shared_ptr<domain_name_server::SimpleRecord> DomainNameServer::addDomainName(const std::string &host_name)
{
    return std::make_shared<domain_name_server::SimpleRecord>(host_name);
}

void DomainNameServer::stopResolver() {}
