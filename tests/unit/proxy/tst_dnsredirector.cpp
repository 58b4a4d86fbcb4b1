// DNS answers for the names of games' redirection rules, rewritten while the game is enabled.
#include "apps/app.h"
#include "apps/apprules.h"
#include "core/initialdata.h"
#include "proxy/dnsredirector.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <arpa/inet.h>

#include <cstring>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Answer {
    std::uint16_t type;
    Bytes rdata;
};

Bytes response(std::uint16_t qtype, const std::vector<Answer> &answers, std::uint8_t flags3 = 0x80,
               std::uint16_t authorities = 0)
{
    Bytes message{0xab, 0xcd,
                  0x81, flags3,
                  0,    1,
                  0,    static_cast<std::uint8_t>(answers.size()),
                  0,    static_cast<std::uint8_t>(authorities),
                  0,    0};
    for (const char *label : {"eu", "games", "example"}) {
        message.push_back(static_cast<std::uint8_t>(std::strlen(label)));
        message.insert(message.end(), label, label + std::strlen(label));
    }
    message.insert(message.end(), {0, static_cast<std::uint8_t>(qtype >> 8), static_cast<std::uint8_t>(qtype), 0, 1});
    for (const Answer &answer : answers) {
        message.insert(message.end(),
                       {0xc0, 0x0c, static_cast<std::uint8_t>(answer.type >> 8), static_cast<std::uint8_t>(answer.type),
                        0, 1, 0, 0, 0x0e, 0x10, static_cast<std::uint8_t>(answer.rdata.size() >> 8),
                        static_cast<std::uint8_t>(answer.rdata.size())});
        message.insert(message.end(), answer.rdata.begin(), answer.rdata.end());
    }
    return message;
}

constexpr std::size_t QuestionLength = 12 + 3 + 6 + 8 + 1 + 4; // header, labels, zero, type and class

struct RedirectorFixture {
    RedirectorFixture()
    {
        InitialApp info;
        info.id = 7;
        info.displayName = QStringLiteral("Game");
        app = std::make_unique<App>(info, nullptr, nullptr);
        app->set_dynamic_fs_continent(0);
        app->enable();
        redirector.load_app_rules(app.get(), {{"*.games.example", inet_addr("127.0.0.77")}});
    }
    std::unique_ptr<App> app;
    DnsRedirector redirector;
};

} // namespace

class TestDnsRedirector : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoAddressesRewrittenInPlace()
    {
        RedirectorFixture f;
        Bytes message = response(1, {{1, {192, 0, 2, 1}}, {1, {192, 0, 2, 2}}});
        Bytes expected = message;
        std::memcpy(expected.data() + QuestionLength + 12, "\x7f\x00\x00\x4d", 4);
        std::memcpy(expected.data() + QuestionLength + 16 + 12, "\x7f\x00\x00\x4d", 4);
        PacketVerdict verdict;
        Bytes replacement;
        f.redirector.rewrite_response(verdict, message.data(), message.size(), replacement, nullptr);
        QCOMPARE(verdict, PacketVerdict(PacketAction::Modified));
        QCOMPARE(message, expected); // TTLs and everything else as they were
        QVERIFY(replacement.empty());
    }

    void replacements_data()
    {
        QTest::addColumn<int>("qtype");
        QTest::addColumn<QByteArray>("answer");   // the message handed in
        QTest::addColumn<QByteArray>("expected"); // the replacement; empty: not handled
        auto bytes = [](const Bytes &b) { return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size())); };
        const Bytes aaaa = response(28, {{28, Bytes(16, 0x20)}}, 0x80);
        Bytes nameError(aaaa.begin(), aaaa.begin() + QuestionLength);
        nameError[3] = 0x83;
        nameError[7] = 0;
        QTest::newRow("AAAA: no such name") << 28 << bytes(aaaa) << bytes(nameError);
        const Bytes empty = response(1, {}, 0x83, 1);
        Bytes made(empty.begin(), empty.begin() + QuestionLength);
        made[3] = 0x80;
        made[7] = 1;
        made[9] = 0;
        made.insert(made.end(),
                    {0xC0, 0x0C, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x03, 0x84, 0x00, 0x04, 127, 0, 0, 77});
        QTest::newRow("ANCOUNT 0 becomes one A") << 1 << bytes(empty) << bytes(made);
        const Bytes cnameOnly = response(1, {{5, {1, 'x', 0xc0, 0x0c}}});
        Bytes madeForCname(cnameOnly.begin(), cnameOnly.begin() + QuestionLength);
        madeForCname.insert(madeForCname.end(),
                            {0xC0, 0x0C, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x03, 0x84, 0x00, 0x04, 127, 0, 0, 77});
        QTest::newRow("CNAME only") << 1 << bytes(cnameOnly) << bytes(madeForCname);
        QTest::newRow("MX query without answers untouched") << 15 << bytes(response(15, {})) << QByteArray();
        QTest::newRow("MX answer untouched") << 15 << bytes(response(15, {{15, {0, 10, 0}}})) << QByteArray();
        Bytes past = response(1, {{1, {192, 0, 2, 1}}, {1, {192, 0, 2, 2}}});
        past[QuestionLength + 16 + 11] = 9; // the second record runs past the end
        QTest::newRow("record past the end") << 1 << bytes(past) << QByteArray();
    }
    void replacements()
    {
        QFETCH(int, qtype);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, expected);
        Q_UNUSED(qtype);
        RedirectorFixture f;
        Bytes message(answer.begin(), answer.end());
        const Bytes original = message;
        PacketVerdict verdict;
        Bytes replacement;
        f.redirector.rewrite_response(verdict, message.data(), message.size(), replacement, nullptr);
        QCOMPARE(message, original); // nothing written in place, not even partly
        if (expected.isEmpty()) {
            QVERIFY(!verdict);
            return;
        }
        QCOMPARE(verdict, PacketVerdict(PacketAction::Replace));
        QCOMPARE(replacement, Bytes(expected.begin(), expected.end()));
        // The name's other messages follow the same rule while the game is disabled: untouched.
        f.app->disable();
        PacketVerdict off;
        f.redirector.rewrite_response(off, message.data(), message.size(), replacement, nullptr);
        QVERIFY(!off);
    }

    void otherNamesAndCopies()
    {
        RedirectorFixture f;
        f.redirector.load_app_rules(nullptr, {{"games.example", 1}});
        Bytes message = response(1, {{1, {192, 0, 2, 1}}});
        message[13] = 'x'; // "ex.games.example" still matches the wildcard
        const Bytes original = message;
        // SDK threads rewrite at once, each into its own copy.
        std::vector<std::thread> threads;
        std::atomic<int> good{0};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 500; ++i) {
                    PacketVerdict verdict;
                    Bytes replacement;
                    Bytes copy;
                    f.redirector.rewrite_response(verdict, message.data(), message.size(), replacement, &copy);
                    if (verdict == PacketVerdict(PacketAction::Modified) && copy.size() == original.size()
                        && std::memcmp(copy.data() + copy.size() - 4, "\x7f\x00\x00\x4d", 4) == 0)
                        ++good;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(good.load(), 2000);
        QCOMPARE(message, original);
        f.redirector.clear();
        PacketVerdict verdict;
        Bytes replacement;
        f.redirector.rewrite_response(verdict, message.data(), message.size(), replacement, nullptr);
        QVERIFY(!verdict);
    }
};

QUORVAN_FAKE_APP_TEST(tst_dnsredirector, TestDnsRedirector)

#include "tst_dnsredirector.moc"
