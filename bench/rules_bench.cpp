// Compiling a rule text of 1000 rules, and finding the rule of a connection in it, with the
// index and by walking the list. Prints one "name value" line per figure; the unit ends the
// name, and a ratio compares the index with the walk measured in the same run.
#include "apps/parseproxyrules.h"
#include "apps/ruleindex.h"
#include "apps/rulematch.h"
#include "core/datacenters.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include <time.h>

namespace {

// The thread's own processor time: on a shared machine, time spent waiting for a core is not
// the code's.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};
using boost::asio::ip::make_address;

constexpr int ruleCount = 1000;
constexpr int firstPort = 10000;

int rulePort(int rule)
{
    return firstPort + 2 * rule;
}

// Every statement kind and every body key. The connections below pass the transport, IP-version
// and file tests of all 1000 rules, so only the remote port tells the rules apart.
QString ruleText()
{
    QString text = "define { exe: game.exe, game-x64.exe; }\n"
                   "default { tcp_bridges: 2; udp_bridges: 1; icmp_bridges: 1; tcp_connection_routes: 1 tcp, 1 udp;"
                   " udp_connection_routes: 2 udp; semi_auto_fs: true; }\n"
                   "logerror { }\n"
                   "block { }\n";
    for (int i = 0; i < ruleCount; ++i) {
        const int port = rulePort(i);
        QString head;
        QString extra;
        switch (i % 6) {
        case 0: head = "proxify tcp via 2 tcp and 1 udp"; break;
        case 1: head = "pass tcp ipv4"; break;
        case 2: head = "drop ipv4"; break;
        case 3:
            head = "logconnection tcp";
            extra = " duration: 30s;";
            break;
        case 4:
            head = "forceregion";
            extra = QString(" name: fs%1; alias: eu\\ %1;").arg(i);
            break;
        default: head = "[launcher enabled] proxify"; break;
        }
        text += QString("%1 { file: $exe, game*.exe; remote_port: %2, %3-%4 except (%3); local_port: from 1024;"
                        " remote_ip: 10.0.0.0/8, 2001:db8::/32; domain_name: d%5.example; remote_dc: 12;%6 }\n")
                    .arg(head)
                    .arg(port)
                    .arg(port + 1)
                    .arg(port + 1)
                    .arg(i)
                    .arg(extra);
    }
    text += "[dns] redirect *.cdn.example to 192.0.2.10;\n[cdn] redirect dl.example to mirror.example;\n";
    return text;
}

class Game final : public RuleMatchScope {
public:
    explicit Game(std::vector<std::shared_ptr<Datacenter>> datacenters) : datacenters_(std::move(datacenters)) {}
    bool launcher_redirection_on() const override { return true; }
    bool learnt_address(const std::string &, const boost::asio::ip::address &) const override { return true; }
    const std::vector<std::shared_ptr<Datacenter>> &game_datacenters() const override { return datacenters_; }

private:
    std::vector<std::shared_ptr<Datacenter>> datacenters_;
};

// The best of several runs, per call.
double bestNanoseconds(int calls, const std::function<void()> &call)
{
    double best = 1e300;
    for (int run = 0; run < 7; ++run) {
        const auto started = Clock::now();
        for (int i = 0; i < calls; ++i)
            call();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - started).count() / calls;
        best = std::min(best, ns);
    }
    return best;
}

} // namespace

int main()
{
    auto datacenters = std::make_shared<Datacenters>();
    auto dc = std::make_shared<Datacenter>();
    dc->id = 12;
    dc->min_address = 0x0A000000;
    dc->max_address = 0x0AFFFFFF;
    dc->subnets = {{0xFF000000u, 0x0A000000}};
    datacenters->map[12] = dc;

    const QString text = ruleText();
    std::shared_ptr<ProxyRuleList> compiled;
    const double compileNs = bestNanoseconds(3, [&] { compiled = parse_proxy_rules(text, datacenters); });
    std::printf("compile_1000_rules_ms %.2f\n", compileNs / 1e6);
    std::printf("goal.compile_1000_rules %s\n", compileNs < 20e6 ? "pass" : "fail");

    // The list the packet path holds: what a game keeps after compiling (no "default", "define",
    // unknown or "off" rules). The two "redirect" rules are left out as well: they carry no
    // condition, so they would be the first applying rule of every connection.
    auto verdictRules = std::make_shared<ProxyRuleList>();
    for (const auto &rule : *compiled) {
        if (rule->kind >= ProxyRule::Proxify && rule->kind <= ProxyRule::ForceRegion
            && rule->kind != ProxyRule::Redirect)
            verdictRules->push_back(rule);
    }
    const RuleIndex index(verdictRules);
    const Game game({dc});
    const std::wstring file = L"game.exe";

    struct Case {
        const char *name;
        int port;
    };
    const Case cases[] = {{"first", rulePort(0)}, {"last", rulePort(ruleCount - 1)}, {"none", firstPort - 1000}};
    for (const auto &c : cases) {
        const ConnectionInfo connection(6, 50000, std::uint16_t(c.port), make_address("192.168.1.10"),
                                        make_address("10.1.2.3"));
        std::shared_ptr<ProxyRule> found;
        const double indexed = bestNanoseconds(20000, [&] { found = index.match(connection, file, game); });
        const bool indexFound = found != nullptr;
        const double walked = bestNanoseconds(2000, [&] { found = match_rule(*verdictRules, connection, file, game); });
        if (indexFound != (found != nullptr) || indexFound == (c.name == std::string("none"))) {
            std::fprintf(stderr, "verdict_1000_rules_%s: wrong rule\n", c.name);
            return 1;
        }
        std::printf("verdict_1000_rules_%s_ns %.0f\n", c.name, indexed);
        std::printf("verdict_1000_rules_%s_walk_ns %.0f\n", c.name, walked);
        std::printf("verdict_1000_rules_%s_walk_over_index %.1f\n", c.name, walked / std::max(indexed, 1.0));
        if (c.name != std::string("first"))
            std::printf("goal.verdict_1000_rules_%s %s\n", c.name, indexed < 2000 ? "pass" : "fail");
    }
    return 0;
}
