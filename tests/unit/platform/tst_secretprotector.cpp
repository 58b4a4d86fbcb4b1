/*
 * Seals secrets and opens them again, and checks that altered, cut short or foreign input, a
 * missing key and a malformed key file all end in a refusal. protect returns a sealed string,
 * which unprotect of the same or another protector then takes; what two Linux protectors share is
 * the key file on disk. Each test of the Linux protector first sets up a temporary home, where the
 * key files are kept. The last test switches the emulated protector into failure instead.
 */
#include "platform/emulated/emulatedsecretprotector.h"
#include "platform/lasterror.h"
#include "platform/linux/linuxsecretprotector.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using platform::LinuxSecretProtector;

class TestSecretProtector : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("an encrypted password, base64: QUJD==");
        // The explicit length of 8 keeps the NUL bytes: without it the array would end at the
        // first one and repeat the empty row.
        QTest::newRow("binary") << QByteArray("\x00\xff\x10\x00zero", 8);
        QTest::newRow("long") << QByteArray(100000, 'x');
    }

    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        TempDataDir home;
        LinuxSecretProtector protector;
        const auto sealed = protector.protect(plain.toStdString());
        QVERIFY(sealed);
        // Searching for an empty string finds it at 0, so the empty row passes only through the
        // second condition.
        QVERIFY(sealed->find(plain.toStdString()) == std::string::npos || plain.isEmpty());
        const auto opened = protector.unprotect(*sealed);
        QVERIFY(opened);
        QCOMPARE(QByteArray::fromStdString(*opened), plain);
        // The same text protects differently each time (fresh nonce).
        QVERIFY(*protector.protect(plain.toStdString()) != *sealed);
    }

    void keyFileIsPrivateAndShared()
    {
        TempDataDir home;
        LinuxSecretProtector first;
        QVERIFY(QString::fromStdString(first.keyFile()).startsWith(home.configHome()));
        QVERIFY(!QFile::exists(QString::fromStdString(first.keyFile())));
        const auto sealed = first.protect("secret");
        QVERIFY(sealed);

        struct stat info {};
        QCOMPARE(::stat(first.keyFile().c_str(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(info.st_size, 32);

        // Another protector of the same user (a later run) reads the same key.
        LinuxSecretProtector later;
        QCOMPARE(later.unprotect(*sealed).value_or("<failed>"), std::string("secret"));
    }

    void tamperingIsDetected_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("header") << 0;
        QTest::newRow("nonce") << 6;
        QTest::newRow("cipher text") << 18;
        QTest::newRow("tag") << -1;
    }

    void tamperingIsDetected()
    {
        QFETCH(int, offset);
        TempDataDir home;
        LinuxSecretProtector protector;
        std::string sealed = *protector.protect("a token worth stealing");
        // An offset of -1 picks the last byte, whose index depends on the length of the text.
        // Flipping one bit guarantees that the byte changes.
        sealed[offset < 0 ? sealed.size() - 1 : offset] ^= 0x01;
        // Reset so that an error left by an earlier call cannot pass for the one unprotect sets.
        platform::setLastError(platform::ErrorSuccess);
        QVERIFY(!protector.unprotect(sealed));
        QCOMPARE(platform::lastError(), platform::ErrorInvalidData);
    }

    void foreignOrDamagedInputFails()
    {
        TempDataDir home;
        LinuxSecretProtector mine;
        LinuxSecretProtector someoneElses((home.path() + "/other.key").toStdString());
        const std::string sealed = *mine.protect("mine");
        QVERIFY(!someoneElses.unprotect(sealed));
        // Twenty bytes end two bytes into the cipher text, which starts at 18, so not even the
        // four bytes of "mine" are complete.
        QVERIFY(!mine.unprotect(sealed.substr(0, 20)));
        QVERIFY(!mine.unprotect(""));
    }

    void unprotectWithoutKeyMakesNoKey()
    {
        TempDataDir home;
        LinuxSecretProtector source((home.path() + "/source.key").toStdString());
        const std::string sealed = *source.protect("x");
        LinuxSecretProtector fresh;
        // The text was sealed with the key in source.key, and nothing has made a key at the
        // default path. A new key could not open the text, so creating one here would only leave a
        // stray file.
        QVERIFY(!fresh.unprotect(sealed));
        QCOMPARE(platform::lastError(), platform::ErrorInvalidData);
        QVERIFY(!QFile::exists(QString::fromStdString(fresh.keyFile())));
    }

    void damagedKeyFileIsRefused()
    {
        TempDataDir home;
        const std::string keyFile = (home.path() + "/short.key").toStdString();
        QFile file(QString::fromStdString(keyFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("too short");
        file.close();
        LinuxSecretProtector protector(keyFile);
        // The file holds 9 bytes where a key has 32. Writing a fresh key over it would make
        // whatever the old key had sealed impossible to open.
        QVERIFY(!protector.protect("x"));
        QCOMPARE(platform::lastError(), platform::ErrorInvalidData);
        QCOMPARE(file.size(), 9); // left as it was, not silently replaced
    }

    void emulatedCanBeToldToFail()
    {
        platform::EmulatedSecretProtector protector;
        const auto sealed = protector.protect("token");
        QVERIFY(sealed && *sealed != "token");
        QCOMPARE(protector.unprotect(*sealed).value_or(""), std::string("token"));
        protector.setFailUnprotect(true);
        QVERIFY(!protector.unprotect(*sealed));
        QCOMPARE(platform::lastError(), platform::ErrorInvalidData);
        protector.setFailProtect(true);
        QVERIFY(!protector.protect("token"));
        // protect was called twice, so the total fits a count that includes the refused call.
        QCOMPARE(protector.protections(), 2);
    }
};

QUORVAN_TEST_GUILESS(tst_secretprotector, TestSecretProtector)
#include "tst_secretprotector.moc"
