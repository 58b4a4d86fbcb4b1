#include "gameredirector.h"

#include "domainnameserver.h"

GameRedirector::GameRedirector(std::string app_name, std::string source_domain, std::string destination_domain)
    : app_name(std::move(app_name)), source_domain(std::move(source_domain)),
      destination_domain(std::move(destination_domain))
{
}

void GameRedirector::update(DomainNameServer &server)
{
    if (registered.exchange(true))
        return;
    // A rejected template leaves the redirector registered but empty until the next reset.
    std::shared_ptr<domain_name_server::SniffedRecord> record = server.addDomainTemplate(source_domain);
    if (!record)
        return;
    {
        std::lock_guard lock(servers_lock);
        servers.swap(record);
    }
    std::shared_ptr<domain_name_server::SimpleRecord> resolved = server.addDomainName(destination_domain);
    std::lock_guard lock(destination_lock);
    destination.swap(resolved);
}

void GameRedirector::reset()
{
    registered.store(false);
}

bool GameRedirector::find_redirect(std::uint32_t address, std::uint32_t &redirect) const
{
    {
        std::lock_guard lock(servers_lock);
        if (!servers || !servers->holds_ipv4(address))
            return false;
    }
    std::uint32_t to = 0;
    bool known = false;
    {
        std::lock_guard lock(destination_lock);
        if (destination) {
            std::lock_guard recordLock(destination->mutex);
            to = destination->address;
            known = destination->has_address;
        }
    }
    if (!known)
        return false;
    redirect = to;
    return true;
}

void GameRedirector::record_nat(std::uint32_t server, std::uint16_t source_port, std::uint32_t redirected)
{
    nat[redirected][source_port] = server;
}

bool GameRedirector::find_nat(std::uint32_t source, std::uint16_t destination_port, std::uint32_t &server) const
{
    const auto target = nat.find(source);
    if (target == nat.end())
        return false;
    const auto entry = target->second.find(destination_port);
    if (entry == target->second.end())
        return false;
    server = entry->second;
    return true;
}
