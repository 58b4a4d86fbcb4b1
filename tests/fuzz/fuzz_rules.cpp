// libFuzzer entry: any bytes as a rule text (UTF-8, bad sequences replaced) through the rule
// language and a game's gathering of it, then the compiled rules against a few connections. A
// refused text must end in one of the language's exceptions with its place in the text; nothing
// else may escape.
#include "apps/apprules.h"
#include "apps/parseproxyrules.h"
#include "apps/rulematch.h"
#include "apps/ruletexterror.h"
#include "core/datacenters.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

using boost::asio::ip::make_address;

class FuzzGame final : public RuleMatchScope {
public:
    explicit FuzzGame(std::vector<std::shared_ptr<Datacenter>> datacenters) : datacenters_(std::move(datacenters)) {}
    bool launcher_redirection_on() const override { return true; }
    bool learnt_address(const std::string &name, const boost::asio::ip::address &address) const override
    {
        return name.size() % 2 == 0 && address.is_v4();
    }
    const std::vector<std::shared_ptr<Datacenter>> &game_datacenters() const override { return datacenters_; }

private:
    std::vector<std::shared_ptr<Datacenter>> datacenters_;
};

std::shared_ptr<Datacenters> makeDatacenters()
{
    auto set = std::make_shared<Datacenters>();
    auto dc = std::make_shared<Datacenter>();
    dc->id = 12;
    dc->min_address = 0xCB007100; // 203.0.113.0
    dc->max_address = 0xCB0071FF;
    dc->subnets = {{0xFFFFFF00u, 0xCB007100}, {0xFFFFFFFFu, 0}};
    set->map[12] = dc;
    return set;
}

void requirePosition(const std::exception &e)
{
    const RuleTextPosition *position = rule_text_position(e);
    if (!position || position->line() == 0 || position->column() == 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const auto datacenters = makeDatacenters();
    static const FuzzGame game({datacenters->map.at(12)});
    static const std::vector<ConnectionInfo> connections = {
        ConnectionInfo(6, 50000, 443, make_address("192.168.1.10"), make_address("203.0.113.9")),
        ConnectionInfo(17, 50001, 53, make_address("192.168.1.10"), make_address("10.1.2.3")),
        ConnectionInfo(17, 50002, 9000, make_address("::1"), make_address("::ffff:203.0.113.9")),
        ConnectionInfo(6, 50003, 80, make_address("::1"), make_address("2001:db8::1")),
        ConnectionInfo(6, 50004, 80, make_address("0.0.0.0"), make_address("0.0.0.0")),
    };

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    std::shared_ptr<ProxyRuleList> rules;
    try {
        rules = parse_proxy_rules(text, datacenters);
    } catch (const std::invalid_argument &e) {
        requirePosition(e);
        return 0;
    } catch (const std::logic_error &e) {
        requirePosition(e);
        return 0;
    } catch (const std::runtime_error &e) {
        requirePosition(e);
        return 0;
    }
    if (!rules)
        std::abort();
    for (const auto &rule : *rules) {
        if (!rule || rule->kind < ProxyRule::Default || rule->kind > ProxyRule::Unknown)
            std::abort();
        (void)rule->bridge_routes.total();
    }
    // What a game takes from the same text: the one refusal of its own is a second default rule
    // with route keys; the rest is the language's, already passed above.
    try {
        const AppRules appRules = parse_app_rules(1, text, datacenters);
        if (!appRules.rules)
            std::abort();
        for (const auto &rule : *appRules.rules)
            if (rule->kind < ProxyRule::Proxify || rule->kind > ProxyRule::ForceRegion
                || rule->has_attribute(ProxyRule::Off))
                std::abort();
    } catch (const std::logic_error &e) {
        if (std::string(e.what()) != "Allow only one default rule")
            std::abort();
    }
    for (const auto &connection : connections) {
        for (const wchar_t *file : {L"game.exe", L"launcher.exe", L""}) {
            const auto matched = match_rule(*rules, connection, file, game);
            if (matched && matched->kind == ProxyRule::LogError)
                std::abort();
        }
    }
    return 0;
}
