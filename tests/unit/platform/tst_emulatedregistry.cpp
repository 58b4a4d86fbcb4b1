#include "platform/emulated/emulatedregistry.h"
#include "platform/lasterror.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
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
        // Two damages one after the other in the same second, as a run that crashes at once
        // again makes them: each copy is kept under its own name, and each line names the copy
        // that holds that damage. A pair that straddled a second is made again.
        const QList<QByteArray> damages{"{ not json", "[\"an array\"]"};
        static QStringList told;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg && text.contains(QLatin1String(" is damaged; it is kept as ")))
                told << text;
            else if (previous)
                previous(type, context, text);
        });
        const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
        static const QRegularExpression keptAs(QStringLiteral(" is damaged; it is kept as (.*registry\\.json\\.damaged-"
                                                              "(\\d{8}-\\d{6})\\S*) and replaced by a fresh one$"));
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTemporaryDir dir;
            const QString file = dir.filePath("registry.json");
            told.clear();
            for (const QByteArray &damage : damages) {
                {
                    QFile broken(file);
                    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    broken.write(damage);
                }
                EmulatedRegistry registry(file);
                QVERIFY(!registry.keyExists(RegistryHive::LocalMachine, L"SOFTWARE"));
                put(registry, RegistryHive::LocalMachine, 0, L"SOFTWARE", L"V", RegDword, {1, 0, 0, 0});
                QVERIFY(EmulatedRegistry(file).value(RegistryHive::LocalMachine, L"SOFTWARE", L"V"));
            }
            QCOMPARE(told.size(), damages.size());
            QStringList stamps;
            QStringList names;
            for (qsizetype i = 0; i < damages.size(); ++i) {
                const QRegularExpressionMatch match = keptAs.match(told[i]);
                QVERIFY2(match.hasMatch(), qPrintable(told[i]));
                stamps << match.captured(2);
                names << match.captured(1);
                QFile aside(match.captured(1));
                QVERIFY2(aside.open(QIODevice::ReadOnly),
                         qPrintable(told[i] + QStringLiteral(": ") + aside.errorString()));
                QCOMPARE(aside.readAll(), damages[i]);
            }
            QCOMPARE(QDir(dir.path()).entryList({"registry.json.damaged-*"}, QDir::Files).size(), damages.size());
            if (stamps[0] == stamps[1]) {
                // The names themselves: the first of a second as it is, the next with "-2".
                const QString stem = file + QStringLiteral(".damaged-") + stamps[0];
                QCOMPARE(names, (QStringList{stem, stem + QStringLiteral("-2")}));
                return;
            }
        }
        QFAIL("every pair of damages straddled a second");
    }
};

QUORVAN_TEST_GUILESS(tst_emulatedregistry, TestEmulatedRegistry)
#include "tst_emulatedregistry.moc"
