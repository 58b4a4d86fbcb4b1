// libFuzzer entry: one DNS response from port 53, read by the domain-name sniffer and by the
// answer rewriter, in place and into a copy. The sniffer knows "games.example" and
// "*.cdn.example"; the rewriter redirects "*.example". Nothing may throw, crash or read or write
// past the message; a rewrite keeps the length, a copy leaves the message as it was.
#include "apps/app.h"
#include "apps/apprules.h"
#include "capture/domainnameserver.h"
#include "core/initialdata.h"
#include "proxy/dnsredirector.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Targets {
    Targets()
    {
        server->addDomainTemplate("games.example");
        server->addDomainTemplate("*.cdn.example");
        InitialApp record;
        record.id = 5;
        record.displayName = QStringLiteral("Fuzzed game");
        app = std::make_unique<App>(record, nullptr, nullptr);
        app->set_dynamic_fs_continent(0);
        app->enable();
        if (!app->is_enabled())
            std::abort();
        redirector.load_app_rules(app.get(), {{"*.example", inet_addr("127.0.0.77")}});
    }
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>();
    std::unique_ptr<App> app;
    DnsRedirector redirector;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Targets *targets = new Targets;
    static const ConnectionInfo connection(17, 50000, 53, boost::asio::ip::make_address("127.0.0.1"),
                                           boost::asio::ip::make_address("127.0.0.53"));
    const std::vector<std::uint8_t> original(data, data + size);
    // Heap copies of exactly the input's length, so that a sanitizer sees any overrun.
    std::vector<std::uint8_t> message(original);

    PacketVerdict sniffed;
    targets->server->filter_inbound(sniffed, connection, message);
    if (sniffed)
        std::abort();

    PacketVerdict copied;
    std::vector<std::uint8_t> replacement;
    std::vector<std::uint8_t> copy;
    targets->redirector.rewrite_response(copied, message.data(), message.size(), replacement, &copy);
    if (message != original)
        std::abort();
    if (copied == PacketVerdict(PacketAction::Modified) && copy.size() != message.size())
        std::abort();

    PacketVerdict inPlace;
    targets->redirector.rewrite_response(inPlace, message.data(), message.size(), replacement, nullptr);
    if (inPlace != copied)
        std::abort();
    if (inPlace == PacketVerdict(PacketAction::Modified) && message != copy)
        std::abort();
    if (!inPlace && message != original)
        std::abort();
    return 0;
}
