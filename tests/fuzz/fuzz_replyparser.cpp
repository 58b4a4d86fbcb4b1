// The engine's reader of the web service's replies. The first byte chooses the reply kind (a
// letter below, or any byte modulo their number); the rest is the body.

#include "didezerura/replyparser.h"
#include "didezerura/rsapublickey.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace didezerura;
using namespace didezerura::detail;

namespace {

// The order matters as well as the letters: a byte that is none of them picks by its remainder
// modulo ten, so byte 12 gives index 2, 'r'. Adding or moving a letter changes which kind such
// inputs reach, while inputs that start with a letter keep theirs.
constexpr char kinds[] = "ksrndacpwu";

void publicKey(const std::string &body)
{
    std::string pem;
    if (ReplyParser::public_key(body, pem))
        return;
    Error error;
    // A key text the parser accepts is carried on into PEM reading and one encryption, so a body
    // that only looks like a key is tried by the code that has to use it.
    if (const auto key = RsaPublicKey::from_pem(pem, error)) {
        std::string cipher;
        key->encrypt("password", cipher);
    }
}

void signIn(const std::string &body)
{
    ParsedSignIn parsed;
    // The readers return something truthy on refusal, hence the negation: the record is built only
    // from a reply that was accepted.
    if (!ReplyParser::sign_in(body, parsed))
        (void)parsed.record();
}

void network(const std::string &body)
{
    ParsedNetwork parsed;
    Warnings warnings;
    if (ReplyParser::network(body, parsed, warnings))
        return;
    for (const auto &city : parsed.cities)
        (void)city.record();
    for (const auto &bridge : parsed.bridge_servers)
        (void)bridge.record();
    for (const auto &server : parsed.final_servers)
        (void)server.record();
}

void datacenters(const std::string &body)
{
    std::vector<ParsedDatacenter> parsed;
    Warnings warnings;
    if (!ReplyParser::datacenters(body, parsed, warnings))
        for (const auto &datacenter : parsed)
            (void)datacenter.record();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The length leaves out the array's closing null. Without the minus one, a zero byte would
    // match that null and select no case; as it is, 0 % 10 gives 'k'.
    const void *named = std::memchr(kinds, data[0], sizeof kinds - 1);
    const char *chosen = named ? static_cast<const char *>(named) : kinds + data[0] % (sizeof kinds - 1);
    // A one-byte input gives an empty body, which every kind must cope with.
    const std::string body(reinterpret_cast<const char *>(data) + 1, size - 1);
    Warnings warnings;
    // Made afresh for each input, so a crash depends on that input alone and can be replayed from
    // it.
    LinkCache links;
    switch (*chosen) {
    case 'k': publicKey(body); break;
    case 's': signIn(body); break;
    case 'r': (void)ReplyParser::refusal(body); break;
    case 'n': network(body); break;
    case 'd': datacenters(body); break;
    case 'a': {
        std::vector<std::shared_ptr<ApplicationRecord>> out;
        (void)ReplyParser::applications(body, links, out, warnings);
        break;
    }
    case 'c': {
        std::vector<std::shared_ptr<CommunityServerRecord>> out;
        (void)ReplyParser::community_servers(body, links, out, warnings);
        break;
    }
    case 'p': {
        ParsedRoutePings out;
        (void)ReplyParser::route_pings(body, out, warnings);
        break;
    }
    case 'w': {
        std::vector<PingedWebService> out;
        (void)ReplyParser::webservices(body, out, warnings);
        break;
    }
    case 'u': {
        std::optional<std::string> version, url;
        (void)ReplyParser::update_response(body.data(), body.size(), version, url);
        break;
    }
    }
    return 0;
}
