// The rule-file check of the command line.
#include "apps/rulecheck.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

class TestRuleCheck : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    std::string write(const QString &name, const QByteArray &content)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the rule file");
        return file.fileName().toStdString();
    }

private Q_SLOTS:
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("result");
        QTest::newRow("one rule") << QByteArray("proxify { file: game.exe; }") << "Success";
        QTest::newRow("empty file") << QByteArray() << "Success";
        QTest::newRow("windows line ends") << QByteArray("pass {\r\n  file: a.exe;\r\n}\r\n") << "Success";
        QTest::newRow("unknown statement")
            << QByteArray("foo { }") << "Error:\r\nRule was not parsed or parsed incompletely: Unknown rule: foo\r\n";
        QTest::newRow("unknown keys") << QByteArray("pass { colour: red; size: 2; }\nbar { }")
                                      << "Error:\r\nRule was not parsed or parsed incompletely: Unknown key: colour\r\n"
                                         "Rule was not parsed or parsed incompletely: Unknown key: size\r\n"
                                         "Rule was not parsed or parsed incompletely: Unknown rule: bar\r\n";
        QTest::newRow("two defaults with semi-automatic FS")
            << QByteArray("default { semi_auto_fs: true; }\ndefault { semi_auto_fs: false; }")
            << "Error:\r\nAllow only one default rule\r\nMultiple definitions of value: semi automatic FS\r\n";
        QTest::newRow("three defaults") << QByteArray(
            "default { tcp_bridges: 1; }\ndefault { semi_auto_fs: true; }\ndefault { udp_bridges: 1; }")
                                        << "Error:\r\nAllow only one default rule\r\nAllow only one default rule\r\n";
        QTest::newRow("default without route keys")
            << QByteArray("default { tcp_bridges: 1; }\ndefault { file: a.exe; }") << "Success";
        QTest::newRow("all datacenters") << QByteArray("pass { remote_dc: all; }") << "Success";
        QTest::newRow("refused token") << QByteArray("pass { }\npass;")
                                       << "Error:\r\nCannot parse token: ; (line 2, column 5)\r\n";
        QTest::newRow("failure while compiling")
            << QByteArray("  logconnection { }")
            << "Error:\r\nRule logconnection must have duration (line 1, column 3)\r\n";
        QTest::newRow("cut statement") << QByteArray("drop {\n")
                                       << "Error:\r\nUnterminated statement: drop (line 1, column 1)\r\n";
        QTest::newRow("bad UTF-8 is a character of its own")
            << QByteArray("pass { }\n\xff") << "Error:\r\nCannot parse token: \xef\xbf\xbd (line 2, column 1)\r\n";
        QTest::newRow("bad UTF-8 inside a value") << QByteArray("proxify { file: g\xc3\x28.exe; }") << "Success";
    }
    void outcome()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, result);
        QCOMPARE(QString::fromStdString(check_rules_file(write("rules.txt", content))), result);
    }

    void datacenterIdsAreLoggedAsNotFound()
    {
        LogCapture log;
        QCOMPARE(check_rules_file(write("dc.txt", "pass { remote_dc: 5; }")), std::string("Success"));
        QVERIFY(log.contains("Datacenter #5 not found", LogError));
    }

    void unreadableFiles()
    {
        const std::string refused = "Exception opening/reading file";
        QCOMPARE(check_rules_file(dir_.filePath("missing.txt").toStdString()), refused);
        QCOMPARE(check_rules_file(dir_.path().toStdString()), refused);
        QCOMPARE(check_rules_file("/dev/zero"), refused);
        QCOMPARE(check_rules_file(""), refused);

        const std::string large = write("large.txt", "pass { }");
        QVERIFY(::truncate(large.c_str(), (16 << 20) + 1) == 0);
        QCOMPARE(check_rules_file(large), refused);

        // Exactly 16 MiB is still read: blanks after one rule.
        const std::string limit = write("limit.txt", QByteArray("pass { }") + QByteArray((16 << 20) - 8, ' '));
        QCOMPARE(check_rules_file(limit), std::string("Success"));

        if (::geteuid() != 0) {
            const std::string locked = write("locked.txt", "pass { }");
            QVERIFY(::chmod(locked.c_str(), 0) == 0);
            QCOMPARE(check_rules_file(locked), refused);
        }
    }
};

QUORVAN_TEST_GUILESS(tst_rulecheck, TestRuleCheck)
#include "tst_rulecheck.moc"
