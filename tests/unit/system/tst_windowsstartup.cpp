#include "platform/emulated/emulatedtaskscheduler.h"
#include "system/windowsstartup.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

const std::wstring sid = L"S-1-5-21-1-2-3-1001";
const std::wstring program = L"C:\\Quorvan\\quorvan_autostart.exe";

struct StartupFixture {
    std::shared_ptr<EmulatedTaskScheduler> scheduler = std::make_shared<EmulatedTaskScheduler>();
    ScopedBacking<TaskScheduler> scope{scheduler};
    StartupFixture() { scheduler->setUser(sid, L"gamer"); }
};

QString thrown(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::runtime_error &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

} // namespace

class TestWindowsStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void registersOneLogonTaskPerUser()
    {
        StartupFixture f;
        LogCapture log;
        WindowsStartup startup;
        QVERIFY(log.contains("WindowsStartup initialized", LogInfo));
        QVERIFY(!startup.is_task_registered(L"quorvan"));
        startup.create_task(L"quorvan", L"C:\\old.exe", L"", L"");
        startup.create_task(L"quorvan", program, L"--minimized", L"C:\\Quorvan");

        const auto tasks = f.scheduler->tasks();
        QCOMPARE(tasks.size(), std::size_t(1));
        const ScheduledTask &task = tasks[0];
        QCOMPARE(task.name, L"quorvan-" + sid);
        QCOMPARE(task.runLevel, TaskRunLevelHighest);
        QCOMPARE(task.triggerType, TaskTriggerLogon);
        QCOMPARE(task.triggerId, std::wstring(L"Logon"));
        QCOMPARE(task.triggerUserId, std::wstring(L"gamer"));
        QCOMPARE(task.actionType, TaskActionExec);
        QCOMPARE(task.path, program);
        QCOMPARE(task.arguments.value_or(L"?"), std::wstring(L"--minimized"));
        QCOMPARE(task.workingDirectory.value_or(L"?"), std::wstring(L"C:\\Quorvan"));
        QCOMPARE(task.flags, TaskCreateOrUpdate);
        QCOMPARE(task.userId, sid);
        QCOMPARE(task.logonType, TaskLogonInteractiveToken);
        QVERIFY(startup.is_task_registered(L"quorvan"));

        // Another user of the machine gets a task of their own.
        f.scheduler->setUser(L"S-1-5-21-1-2-3-1002", L"other");
        QVERIFY(!startup.is_task_registered(L"quorvan"));
        startup.create_task(L"quorvan", program, L"", L"");
        QCOMPARE(f.scheduler->tasks().size(), std::size_t(2));
        const auto second = f.scheduler->task(L"quorvan-S-1-5-21-1-2-3-1002");
        QVERIFY(second);
        QVERIFY(!second->arguments);
        QVERIFY(!second->workingDirectory);
        QCOMPARE(second->triggerUserId, std::wstring(L"other"));

        startup.remove_task(L"quorvan");
        startup.remove_task(L"quorvan"); // missing: silent
        QCOMPARE(f.scheduler->tasks().size(), std::size_t(1));
    }

    void failingSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::newRow("instance") << int(TaskStep::CreateInstance)
                                  << "Failed to create an instance of ITaskService, COM-error -2147024891";
        QTest::newRow("connect") << int(TaskStep::Connect)
                                 << "Failed to connect to ITaskService, COM-error -2147024891";
        QTest::newRow("folder") << int(TaskStep::GetFolder)
                                << "Failed to get root folder pointer, COM-error -2147024891";
        QTest::newRow("definition") << int(TaskStep::NewTask)
                                    << "Failed to create a task definition, COM-error -2147024891";
        QTest::newRow("run level") << int(TaskStep::PutRunLevel)
                                   << "Failed to set task run level to highest, COM-error -2147024891";
        QTest::newRow("trigger") << int(TaskStep::CreateTrigger)
                                 << "Failed to create the trigger, COM-error -2147024891";
        QTest::newRow("user id") << int(TaskStep::PutUserId)
                                 << "Failed to add user ID to logon trigger, COM-error -2147024891";
        QTest::newRow("path") << int(TaskStep::PutPath) << "Failed to set path of executable, COM-error -2147024891";
        QTest::newRow("arguments") << int(TaskStep::PutArguments)
                                   << "Failed to set program arguments, COM-error -2147024891";
        QTest::newRow("directory") << int(TaskStep::PutWorkingDirectory)
                                   << "Failed to set working directory, COM-error -2147024891";
    }
    void failingSteps()
    {
        QFETCH(int, step);
        QFETCH(QString, text);
        StartupFixture f;
        f.scheduler->failStep(static_cast<TaskStep>(step), static_cast<std::int32_t>(0x80070005u));
        const QString error = thrown([] {
            WindowsStartup startup;
            startup.create_task(L"quorvan", program, L"--minimized", L"C:\\Quorvan");
        });
        QCOMPARE(error, text);
        QVERIFY(f.scheduler->tasks().empty());
    }

    void refusedRegistrationAndUserFactsThrow()
    {
        StartupFixture f;
        WindowsStartup startup;
        f.scheduler->failRegistration(static_cast<std::int32_t>(0x80070005u));
        QCOMPARE(thrown([&] { startup.create_task(L"quorvan", program, L"", L""); }),
                 QStringLiteral("Cannot save the task: error 0x80070005"));
        QVERIFY(!startup.is_task_registered(L"quorvan"));
        f.scheduler->clearFailures();

        f.scheduler->setUser(sid, std::nullopt);
        QCOMPARE(thrown([&] { startup.create_task(L"quorvan", program, L"", L""); }),
                 QStringLiteral("Failed to get name of the current user"));
        // Each step of the SID lookup names itself; the codes are unsigned.
        const std::vector<std::pair<platform::SidStep, QString>> sidFailures{
            {platform::SidStep::OpenProcessToken, QStringLiteral("Cannot open process token: error 5")},
            {platform::SidStep::GetTokenInformation, QStringLiteral("Cannot get token information: error 5")},
            {platform::SidStep::ConvertSidToString, QStringLiteral("Cannot convert user SID to string: error 5")},
        };
        for (const auto &[step, text] : sidFailures) {
            f.scheduler->failSid(step, 5);
            QCOMPARE(thrown([&] { startup.is_task_registered(L"quorvan"); }), text);
        }
        f.scheduler->failSid(platform::SidStep::GetTokenInformation, 0xC0000022u);
        QCOMPARE(thrown([&] { startup.remove_task(L"quorvan"); }),
                 QStringLiteral("Cannot get token information: error 3221225506"));
    }

    void storeSurvivesARestartAndSetsAsideAnUnreadableFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tasks.json"));
        {
            EmulatedTaskScheduler scheduler(file);
            ScheduledTask task;
            task.name = L"quorvan-" + sid;
            task.path = program;
            task.arguments = L"--minimized";
            QCOMPARE(scheduler.registerTask(task), 0);
        }
        {
            EmulatedTaskScheduler scheduler(file);
            const auto task = scheduler.task(L"QUORVAN-" + sid);
            QVERIFY(task);
            QCOMPARE(task->arguments.value_or(L""), std::wstring(L"--minimized"));
            QVERIFY(!task->workingDirectory);
        }
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("{ not json");
        broken.close();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("tasks\\.json is damaged; it is kept as")));
        EmulatedTaskScheduler scheduler(file);
        QVERIFY(scheduler.tasks().empty());
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("tasks.json.damaged-*")}, QDir::Files).size(), 1);

        // The process's own user: a local-account SID and a name.
        EmulatedTaskScheduler own;
        std::wstring name;
        const platform::SidLookup ownSid = own.currentUserSid();
        QCOMPARE(ownSid.error, 0u);
        QVERIFY(ownSid.sid.rfind(L"S-1-5-21-", 0) == 0);
        QVERIFY(own.userName(name));
        QVERIFY(!name.empty());
    }
};

QUORVAN_TEST_GUILESS(tst_windowsstartup, TestWindowsStartup)
#include "tst_windowsstartup.moc"
