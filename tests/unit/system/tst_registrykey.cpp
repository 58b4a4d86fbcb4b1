#include "platform/emulated/emulatedregistry.h"
#include "platform/lasterror.h"
#include "system/registrykey.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

namespace {

const wchar_t *const keyPath = L"SOFTWARE\\Quorvan\\Test";

QByteArray utf16(const QString &text, bool terminated)
{
    QByteArray bytes(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    if (terminated)
        bytes.append(2, '\0');
    return bytes;
}

QByteArray littleEndian(quint64 value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

void store(EmulatedRegistry &registry, const std::wstring &name, std::uint32_t type, const QByteArray &bytes,
           std::uint32_t access = KeyAllAccess)
{
    RegistryHandle key = 0;
    QCOMPARE(registry.createKey(RegistryHive::LocalMachine, keyPath, access, key), 0u);
    QCOMPARE(registry.setValue(key, name, type, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                               static_cast<std::uint32_t>(bytes.size())),
             0u);
    registry.closeKey(key);
}

} // namespace

class TestRegistryKey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedReads_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariant>("expected");

        // clang-format off
        QTest::newRow("dword") << uint(RegDword) << littleEndian(0x12345678, 4) << "dword" << true << QVariant(0x12345678u);
        QTest::newRow("dword of a short string") << uint(RegSz) << utf16("A", true) << "dword" << true << QVariant(0x41u);
        QTest::newRow("dword of two bytes") << uint(RegBinary) << littleEndian(0x1234, 2) << "dword" << true << QVariant(0x1234u);
        QTest::newRow("dword of a long string") << uint(RegSz) << utf16("abc", true) << "dword" << false << QVariant();
        QTest::newRow("qword") << uint(RegQword) << littleEndian(0x1122334455667788ull, 8) << "qword" << true
                               << QVariant(quint64(0x1122334455667788ull));
        QTest::newRow("qword of a dword") << uint(RegDword) << littleEndian(7, 4) << "qword" << true << QVariant(quint64(7));
        QTest::newRow("string") << uint(RegSz) << utf16("héllo", true) << "string" << true << QVariant("héllo");
        QTest::newRow("string without terminator") << uint(RegSz) << utf16("abc", false) << "string" << true << QVariant("abc");
        QTest::newRow("string up to its first NUL") << uint(RegMultiSz) << utf16(QString("ab") + QChar(0) + "cd", true)
                                                    << "string" << true << QVariant("ab");
        QTest::newRow("string of an odd size") << uint(RegSz) << utf16("ab", false) + "x" << "string" << true << QVariant("ab");
        QTest::newRow("string of a dword") << uint(RegDword) << littleEndian(0x00420041, 4) << "string" << true << QVariant("AB");
        QTest::newRow("string beyond the first buffer") << uint(RegSz) << utf16(QString(3000, 'z') + "!", true) << "string"
                                                        << true << QVariant(QString(3000, 'z') + "!");
        QTest::newRow("empty string") << uint(RegSz) << QByteArray() << "string" << true << QVariant("");
        // clang-format on
    }

    void typedReads()
    {
        QFETCH(uint, type);
        QFETCH(QByteArray, stored);
        QFETCH(QString, read);
        QFETCH(bool, ok);
        QFETCH(QVariant, expected);
        auto registry = std::make_shared<EmulatedRegistry>();
        ScopedBacking<Registry> scope(registry);
        store(*registry, L"Value", type, stored);

        RegistryKey key;
        QVERIFY(key.open(RegistryRoot::LocalMachine, keyPath, false, RegistryView::View64));
        if (read == "dword") {
            std::uint32_t value = 0xFFFFFFFF;
            QCOMPARE(key.read_dword(L"Value", value), ok);
            if (ok)
                QCOMPARE(value, expected.toUInt());
        } else if (read == "qword") {
            std::uint64_t value = 0;
            QCOMPARE(key.read_qword(L"Value", value), ok);
            if (ok)
                QCOMPARE(quint64(value), expected.toULongLong());
        } else {
            std::wstring value = L"stale";
            QCOMPARE(key.read_string(L"Value", value), ok);
            QCOMPARE(QString::fromStdWString(value), expected.toString());
        }
    }

    void missingValuesAndKeys()
    {
        auto registry = std::make_shared<EmulatedRegistry>();
        ScopedBacking<Registry> scope(registry);
        RegistryKey missing;
        QVERIFY(!missing.open(RegistryRoot::LocalMachine, keyPath, false, RegistryView::View64));
        QVERIFY(!registry->keyExists(RegistryHive::LocalMachine, keyPath)); // opening creates nothing

        RegistryKey key;
        QVERIFY(key.create(RegistryPath{RegistryRoot::LocalMachine, keyPath}));
        std::uint32_t dword = 0;
        std::wstring text = L"stale";
        QVERIFY(!key.read_dword(L"None", dword));
        QVERIFY(!key.read_string(L"None", text));
        QCOMPARE(text, std::wstring());
        QVERIFY(!key.has_value(L"None"));
        QVERIFY(!key.delete_value(L"None"));

        // A closed key and a root that names none answer false for everything.
        RegistryKey unopened;
        QVERIFY(!unopened.read_dword(L"None", dword));
        QVERIFY(!unopened.write_dword(L"None", 1));
        QVERIFY(!unopened.write_string(L"None", L"x"));
        QVERIFY(!unopened.has_value(L"None"));
        QVERIFY(!unopened.create(static_cast<RegistryRoot>(7), keyPath));
        QVERIFY(!unopened.open(static_cast<RegistryRoot>(-1), keyPath, true, RegistryView::View64));
    }

    void writesStoreTypedBytes()
    {
        auto registry = std::make_shared<EmulatedRegistry>();
        ScopedBacking<Registry> scope(registry);
        RegistryKey key;
        QVERIFY(key.create(RegistryRoot::CurrentUser, keyPath));
        QVERIFY(key.write_dword(L"Dword", 0x01020304));
        QVERIFY(key.write_string(L"Text", L"héllo"));
        QVERIFY(key.write_string(L"Empty", L""));
        key.set_dword(L"SetDword", 9);
        key.set_qword(L"SetQword", 0x0102030405060708ull);

        auto bytes = [&](const wchar_t *name) {
            const auto value = registry->value(RegistryHive::CurrentUser, keyPath, name);
            return value ? std::make_pair(value->type, QByteArray(reinterpret_cast<const char *>(value->data.data()),
                                                                  static_cast<int>(value->data.size())))
                         : std::make_pair(RegNone, QByteArray("missing"));
        };
        QCOMPARE(bytes(L"Dword"), std::make_pair(RegDword, littleEndian(0x01020304, 4)));
        QCOMPARE(bytes(L"Text"), std::make_pair(RegSz, utf16("héllo", true)));
        QCOMPARE(bytes(L"Empty"), std::make_pair(RegSz, QByteArray(2, '\0')));
        QCOMPARE(bytes(L"SetDword"), std::make_pair(RegDword, littleEndian(9, 4)));
        QCOMPARE(bytes(L"SetQword"), std::make_pair(RegQword, littleEndian(0x0102030405060708ull, 8)));

        QVERIFY(key.has_value(L"text")); // names are case-insensitive
        QVERIFY(key.delete_value(L"Text"));
        QVERIFY(!key.has_value(L"Text"));
    }

    void throwingWrites()
    {
        auto registry = std::make_shared<EmulatedRegistry>();
        ScopedBacking<Registry> scope(registry);
        RegistryKey unopened;
        try {
            unopened.set_qword(L"Value", 1);
            QFAIL("no error");
        } catch (const std::logic_error &e) {
            QCOMPARE(std::string(e.what()), std::string("Registry key is not opened"));
        }

        store(*registry, L"Seed", RegDword, littleEndian(1, 4));
        RegistryKey readOnly;
        QVERIFY(readOnly.open(RegistryRoot::LocalMachine, keyPath, false, RegistryView::View64));
        QVERIFY(!readOnly.write_dword(L"Value", 1));
        try {
            readOnly.set_dword(L"Value", 1);
            QFAIL("no error");
        } catch (const std::runtime_error &e) {
            QCOMPARE(std::string(e.what()), std::string("Cannot set DWORD 'Value' (error 5)"));
        }
        try {
            readOnly.set_qword(L"Value", 1);
            QFAIL("no error");
        } catch (const std::runtime_error &e) {
            QCOMPARE(std::string(e.what()), std::string("Cannot set QWORD 'Value' (error 5)"));
        }
    }

    void viewsAreKeptApart()
    {
        auto registry = std::make_shared<EmulatedRegistry>();
        ScopedBacking<Registry> scope(registry);
        RegistryHandle handle = 0;
        QCOMPARE(registry->createKey(RegistryHive::LocalMachine, L"SOFTWARE\\ThirtyTwo", KeyAllAccess | KeyWow64_32Key,
                                     handle),
                 0u);
        registry->closeKey(handle);
        {
            RegistryKey key;
            QVERIFY(key.create(RegistryRoot::LocalMachine, L"SOFTWARE\\SixtyFour"));
        }

        struct Case {
            const wchar_t *path;
            RegistryView view;
            bool opens;
        };
        for (const Case &c : {Case{L"SOFTWARE\\ThirtyTwo", RegistryView::View32, true},
                              Case{L"SOFTWARE\\ThirtyTwo", RegistryView::View64, false},
                              Case{L"SOFTWARE\\ThirtyTwo", RegistryView::Own, false},
                              Case{L"SOFTWARE\\SixtyFour", RegistryView::View64, true},
                              Case{L"SOFTWARE\\SixtyFour", RegistryView::Own, true},
                              Case{L"SOFTWARE\\SixtyFour", RegistryView::View32, false}}) {
            RegistryKey key;
            QCOMPARE(key.open(RegistryRoot::LocalMachine, c.path, true, c.view), c.opens);
        }
        QCOMPARE(registry->openHandles(), 0);
    }
};

QUORVAN_TEST_GUILESS(tst_registrykey, TestRegistryKey)
#include "tst_registrykey.moc"
