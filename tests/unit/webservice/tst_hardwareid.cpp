// The hardware identity and the machine facts behind it, on an emulated machine whose every
// answer the test sets, and once on this machine as it is.

#include "platform/emulated/emulatedcpu.h"
#include "platform/emulated/emulatedmemory.h"
#include "platform/emulated/emulatedstoragedevices.h"
#include "platform/emulated/emulatedsystemfolders.h"
#include "platform/emulated/emulatedwmi.h"
#include "platform/linux/systemdisks.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"
#include "webservice/hardwareid.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

using platform::StorageQueryResult;

namespace {

const std::wstring cimv2 = L"ROOT\\CIMV2";

// A processor whose initial APIC id (leaf 1, EBX bits 24-31) changes with every question, as
// it does when the thread moves between cores.
class WanderingCpu final : public platform::Cpu {
public:
    platform::CpuidRegisters cpuid(std::uint32_t leaf, std::uint32_t) override
    {
        platform::CpuidRegisters r{leaf * 0x11111111u + 1, leaf * 0x01020304u + 2, leaf + 3, ~leaf};
        if (leaf == 1)
            r.ebx = (r.ebx & 0x00FFFFFFu) | (static_cast<std::uint32_t>(core++ % 8) << 24);
        return r;
    }
    std::atomic<int> core{0};
};

QByteArray signatureOf(platform::Cpu &cpu)
{
    QByteArray bytes;
    for (std::uint32_t leaf = 0; leaf < 4; ++leaf) {
        auto r = cpu.cpuid(leaf, 0);
        if (leaf == 1)
            r.ebx &= 0x00FFFFFFu;
        for (std::uint32_t v : {r.eax, r.ebx, r.ecx, r.edx})
            for (int i = 0; i < 4; ++i)
                bytes.append(char(v >> (8 * i)));
    }
    return bytes;
}

} // namespace

class TestHardwareId : public QObject {
    Q_OBJECT

    std::shared_ptr<platform::EmulatedWmi> wmi;
    std::shared_ptr<WanderingCpu> cpu;
    std::shared_ptr<platform::EmulatedMemory> memory;
    std::shared_ptr<platform::EmulatedStorageDevices> volumes;
    std::shared_ptr<platform::EmulatedSystemFolders> folders;
    std::unique_ptr<platform::ScopedBacking<platform::Wmi>> wmiScope;
    std::unique_ptr<platform::ScopedBacking<platform::Cpu>> cpuScope;
    std::unique_ptr<platform::ScopedBacking<platform::Memory>> memoryScope;
    std::unique_ptr<platform::ScopedBacking<platform::StorageDevices>> volumeScope;
    std::unique_ptr<platform::ScopedBacking<platform::SystemFolders>> folderScope;

    // The identity computed here the long way, from what the emulated machine says.
    QString expectedIdentity(const std::string &serial)
    {
        const QByteArray signatureDigest = QCryptographicHash::hash(signatureOf(*cpu), QCryptographicHash::Md5).toHex();
        const QByteArray source = QByteArray::fromStdString(serial) + '#' + signatureDigest + '#'
                                  + QByteArray::number(quint64(memory->totalPhysical())) + '#'
                                  + QByteArray::number(std::thread::hardware_concurrency());
        return QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().toUpper());
    }

    QString identity() { return QString::fromStdString(compute_hardware_id()); }

private Q_SLOTS:
    void init()
    {
        wmi = platform::EmulatedWmi::withStandardClasses();
        wmi->addDriveOnDisk(L'C', 0);
        wmi->addPhysicalMedia(0, L"  WD-WX41A ");
        cpu = std::make_shared<WanderingCpu>();
        memory = std::make_shared<platform::EmulatedMemory>(17179869184ull);
        volumes = std::make_shared<platform::EmulatedStorageDevices>();
        volumes->setVolume(L'C', std::string("VOL-9"));
        folders = std::make_shared<platform::EmulatedSystemFolders>();
        wmiScope = std::make_unique<platform::ScopedBacking<platform::Wmi>>(wmi);
        cpuScope = std::make_unique<platform::ScopedBacking<platform::Cpu>>(cpu);
        memoryScope = std::make_unique<platform::ScopedBacking<platform::Memory>>(memory);
        volumeScope = std::make_unique<platform::ScopedBacking<platform::StorageDevices>>(volumes);
        folderScope = std::make_unique<platform::ScopedBacking<platform::SystemFolders>>(folders);
    }

    void cleanup()
    {
        folderScope.reset();
        volumeScope.reset();
        memoryScope.reset();
        cpuScope.reset();
        wmiScope.reset();
    }

    void theIdentityDigestsDiskProcessorMemoryAndProcessors()
    {
        LogCapture log;
        const QString id = identity();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{64}$")).match(id).hasMatch());
        // The serial keeps its spaces; nothing failed, so nothing was logged.
        QCOMPARE(id, expectedIdentity("  WD-WX41A "));
        QVERIFY(id != expectedIdentity("WD-WX41A"));
        QVERIFY(log.texts().isEmpty());
    }

    void theCoreThatAsksDoesNotMatter()
    {
        const QString first = identity();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(identity(), first);
        QVERIFY(cpu->core > 5);
    }

    void moreMemoryIsAnotherMachine()
    {
        const QString before = identity();
        memory->setTotal(memory->totalPhysical() + (1ull << 30));
        QVERIFY(identity() != before);
        QCOMPARE(identity(), expectedIdentity("  WD-WX41A "));
    }

    // Where the WMI chain breaks, and what the identity is then built from.
    void fallbacks_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QString>("serial");
        QTest::newRow("no root directory of C:")
            << "drive"
            << QStringList{"Failed getting disk serial via WMI (Logical Disk ID not found), using fallback method"}
            << "VOL-9";
        QTest::newRow("no partition of C:")
            << "partition"
            << QStringList{"Failed getting disk serial via WMI (Disk Partition ID not found), using fallback method"}
            << "VOL-9";
        QTest::newRow("WMI broken, no volume")
            << "everything"
            << QStringList{"Failed getting disk serial via WMI (IWbemLocator::ConnectServer() returned error 0x80041014), using fallback method",
                           "Failed getting disk serial via DeviceIoControl (Volume not found)"}
            << "";
        QTest::newRow("no system directory")
            << "folder"
            << QStringList{"Cannot get system directory path (error 5)",
                           "Failed getting disk serial via WMI (Logical Disk ID not found), using fallback method",
                           "Failed getting disk serial via DeviceIoControl (Volume not found)"}
            << "";
        QTest::newRow("empty serial is an answer") << "serial" << QStringList{} << "";
    }

    void fallbacks()
    {
        QFETCH(QString, breakage);
        QFETCH(QStringList, logged);
        QFETCH(QString, serial);
        if (breakage == "drive")
            wmi->setSystemDrive(L'D');
        if (breakage == "partition")
            wmi->clearInstances(cimv2, L"Win32_LogicalDiskToPartition");
        if (breakage == "everything") {
            wmi->setBroken();
            volumes = std::make_shared<platform::EmulatedStorageDevices>();
            platform::Provider<platform::StorageDevices>::set(volumes);
        }
        if (breakage == "folder")
            folders->failSystemDirectory(5);
        if (breakage == "serial") {
            wmi->clearInstances(cimv2, L"Win32_PhysicalMedia");
            wmi->addPhysicalMedia(0, std::nullopt);
        }
        LogCapture log;
        QCOMPARE(identity(), expectedIdentity(serial.toStdString()));
        QCOMPARE(log.texts(), logged);
        for (const auto &line : log.lines())
            if (QString::fromStdString(line.text).startsWith("Failed"))
                QCOMPARE(line.level, int(LogInfo));
    }

    void aPartitionWithoutDiskIndexIsDiskZero()
    {
        wmi->clearInstances(cimv2, L"Win32_LogicalDiskToPartition");
        wmi->clearInstances(cimv2, L"Win32_DiskPartition");
        wmi->addDriveOnDisk(L'C', 3);
        wmi->clearInstances(cimv2, L"Win32_DiskPartition");
        wmi->addPhysicalMedia(3, L"THREE");
        QCOMPARE(get_physical_disk_serial(L'C'), std::string("  WD-WX41A "));
        wmi->addInstance(cimv2, L"Win32_DiskPartition",
                         {{L"DeviceID", std::wstring(L"Disk #3, Partition #0")}, {L"DiskIndex", 3}});
        QCOMPARE(get_physical_disk_serial(L'C'), std::string("THREE"));
    }

    void theStorageDeviceQuery_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("hasSerial");
        QTest::addColumn<QString>("answer");
        QTest::newRow("serial") << int(StorageQueryResult::Ok) << true << "S1";
        QTest::newRow("no serial") << int(StorageQueryResult::Ok) << false << "Volume serial number not found";
        QTest::newRow("no size") << int(StorageQueryResult::SizeQueryFailed) << true
                                 << "Query storage property size failed";
        QTest::newRow("no value") << int(StorageQueryResult::ValueQueryFailed) << true
                                  << "Query storage property value failed";
    }

    void theStorageDeviceQuery()
    {
        QFETCH(int, result);
        QFETCH(bool, hasSerial);
        QFETCH(QString, answer);
        volumes->setVolume(L'C', hasSerial ? std::optional<std::string>(std::string("S1\0tail", 7)) : std::nullopt,
                           StorageQueryResult(result));
        try {
            QCOMPARE(QString::fromStdString(get_volume_serial(L'C')), answer);
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString(e.what()), answer);
        }
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, get_volume_serial(L'E'));
    }

    void digests()
    {
        QCOMPARE(compute_digest(DigestAlgorithm::MD5, std::string("abc")).toHex(),
                 QByteArray("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(compute_digest(DigestAlgorithm::MD5, QByteArray()).toHex(),
                 QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(compute_digest(DigestAlgorithm::SHA256, "abc", 3).toHex(),
                 QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QCOMPARE(compute_digest(DigestAlgorithm::SHA256, QByteArray(1000, 'a')),
                 QCryptographicHash::hash(QByteArray(1000, 'a'), QCryptographicHash::Sha256));
        LogCapture log;
        QVERIFY(compute_digest(static_cast<DigestAlgorithm>(2), std::string("abc")).isEmpty());
        QVERIFY(log.contains("Unsupported algorithm", LogError));
    }

    void theProcessorSignature()
    {
        const QByteArray signature = cpu_brand();
        QCOMPARE(signature.size(), 64);
        QCOMPARE(signature, signatureOf(*cpu));
        // Leaf 0's EAX first, little-endian; leaf 1's APIC byte cleared.
        QCOMPARE(quint8(signature[0]), quint8(1));
        QCOMPARE(quint8(signature[16 + 4 + 3]), quint8(0));
    }

    void theProcessorIdentifier()
    {
        wmi->addInstance(cimv2, L"Win32_Processor", {{L"ProcessorId", std::wstring(L"BFEBFBFF000906EA")}});
        QCOMPARE(processor_id(), std::string("BFEBFBFF000906EA"));
        LogCapture log;
        wmi->setBroken();
        QCOMPARE(processor_id(), std::string());
        QVERIFY(log.texts().isEmpty());
    }

    // Not emulated: this machine's own answers, asked twice.
    void thisMachineGivesTheSameIdentityTwice()
    {
        cleanup();
        LogCapture log;
        const std::string first = compute_hardware_id();
        // WMI is seeded from /sys: where the root file system lies on a disk, the chain from
        // the system drive to that disk's serial holds.
        if (platform::linux_disks::systemDisk())
            QVERIFY2(!log.contains("Failed getting disk serial via WMI"), qPrintable(log.texts().join('\n')));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{64}$")).match(QString::fromStdString(first)).hasMatch());
        QCOMPARE(compute_hardware_id(), first);
        QVERIFY(total_memory() > 0);
#if defined(__x86_64__)
        QCOMPARE(processor_id().size(), std::size_t(16));
#endif
    }
};

QUORVAN_TEST_GUILESS(tst_hardwareid, TestHardwareId)
#include "tst_hardwareid.moc"
