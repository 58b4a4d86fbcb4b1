#include "app/packetredirectionchooser.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <optional>

// The method a proxy run uses: the stored choice, the remote default for "auto" and the
// drivers this machine can use, with the stored choice rewritten when its driver is missing.
class TestPacketRedirectionChooser : public QObject {
    Q_OBJECT

    struct Run {
        std::optional<int> answer;
        QString stored;
        QList<int> changes;
        int writes = 0;
    };

    static Run choose(const QString &stored, const QString &remote, bool winpkfUsable, bool nfsdkUsable)
    {
        Run run;
        run.stored = stored;
        const PacketRedirectionChooser chooser({
            [&run] { return run.stored; },
            [&run](const QString &text) {
                run.stored = text;
                ++run.writes;
            },
            [remote] { return remote; },
            [=](int method) { return method == 0   ? winpkfUsable
                                     : method == 1 ? nfsdkUsable
                                                   : false; },
        });
        run.answer = chooser.choose([&run](int method) { run.changes.append(method); });
        return run;
    }

private Q_SLOTS:
    void choosesTheUsableDriver_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("winpkf");
        QTest::addColumn<bool>("nfsdk");
        QTest::addColumn<int>("answer"); // -1: none
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QList<int>>("changes");

        const QList<int> none;
        // clang-format off
        QTest::newRow("auto, remote winpkf, winpkf usable") << "auto" << "winpkf" << true << true << 0 << "auto" << none;
        QTest::newRow("auto, no remote, nfsdk usable") << "auto" << "" << true << true << 1 << "auto" << none;
        QTest::newRow("auto, no remote, only winpkf usable: auto stays")
            << "auto" << "" << true << false << 0 << "auto" << none;
        QTest::newRow("auto, remote nfsdk, only winpkf") << "auto" << "nfsdk" << true << false << 0 << "auto" << none;
        QTest::newRow("auto, remote unknown counts as nfsdk") << "auto" << "ndis" << true << true << 1 << "auto" << none;
        QTest::newRow("nfsdk unusable, winpkf usable: rewritten")
            << "nfsdk" << "" << true << false << 0 << "winpkf" << QList<int>{0};
        QTest::newRow("winpkf unusable, nfsdk usable: rewritten")
            << "winpkf" << "" << false << true << 1 << "nfsdk" << QList<int>{1};
        QTest::newRow("explicit winpkf ignores the remote default")
            << "winpkf" << "nfsdk" << true << true << 0 << "winpkf" << none;
        QTest::newRow("NFSDK in capitals is unknown: nfsdk") << "NFSDK" << "" << true << true << 1 << "NFSDK" << none;
        QTest::newRow("WINPKF in capitals is unknown: nfsdk") << "WINPKF" << "" << true << true << 1 << "WINPKF" << none;
        QTest::newRow("AUTO in capitals is no auto: rewritten when nfsdk is missing")
            << "AUTO" << "winpkf" << true << false << 0 << "winpkf" << QList<int>{0};
        QTest::newRow("neither usable: none, nothing written") << "nfsdk" << "" << false << false << -1 << "nfsdk" << none;
        QTest::newRow("neither usable, auto") << "auto" << "winpkf" << false << false << -1 << "auto" << none;
        // clang-format on
    }

    void choosesTheUsableDriver()
    {
        QFETCH(QString, stored);
        QFETCH(QString, remote);
        QFETCH(bool, winpkf);
        QFETCH(bool, nfsdk);
        QFETCH(int, answer);
        QFETCH(QString, storedAfter);
        QFETCH(QList<int>, changes);

        const Run run = choose(stored, remote, winpkf, nfsdk);
        QCOMPARE(run.answer, answer < 0 ? std::nullopt : std::optional<int>(answer));
        QCOMPARE(run.stored, storedAfter);
        QCOMPARE(run.changes, changes);
        QCOMPARE(run.writes, changes.size());
    }

    // Once rewritten, the next choice finds the working driver and says nothing.
    void aRewrittenChoiceIsQuietTheNextTime()
    {
        Run first = choose("nfsdk", "", true, false);
        QCOMPARE(first.changes, QList<int>{0});
        const Run second = choose(first.stored, "", true, false);
        QCOMPARE(second.answer, std::optional<int>(0));
        QVERIFY(second.changes.isEmpty());
        QCOMPARE(second.writes, 0);
    }

    void shortensTheEngineVersion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("1.0.0.0") << "1.0.0.0" << "1.0.0";
        QTest::newRow("5.2.0.0 loses one .0 only") << "5.2.0.0" << "5.2.0";
        QTest::newRow("1.10") << "1.10" << "1.10";
        QTest::newRow("1.0 is too short") << "1.0" << "1.0";
        QTest::newRow("2.0.0 has four characters or more") << "2.0.0" << "2.0";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }

    void shortensTheEngineVersion()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(PacketRedirectionChooser::shortEngineVersion(file.toStdString())), shown);
    }
};

QUORVAN_TEST_GUILESS(tst_packetredirectionchooser, TestPacketRedirectionChooser)
#include "tst_packetredirectionchooser.moc"
