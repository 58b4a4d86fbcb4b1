#include "platform/emulated/emulatedregistry.h"
#include "platform/lasterror.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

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

    void everyDamagedFileIsKeptAside()
    {
        // Two damages one after the other (in the same second, as a run that crashes at once
        // again makes them): each copy is kept under its own name, and the log names it.
        QTemporaryDir dir;
        const QString file = dir.filePath("registry.json");
        const QList<QByteArray> damages{"{ not json", "[\"an array\"]"};
        for (const QByteArray &damage : damages) {
            {
                QFile broken(file);
                QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
                broken.write(damage);
            }
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("registry\\.json is damaged; it is kept as .*"
                                                                   "registry\\.json\\.damaged-\\d{8}-\\d{6}")));
            EmulatedRegistry registry(file);
            QVERIFY(!registry.keyExists(RegistryHive::LocalMachine, L"SOFTWARE"));
            put(registry, RegistryHive::LocalMachine, 0, L"SOFTWARE", L"V", RegDword, {1, 0, 0, 0});
            QVERIFY(EmulatedRegistry(file).value(RegistryHive::LocalMachine, L"SOFTWARE", L"V"));
        }
        const QStringList kept = QDir(dir.path()).entryList({"registry.json.damaged-*"}, QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), damages.size());
        QList<QByteArray> contents;
        for (const QString &name : kept) {
            QFile aside(dir.filePath(name));
            QVERIFY(aside.open(QIODevice::ReadOnly));
            contents << aside.readAll();
        }
        std::sort(contents.begin(), contents.end());
        QList<QByteArray> expected = damages;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(contents, expected);
    }
};

QUORVAN_TEST_GUILESS(tst_emulatedregistry, TestEmulatedRegistry)
#include "tst_emulatedregistry.moc"
