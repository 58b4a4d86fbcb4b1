/*
 * Rewrites DNS responses for names that have a redirection rule. Loading fills a domain tree with
 * the rules' addresses; rewrite_response parses the question, looks its name up and picks one of
 * three results: a negative reply to an AAAA question, a made-up A record, or the rule's address
 * written over the A records found. Until one of these is decided, the verdict, message and
 * buffers are left as they came.
 */
#include "dnsredirector.h"

#include "apps/app.h"
#include "apps/apprules.h"
#include "capture/domaintree.h"
#include "capture/packetheaders.h"
#include "core/dnsmessage.h"
#include "core/log.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <cstring>

namespace {

std::string ipv4_text(const std::uint8_t *bytes)
{
    std::array<std::uint8_t, 4> array;
    std::memcpy(array.data(), bytes, 4);
    return boost::asio::ip::address_v4(array).to_string();
}

std::string ipv4_text(std::uint32_t network_order)
{
    // The value already lies in memory in network order, so its bytes are read as they stand,
    // without a swap.
    return ipv4_text(reinterpret_cast<const std::uint8_t *>(&network_order));
}

} // namespace

DnsRedirector::DnsRedirector() : root(std::make_unique<DomainTree<Redirection>>()) {}

// Defined here because the unique_ptr's deleter needs the complete DomainTree, which the header
// only declares.
DnsRedirector::~DnsRedirector() = default;

void DnsRedirector::clear()
{
    root = std::make_unique<DomainTree<Redirection>>();
}

void DnsRedirector::load_app_rules(App *app, const std::vector<DnsRedirectionRule> &rules)
{
    if (!app)
        return;
    for (const DnsRedirectionRule &rule : rules) {
        // A null record means the tree did not take the name; the rule is then skipped.
        if (const std::shared_ptr<Redirection> record = root->add(rule.source_name)) {
            record->app = app;
            record->address = rule.address;
        }
    }
}

PacketVerdict &DnsRedirector::rewrite_response(PacketVerdict &verdict, std::uint8_t *message, std::size_t length,
                                               std::vector<std::uint8_t> &new_message,
                                               std::vector<std::uint8_t> *copy) const
{
    const std::optional<dns::Question> question = dns::read_response_question(message, length);
    if (!question)
        return verdict;
    const std::shared_ptr<Redirection> redirection = root->find(question->labels.data(), question->labels.size());
    if (!redirection || !redirection->app || !redirection->app->is_enabled())
        return verdict;
    const std::size_t questionEnd = question->answers;

    if (question->type == dns::TypeAaaa) {
        // Only header and question are kept, so the three record counts at bytes 6 to 11 must
        // become zero.
        new_message.assign(message, message + questionEnd);
        // The low four bits become 3, the upper four stay: 0x80 gives 0x83.
        new_message[3] = static_cast<std::uint8_t>((new_message[3] & 0xF3) | 0x03);
        std::memset(new_message.data() + 6, 0, 6);
        if (Log::isCreated())
            log_debug("Create fake DNS-answer \"No such name\" for IPv6 for \"" + dns::join_labels(question->labels)
                      + "\"");
        verdict = PacketAction::Replace;
        return verdict;
    }

    // The whole answer section is read before anything is written.
    boost::container::small_vector<std::size_t, 8> addresses;
    bool cname = false;
    std::size_t r = question->answers;
    for (std::uint16_t i = 0; i < question->answer_count; ++i) {
        const std::optional<dns::Record> record = dns::read_record(message, length, r);
        if (!record)
            return verdict;
        r = record->next;
        if (record->klass != dns::ClassIn)
            continue;
        if (record->type == dns::TypeCname)
            cname = true;
        else if (record->type == dns::TypeA && record->rdlength == 4)
            addresses.push_back(record->rdata);
    }

    if (question->answer_count == 0 || (addresses.empty() && cname)) {
        // Only an A question can be answered with an A record.
        if (question->type != dns::TypeA)
            return verdict;
        new_message.assign(message, message + questionEnd);
        // Clears the response code, so a "no such name" reply turns into a success: 0x83 becomes
        // 0x80.
        new_message[3] &= 0xF0;
        packet::write_be16(new_message.data() + 6, 1);
        std::memset(new_message.data() + 8, 0, 4);
        const std::uint8_t answer[12] = {0xC0, 0x0C, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x03, 0x84, 0x00, 0x04};
        // Twelve bytes of record head and four of address: the reply ends 16 bytes after the
        // question.
        new_message.insert(new_message.end(), std::begin(answer), std::end(answer));
        const auto *address = reinterpret_cast<const std::uint8_t *>(&redirection->address);
        new_message.insert(new_message.end(), address, address + 4);
        if (Log::isCreated())
            log_debug("Created fake DNS-answer instead of non-existing: " + dns::join_labels(question->labels) + " -> "
                      + ipv4_text(redirection->address));
        verdict = PacketAction::Replace;
        return verdict;
    }
    // Reached when the answers hold neither a usable A record nor a CNAME; they are passed on
    // unchanged.
    if (addresses.empty())
        return verdict;

    std::uint8_t *target = message;
    if (copy) {
        copy->assign(message, message + length);
        target = copy->data();
    }
    // The offsets were taken from message; they hold in the copy too, as it has the same bytes.
    for (const std::size_t offset : addresses) {
        if (Log::isCreated())
            log_debug("Overwrite address in DNS-answer for " + dns::join_labels(question->labels) + ": "
                      + ipv4_text(target + offset) + " -> " + ipv4_text(redirection->address));
        std::memcpy(target + offset, &redirection->address, 4);
    }
    verdict = PacketAction::Modified;
    return verdict;
}
