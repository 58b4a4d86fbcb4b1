#include "core/protectedliteral.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <thread>

namespace {
// Built at run time: the plain text must not stand in this program either, or the check below
// would find the test's own copy.
QByteArray plain()
{
    return QByteArray("X-Quorvan-Probe-") + "Header-" + QByteArray::number(7700 + 31);
}

const char *secretHeader()
{
    return QUORVAN_PROTECTED_LITERAL(0x5A17C3D2E9F0B184ULL, "X-Quorvan-Probe-Header-7731");
}
} // namespace

class TestProtectedLiteral : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decipherIsItsOwnInverse()
    {
        char text[] = "abcdefghijk";
        const auto key = 0x0102030405060708ULL;
        QCOMPARE(ProtectedLiteral::decipher(text, 11, key), std::size_t(11));
        QVERIFY(std::strcmp(text, "abcdefghijk") != 0);
        ProtectedLiteral::decipher(text, 11, key);
        QCOMPARE(QByteArray(text), QByteArray("abcdefghijk"));
        QCOMPARE(ProtectedLiteral::decipher(nullptr, 0, key), std::size_t(0));
    }

    void restoredOncePerThread()
    {
        const char *first = secretHeader();
        QCOMPARE(QByteArray(first), plain());
        QCOMPARE(secretHeader(), first); // same storage, not restored again

        const char *other = nullptr;
        QByteArray otherText;
        std::thread([&] {
            other = secretHeader();
            otherText = other;
        }).join();
        QVERIFY(other != first);
        QCOMPARE(otherText, plain());
    }

    void plainTextIsNotInTheProgram()
    {
        QFile self(QCoreApplication::applicationFilePath());
        QVERIFY(self.open(QIODevice::ReadOnly));
        const QByteArray image = self.readAll();
        QVERIFY(!image.contains(plain()));
    }
};

QUORVAN_TEST_GUILESS(tst_protectedliteral, TestProtectedLiteral)
#include "tst_protectedliteral.moc"
