#pragma once

#include "capture/udppacketfilter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class App;
template <class Record>
class DomainTree;
struct DnsRedirectionRule;

// Makes the names of games' DNS redirection rules resolve to the rules' IPv4 addresses while the
// game is enabled: A answers get the rule's address, an AAAA question gets "no such name" so
// that the game falls back to IPv4, and an A question answered without any address gets one
// made up. Filled before the packet thread starts and only read afterwards, so calls from
// several threads at once are safe.
class DnsRedirector {
public:
    struct Redirection {
        App *app = nullptr;
        std::uint32_t address = 0; // network byte order
    };

    DnsRedirector();
    ~DnsRedirector();
    DnsRedirector(const DnsRedirector &) = delete;
    DnsRedirector &operator=(const DnsRedirector &) = delete;

    void clear();
    // Rules sharing a template share one redirection: the one loaded last decides.
    void load_app_rules(App *app, const std::vector<DnsRedirectionRule> &rules);

    // `message` is a DNS message of `length` bytes. With `copy` null a rewrite of the addresses
    // happens in `message` itself, else in `*copy` (the message is then left as it is). Verdict
    // Modified: rewritten, same length; Replace: deliver `new_message` instead; empty: not
    // handled. The whole message is checked before anything is written, so a malformed one
    // is never partly rewritten.
    PacketVerdict &rewrite_response(PacketVerdict &verdict, std::uint8_t *message, std::size_t length,
                                    std::vector<std::uint8_t> &new_message, std::vector<std::uint8_t> *copy) const;

private:
    std::unique_ptr<DomainTree<Redirection>> root;
};
