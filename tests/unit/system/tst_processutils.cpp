#include "platform/emulated/emulatednativeentrypoints.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "platform/lasterror.h"
#include "system/nativeapi.h"
#include "system/processhandle.h"
#include "system/processutils.h"
#include "system/winapierror.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QFileInfo>
#include <QTest>

#include <cstring>
#include <unistd.h>

using namespace platform;

namespace {

// Serialises a process list the way the system-information entry point lays it out.
std::vector<unsigned char> processList(const std::vector<std::pair<std::uint32_t, std::u16string>> &processes)
{
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        const auto &[pid, name] = processes[i];
        const std::size_t nameBytes = name.size() * 2;
        std::size_t size = sizeof(SystemProcessRecord) + nameBytes;
        size = (size + 7) & ~std::size_t(7);
        SystemProcessRecord record{i + 1 < processes.size() ? std::uint32_t(size) : 0u, pid, std::uint32_t(nameBytes)};
        const std::size_t at = out.size();
        out.resize(at + size, 0);
        std::memcpy(out.data() + at, &record, sizeof record);
        for (std::size_t c = 0; c < name.size(); ++c) {
            out[at + sizeof record + 2 * c] = static_cast<unsigned char>(name[c] & 0xFF);
            out[at + sizeof record + 2 * c + 1] = static_cast<unsigned char>(name[c] >> 8);
        }
    }
    return out;
}

struct FastSource {
    std::vector<unsigned char> list;
    std::uint32_t padTo = 0; // claim the list needs this many bytes
    std::int32_t failWith = StatusSuccess;
    std::vector<std::uint32_t> bufferSizes;

    NtQuerySystemInformationFn fn()
    {
        return [this](int infoClass, void *buffer, std::uint32_t length, std::uint32_t *needed) -> std::int32_t {
            bufferSizes.push_back(length);
            if (infoClass != SystemProcessInformation)
                return -1;
            if (failWith != StatusSuccess)
                return failWith;
            const std::uint32_t size = std::max<std::uint32_t>(padTo, std::uint32_t(list.size()));
            if (length < size) {
                *needed = size;
                return StatusInfoLengthMismatch;
            }
            std::memcpy(buffer, list.data(), list.size());
            return StatusSuccess;
        };
    }
};

} // namespace

class TestProcessUtils : public QObject {
    Q_OBJECT

    std::shared_ptr<EmulatedProcessTable> table;
    std::shared_ptr<EmulatedNativeEntryPoints> native;
    std::unique_ptr<ScopedBacking<ProcessTable>> tableScope;
    std::unique_ptr<ScopedBacking<NativeEntryPoints>> nativeScope;

private Q_SLOTS:
    void init()
    {
        table = std::make_shared<EmulatedProcessTable>();
        table->processes[0] = {L"", 0};
        table->processes[100] = {L"C:\\Games\\Game\\game.exe"};
        table->processes[200] = {L"C:\\Windows\\explorer.exe"};
        native = std::make_shared<EmulatedNativeEntryPoints>();
        tableScope = std::make_unique<ScopedBacking<ProcessTable>>(table);
        nativeScope = std::make_unique<ScopedBacking<NativeEntryPoints>>(native);
        NativeApi::resetForTests();
    }
    void cleanup()
    {
        nativeScope.reset();
        tableScope.reset();
        NativeApi::resetForTests();
    }

    void fastSourceFindsFirstMiddleAndLast()
    {
        FastSource fast;
        fast.list = processList({{0, u""}, {100, u"game.exe"}, {300, u"last.exe"}});
        native->ntQuerySystemInformation_ = fast.fn();
        table->snapshotFails = true; // proves the snapshot is not consulted
        QCOMPARE(ProcessUtils::image_name(0), std::wstring());
        QCOMPARE(ProcessUtils::image_name(100), std::wstring(L"game.exe"));
        QCOMPARE(ProcessUtils::image_name(300), std::wstring(L"last.exe"));
    }

    void fastSourceGrowsItsBufferInOneStep()
    {
        FastSource fast;
        fast.list = processList({{100, u"game.exe"}});
        fast.padTo = 3 * 1048576;
        native->ntQuerySystemInformation_ = [&fast](int c, void *b, std::uint32_t l, std::uint32_t *n) {
            return fast.fn()(c, b, l, n);
        };
        QCOMPARE(ProcessUtils::image_name(100), std::wstring(L"game.exe"));
        QCOMPARE(fast.bufferSizes, (std::vector<std::uint32_t>{1048576, 4 * 1048576}));
    }

    void processMissingFromFastListGoesToFullPath()
    {
        FastSource fast;
        fast.list = processList({{100, u"game.exe"}});
        native->ntQuerySystemInformation_ = fast.fn();
        table->snapshotFails = true;
        // 200 is not in the fast list: the snapshot is skipped and the full path answers.
        QCOMPARE(ProcessUtils::image_name(200), std::wstring(L"explorer.exe"));
    }

    void failedFastSourceIsLoggedAndSnapshotAnswers()
    {
        LogCapture log;
        FastSource fast;
        fast.failWith = static_cast<std::int32_t>(0xC0000022u);
        native->ntQuerySystemInformation_ = fast.fn();
        QCOMPARE(ProcessUtils::image_name(100), std::wstring(L"game.exe"));
        QVERIFY(log.contains("[Process] Cannot do fast identification, error -1073741790", LogError));
    }

    void withoutFastSourceSnapshotThenFullPath()
    {
        LogCapture log;
        QCOMPARE(ProcessUtils::image_name(200), std::wstring(L"explorer.exe"));
        QCOMPARE(ProcessUtils::image_name(999), std::wstring());
        table->snapshotFails = true;
        QCOMPARE(ProcessUtils::image_name(100), std::wstring());
        QVERIFY(log.contains("Call ::CreateToolhelp32Snapshot failed, GLE=5", LogError));
    }

    void longFullPathDoublesTheBuffer()
    {
        LogCapture log;
        const std::wstring longPath = L"C:\\" + std::wstring(5000, L'd') + L"\\deep.exe";
        table->processes[500] = {longPath};
        FastSource fast;
        fast.list = processList({{100, u"game.exe"}});
        native->ntQuerySystemInformation_ = fast.fn();
        QCOMPARE(ProcessUtils::image_name(500), std::wstring(L"deep.exe"));
        QVERIFY(log.contains(
            "[Process] Buffer for saving full name of process 500 will be extended up to 4096 bytes...", LogDebug));
        QVERIFY(log.contains("up to 8192 bytes", LogDebug));
    }

    void privileges_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("line");
        QTest::newRow("adjusted") << int(PrivilegeResult::Adjusted) << true << "";
        QTest::newRow("not held") << int(PrivilegeResult::NotAllAssigned) << false
                                  << "The SeShutdownPrivilege privilege is not available";
        QTest::newRow("token") << int(PrivilegeResult::OpenTokenFailed) << false
                               << "OpenProcessToken SeShutdownPrivilege failed: 5";
        QTest::newRow("lookup") << int(PrivilegeResult::LookupFailed) << false
                                << "LookupPrivilegeValue SeShutdownPrivilege failed: 5";
        QTest::newRow("adjust") << int(PrivilegeResult::AdjustFailed) << false
                                << "AdjustTokenPrivileges SeShutdownPrivilege failed: 5";
    }
    void privileges()
    {
        QFETCH(int, result);
        QFETCH(bool, ok);
        QFETCH(QString, line);
        LogCapture log;
        table->privilegeResult = static_cast<PrivilegeResult>(result);
        QCOMPARE(ProcessUtils::enable_privilege(L"SeShutdownPrivilege", true), ok);
        if (line.isEmpty())
            QVERIFY(log.lines().empty());
        else
            QVERIFY(log.contains(line.toStdString(), LogError));
    }

    void shellStartsWithVerbAndOptionalParameters()
    {
        QVERIFY(ProcessUtils::run_elevated(L"C:\\setup.exe", L"/SILENT", true));
        QVERIFY(ProcessUtils::run_elevated(L"C:\\tool.exe", L"", false));
        table->shellAccepts = false;
        QVERIFY(!ProcessUtils::run_elevated(L"C:\\missing.exe", L"", false));
        QCOMPARE(table->shellCalls.size(), std::size_t(3));
        QVERIFY(table->shellCalls[0].verb == L"runas");
        QVERIFY(table->shellCalls[0].parameters == std::optional<std::wstring>(L"/SILENT"));
        QVERIFY(table->shellCalls[1].verb == L"open");
        QVERIFY(!table->shellCalls[1].parameters.has_value());
    }

    void processHandleOpensOrThrows()
    {
        {
            ProcessHandle handle(100, ProcessQueryInformation);
            QCOMPARE(handle.priority_class(), std::uint32_t(PriorityClass::Normal));
            QVERIFY(handle.set_priority_class(std::uint32_t(PriorityClass::High)));
            QCOMPARE(handle.priority_class(), std::uint32_t(PriorityClass::High));
        }
        table->processes[100].accessDenied = true;
        try {
            ProcessHandle denied(100, 1024);
            QFAIL("opened");
        } catch (const WinApiError &e) {
            QCOMPARE(e.code, ErrorAccessDenied);
            QCOMPARE(QString(e.what()), QStringLiteral("Cannot open process 100 with access rights 1024 (error 5)"));
        }
    }

    void realProcessTableOnThisMachine()
    {
        tableScope.reset();
        nativeScope.reset();
        NativeApi::resetForTests();
        const auto self = ProcessUtils::current_process_id();
        QCOMPARE(self, std::uint32_t(::getpid()));
        const QString name = QString::fromStdWString(ProcessUtils::image_name(self));
        QCOMPARE(name, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        ProcessHandle handle(self, ProcessQueryInformation);
        QVERIFY(handle.priority_class() != 0);
        QVERIFY_THROWS_EXCEPTION(WinApiError, ProcessHandle(0x7FFFFFF0u, ProcessQueryInformation));
    }
};

QUORVAN_TEST_GUILESS(tst_processutils, TestProcessUtils)
#include "tst_processutils.moc"
