#include "platform/emulated/emulatedregistry.h"
#include "platform/lasterror.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

void put(Registry &registry, RegistryHive hive, std::uint32_t view, const std::wstring &path, const std::wstring &name,
         std::uint32_t type, std::vector<std::uint8_t> data)
{
    RegistryHandle key = 0;
    QCOMPARE(registry.createKey(hive, path, KeyAllAccess | view, key), 0u);
    QCOMPARE(registry.setValue(key, name, type, data.data(), static_cast<std::uint32_t>(data.size())), 0u);
    QCOMPARE(registry.closeKey(key), 0u);
}

} // namespace

class TestEmulatedRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void queryAnswersSizesAsTheSystemDoes()
    {
        EmulatedRegistry registry;
        put(registry, RegistryHive::LocalMachine, 0, L"A\\B", L"Value", RegBinary, {1, 2, 3, 4, 5});
        RegistryHandle key = 0;
        QCOMPARE(registry.openKey(RegistryHive::LocalMachine, L"a\\b", KeyRead, key), 0u);
        std::uint32_t type = 0, size = 0;
        QCOMPARE(registry.queryValue(key, L"value", &type, nullptr, &size), 0u);
        QCOMPARE(type, RegBinary);
        QCOMPARE(size, 5u);
        std::uint8_t small[2] = {};
        size = sizeof small;
        QCOMPARE(registry.queryValue(key, L"Value", nullptr, small, &size), RegErrorMoreData);
        QCOMPARE(size, 5u);
        QCOMPARE(registry.setValue(key, L"Value", RegDword, small, 2), ErrorAccessDenied); // opened for reading
        QCOMPARE(registry.closeKey(key), 0u);
        QCOMPARE(registry.queryValue(key, L"Value", nullptr, nullptr, &size), RegErrorInvalidHandle);
    }

    void persistsAcrossInstances()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("registry.json");
        {
            EmulatedRegistry registry(file);
            put(registry, RegistryHive::LocalMachine, KeyWow64_64Key, L"SOFTWARE\\Maker", L"Wide", RegSz,
                {'x', 0, 0, 0});
            put(registry, RegistryHive::LocalMachine, KeyWow64_32Key, L"SOFTWARE\\Maker", L"Narrow", RegDword,
                {1, 0, 0, 0});
            put(registry, RegistryHive::CurrentUser, 0, L"Software\\Quorvan", L"", RegBinary, {0, 255, 0});
        }
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());

        EmulatedRegistry again(file);
        QCOMPARE(again.value(RegistryHive::LocalMachine, L"SOFTWARE\\MAKER", L"wide")->data,
                 std::vector<std::uint8_t>({'x', 0, 0, 0}));
        QVERIFY(!again.value(RegistryHive::LocalMachine, L"SOFTWARE\\Maker", L"Narrow"));
        QCOMPARE(again.value(RegistryHive::LocalMachine, L"SOFTWARE\\Maker", L"Narrow", RegistryViewBits::View32)->type,
                 RegDword);
        QCOMPARE(again.value(RegistryHive::CurrentUser, L"Software\\Quorvan", L"")->data,
                 std::vector<std::uint8_t>({0, 255, 0}));
        QCOMPARE(again.value(RegistryHive::LocalMachine, L"SOFTWARE\\Maker", L"Wide")->name, std::wstring(L"Wide"));
    }

    void unreadableFileIsKeptAside()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("registry.json");
        {
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("{ not json");
        }
        EmulatedRegistry registry(file);
        QVERIFY(!registry.keyExists(RegistryHive::LocalMachine, L"SOFTWARE"));
        QFile aside(file + ".corrupt");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), QByteArray("{ not json"));
        put(registry, RegistryHive::LocalMachine, 0, L"SOFTWARE", L"V", RegDword, {1, 0, 0, 0});
        QVERIFY(EmulatedRegistry(file).value(RegistryHive::LocalMachine, L"SOFTWARE", L"V"));
    }
};

QUORVAN_TEST_GUILESS(tst_emulatedregistry, TestEmulatedRegistry)
#include "tst_emulatedregistry.moc"
