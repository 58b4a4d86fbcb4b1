// The engine's reader of the web service's replies, at the edges of its numbers: every figure
// either fits the record's field exactly or the entry is refused, never converted out of range.

#include "didezerura/geolocation.h"
#include "didezerura/replyparser.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <functional>
#include <string>

using namespace didezerura;
using namespace didezerura::detail;

namespace {

// Reads one entry whose field under test holds `literal`; gives the field's value as text,
// "absent" where the reader leaves an optional field unset, or "refused" when the entry was
// skipped with a warning.
using FieldReader = std::function<std::string(const std::string &literal)>;

// Wraps `entry` in a whole applications reply, parses it and hands the single record to `read`.
// The cache, the output and the warnings are local, so nothing carries over from one row to the
// next.
std::string applicationField(const std::string &entry,
                             const std::function<std::string(const ApplicationRecord &)> &read)
{
    LinkCache links;
    std::vector<std::shared_ptr<ApplicationRecord>> out;
    Warnings warnings;
    const Error error = ReplyParser::applications(R"({"apps": [)" + entry + "]}", links, out, warnings);
    // An error here means the whole reply failed, not one entry. No row expects a text that starts
    // with "error: ", so such a row fails and shows the parser's own message.
    if (error)
        return "error: " + error.text();
    // A refused entry is left out while the call still succeeds, so an empty output is what tells
    // a refusal.
    return out.size() == 1 ? read(*out.front()) : "refused";
}

// The same wrapping for a community servers reply: a failed reply gives the error text, a left-out
// entry gives "refused", and otherwise `read` turns the field into text.
std::string communityField(const std::string &entry,
                           const std::function<std::string(const CommunityServerRecord &)> &read)
{
    LinkCache links;
    std::vector<std::shared_ptr<CommunityServerRecord>> out;
    Warnings warnings;
    const Error error =
        ReplyParser::community_servers(R"({"community_servers": [)" + entry + "]}", links, out, warnings);
    if (error)
        return "error: " + error.text();
    return out.size() == 1 ? read(*out.front()) : "refused";
}

// Builds a route reply from the contents of two of its arrays; each caller fills the one it tests.
// Unlike the helpers above it doesn't decide on "refused" itself: `read` gets the whole result and
// has to check the list's size before it indexes.
std::string routePings(const std::string &clients, const std::string &finals,
                       const std::function<std::string(const ParsedRoutePings &)> &read)
{
    ParsedRoutePings out;
    Warnings warnings;
    const Error error = ReplyParser::route_pings(
        R"({"client_to_bridge": [)" + clients + R"(], "bridge_to_bridge": [], "bridge_to_final": [)" + finals + "]}",
        out, warnings);
    return error ? "error: " + error.text() : read(out);
}

// Maps a field's label to the reader that puts a literal into that field. The labels are repeated
// as text in numbersFitTheirFieldOrAreRefused_data(), so a label changed here has to change there
// too. The table is built on the first call and shared by all rows.
const std::map<QString, FieldReader> &readers()
{
    static const std::map<QString, FieldReader> table = {
        {"app created_at (int64)",
         [](const std::string &v) {
             // The literal goes into the JSON as it stands, without quotes around it. That lets a
             // row pass null, or a string by bringing its own quotes, as well as a number.
             return applicationField(R"({"id": 1, "created_at": )" + v + "}",
                                     [](const ApplicationRecord &a) { return std::to_string(a.created_at); });
         }},
        {"app id (uint32)",
         [](const std::string &v) {
             return applicationField(R"({"id": )" + v + "}",
                                     [](const ApplicationRecord &a) { return std::to_string(a.id); });
         }},
        {"region usage (optional int32)",
         [](const std::string &v) {
             return applicationField(
                 R"({"id": 1, "regions": [{"id": 2, "usage": )" + v + "}]}", [](const ApplicationRecord &a) {
                     // "absent" stands both for a region without a usage and for a region list
                     // that doesn't hold exactly one region. "refused" can only come from
                     // applicationField(), when the application itself was left out.
                     return a.regions.size() == 1 && a.regions[0].usage ? std::to_string(*a.regions[0].usage)
                                                                        : std::string("absent");
                 });
         }},
        {"community owner_id (uint64)",
         [](const std::string &v) {
             return communityField(R"({"id": 1, "app_id": 1, "owner_id": )" + v + "}",
                                   [](const CommunityServerRecord &c) { return std::to_string(c.owner_id); });
         }},
        {"community created_at (optional int64)",
         [](const std::string &v) {
             return communityField(R"({"id": 1, "app_id": 1, "created_at": )" + v + "}",
                                   [](const CommunityServerRecord &c) {
                                       return c.created_at ? std::to_string(*c.created_at) : std::string("absent");
                                   });
         }},
        {"community status (optional int32)",
         [](const std::string &v) {
             return communityField(R"({"id": 1, "app_id": 1, "status": )" + v + "}",
                                   [](const CommunityServerRecord &c) {
                                       return c.status ? std::to_string(*c.status) : std::string("absent");
                                   });
         }},
        {"bridge-to-final ping (int32, not negative)",
         [](const std::string &v) {
             return routePings({}, R"({"bridge": 1, "final_server": 2, "ping": )" + v + "}",
                               [](const ParsedRoutePings &p) {
                                   // The hop has no optional state: either the entry is in the
                                   // list with its ping or the list is empty.
                                   return p.bridge_to_final.size() == 1 ? std::to_string(p.bridge_to_final[0].ping)
                                                                        : std::string("refused");
                               });
         }},
        {"client-to-bridge ping (int32, below 0 unmeasured)",
         [](const std::string &v) {
             return routePings(R"({"bridge": 1, "ipv4": )" + v + "}", {}, [](const ParsedRoutePings &p) {
                 // Two outcomes are kept apart here: an entry that was dropped, and an entry that
                 // stayed but has no IPv4 ping. The rows for 2^63 and for -1 depend on that
                 // difference.
                 if (p.client_to_bridge.size() != 1)
                     return std::string("refused");
                 return p.client_to_bridge[0].ipv4 ? std::to_string(*p.client_to_bridge[0].ipv4)
                                                   : std::string("absent");
             });
         }},
        {"web service port (uint16)",
         [](const std::string &v) {
             std::vector<PingedWebService> out;
             Warnings warnings;
             const Error error = ReplyParser::webservices(
                 R"({"webservices": [{"host": "127.0.0.1", "port": )" + v + "}]}", out, warnings);
             if (error)
                 return "error: " + error.text();
             return out.size() == 1 ? std::to_string(out[0].port) : std::string("refused");
         }},
    };
    return table;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and the suffix _data;
// geolocationTable() has no such partner and runs once.
class TestReplyParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The geolocation table keeps whole ranges only, each text in Latin-1.
    void geolocationTable()
    {
        using didezerura::detail::parse_geolocation_table;
        didezerura::detail::GeoTable table;
        std::vector<std::string> warnings;
        std::string error;
        // Six entries, two of them good. The second runs backwards (.9 to .1), the third mixes
        // IPv4 with IPv6, the fourth has no city and the fifth is not an object. The last is kept:
        // empty texts are allowed, missing ones are not.
        QVERIFY(parse_geolocation_table(R"([
            {"first": "127.0.0.0", "last": "127.0.0.255", "country": "Germany", "city": "K\u00f6ln \u4e2d"},
            {"first": "127.0.0.9", "last": "127.0.0.1", "country": "a", "city": "b"},
            {"first": "127.0.0.1", "last": "::1", "country": "a", "city": "b"},
            {"first": "::1", "last": "::1", "country": "a"},
            "127.0.0.1",
            {"first": "::1", "last": "::2", "country": "", "city": ""}
        ])",
                                        table, warnings, error));
        QCOMPARE(table.size(), std::size_t(2));
        // One warning for each entry left out: 6 - 2 = 4.
        QCOMPARE(warnings.size(), std::size_t(4));
        QCOMPARE(table[0].family, 4);
        QCOMPARE(table[0].city, std::string("K\xf6ln ?"));
        QCOMPARE(int(table[0].last[3]), 255);
        QCOMPARE(table[1].family, 6);
        QCOMPARE(int(table[1].last[15]), 2);

        // An object instead of an array, a cut-off array and no text at all each fail the whole
        // table. The first pass starts with the two ranges from above still in `table`, so it
        // shows that a failed parse empties it.
        for (const char *refused : {"{}", "[", ""}) {
            // Cleared so that each input has to set a message of its own.
            error.clear();
            QVERIFY(!parse_geolocation_table(refused, table, warnings, error));
            QVERIFY(!error.empty());
            QVERIFY(table.empty());
        }
    }

    void numbersFitTheirFieldOrAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("expected");
        // The field serves twice, in the row's name for the test log and as the key into
        // readers().
        const auto row = [](const char *field, const char *literal, const char *expected) {
            QTest::addRow("%s = %s", field, literal) << QString(field) << QString(literal) << QString(expected);
        };
        const char *int64 = "app created_at (int64)";
        row(int64, "1700000000", "1700000000");
        row(int64, "9223372036854775807", "9223372036854775807"); // 2^63 - 1, exactly
        row(int64, "9223372036854775808", "refused");             // 2^63
        row(int64, "18446744073709551616", "refused");            // 2^64
        // 1e19 is above 2^63, which is about 9.22e18.
        row(int64, "1e19", "refused");
        row(int64, "-1", "-1");
        row(int64, "-9223372036854775807", "-9223372036854775807");
        // Qt reads -2^63 - 1 rounded to -2^63, so -2^63 itself cannot be told from it.
        row(int64, "-9223372036854775808", "refused");
        row(int64, "-9223372036854775809", "refused");
        row(int64, "-1e300", "refused");
        row(int64, "1.5", "refused");
        // The value counts, not the spelling: 1e3 is a whole number and is accepted, while 1.5
        // above is not.
        row(int64, "1e3", "1000");
        // The quotes are part of the literal, so the reader meets a JSON string; digits inside a
        // string are not taken as a number.
        row(int64, "\"12\"", "refused");

        const char *optionalInt64 = "community created_at (optional int64)";
        // Being optional does not excuse a bad figure here: out of range drops the whole server,
        // and null just leaves the field unset. The optional int32 fields below behave
        // differently, with a bad figure read as absent.
        row(optionalInt64, "9223372036854775808", "refused");
        row(optionalInt64, "18446744073709551616", "refused");
        row(optionalInt64, "null", "absent");

        const char *uint64 = "community owner_id (uint64)";
        row(uint64, "9223372036854775807", "9223372036854775807");
        // Above 2^63 - 1 Qt reads a literal as a double, which may have rounded it: refused.
        row(uint64, "9223372036854775808", "refused");
        row(uint64, "18446744073709551616", "refused"); // 2^64
        row(uint64, "-1", "refused");

        const char *uint32 = "app id (uint32)";
        row(uint32, "4294967295", "4294967295");
        // 2^32, one past the largest value the field can hold.
        row(uint32, "4294967296", "refused");
        row(uint32, "9223372036854775808", "refused");
        row(uint32, "18446744073709551616", "refused");
        row(uint32, "-1", "refused");

        const char *optionalInt32 = "region usage (optional int32)";
        row(optionalInt32, "2147483647", "2147483647");
        // 2^31 is one too many for the field. The application still comes through, or the row
        // would read "refused".
        row(optionalInt32, "2147483648", "absent");
        row(optionalInt32, "-2147483648", "-2147483648");
        row(optionalInt32, "-2147483649", "absent");

        // A status the client cannot read leaves the server without one (not online).
        const char *status = "community status (optional int32)";
        row(status, "1", "1");
        row(status, "0", "0");
        row(status, "null", "absent");
        row(status, "\"1\"", "absent");
        row(status, "1.5", "absent");
        row(status, "2147483648", "absent");

        const char *hop = "bridge-to-final ping (int32, not negative)";
        row(hop, "2147483647", "2147483647"); // INT32_MAX
        row(hop, "2147483648", "refused");
        row(hop, "9223372036854775808", "refused");
        row(hop, "18446744073709551616", "refused");
        // -1 would fit an int32, but a hop's ping may not be negative; the next row shows that 0
        // is the lowest accepted.
        row(hop, "-1", "refused");
        row(hop, "0", "0");

        const char *client = "client-to-bridge ping (int32, below 0 unmeasured)";
        row(client, "2147483647", "2147483647");
        // A negative ping is a valid way to say unmeasured, so the entry stays without a figure. A
        // number beyond the field's range, as in the next rows, drops the entry.
        row(client, "-1", "absent");
        row(client, "9223372036854775808", "refused");
        row(client, "18446744073709551616", "refused");

        const char *port = "web service port (uint16)";
        row(port, "65535", "65535");
        row(port, "65536", "refused");
        row(port, "-1", "refused");
        row(port, "18446744073709551616", "refused");
    }
    void numbersFitTheirFieldOrAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, literal);
        QFETCH(QString, expected);
        const auto reader = readers().find(field);
        // A label without a reader ends the test here, before the end iterator could be
        // dereferenced.
        QVERIFY2(reader != readers().end(), qPrintable("no reader for " + field));
        QCOMPARE(QString::fromStdString(reader->second(literal.toStdString())), expected);
    }

    void signInNumbersOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("threadsMax");
        QTest::addColumn<QString>("expected"); // user id/threads max, or the error
        // clang-format off
        QTest::newRow("in range") << "7" << "2147483647" << "7/2147483647";
        // An unreadable thread limit costs only itself: the sign-in succeeds and the user id is
        // still 7.
        QTest::newRow("threads beyond 32 bits are no figure") << "7" << "9223372036854775808" << "7/absent";
        // An id that is out of range gives the same error as a missing one, since the sign-in
        // cannot go on without it. 2^31 is refused and -1 accepted, so the id is read as a signed
        // 32-bit number.
        QTest::newRow("user id 2^31") << "2147483648" << "1" << "Malformed sign-in reply: no \"user_id\"";
        QTest::newRow("user id 2^64") << "18446744073709551616" << "1" << "Malformed sign-in reply: no \"user_id\"";
        QTest::newRow("user id -1") << "-1" << "1" << "-1/1";
        // clang-format on
    }
    void signInNumbersOutOfRangeAreRefused()
    {
        QFETCH(QString, userId);
        QFETCH(QString, threadsMax);
        QFETCH(QString, expected);
        ParsedSignIn out;
        // Both literals are inserted unquoted. The account with its token is the same in every
        // row, so only the two numbers can change the outcome.
        const Error error = ReplyParser::sign_in(R"({"user_id": )" + userId.toStdString()
                                                     + R"(, "account": {"token": "t"}, "ping_rule": {"threadsMax": )"
                                                     + threadsMax.toStdString() + "}}",
                                                 out);
        // A failed sign-in leaves no figures to check, so its message is compared instead. A row
        // that expects figures fails here too, because the message cannot match them.
        if (error) {
            QCOMPARE(QString::fromStdString(error.text()), expected);
            return;
        }
        // Checked before the rule is dereferenced. It also demands that the rule itself survives
        // when its threadsMax is unreadable.
        QVERIFY(out.ping_rule.has_value());
        const std::string threads =
            out.ping_rule->threads_max ? std::to_string(*out.ping_rule->threads_max) : std::string("absent");
        QCOMPARE(QString::fromStdString(std::to_string(out.user_id) + "/" + threads), expected);
    }
};

QUORVAN_TEST_GUILESS(tst_replyparser, TestReplyParser)
#include "tst_replyparser.moc"
