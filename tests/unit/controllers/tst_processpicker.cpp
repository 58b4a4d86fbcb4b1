#include "controllers/processpicker.h"
#include "models/processpickermodel.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

QStringList paths(ProcessPickerModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row), ProcessPickerModel::ExePathRole).toString();
    return out;
}

} // namespace

class TestProcessPicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsPicksAndIgnores()
    {
        auto table = std::make_shared<EmulatedProcessTable>();
        ScopedBacking<ProcessTable> scope(table);
        auto &p = table->processes;
        p[table->currentPid] = {L"/opt/quorvan/quorvan"};
        p[10] = {L"/opt/x/game"};
        p[11] = {L"/opt/x/game"}; // same executable: one row
        p[12] = {L"/usr/bin/Editor"};
        p[13] = {L"/usr/bin/hidden"};
        p[14] = {L"/usr/bin/secret", 0x20, true}; // cannot be opened
        p[15] = {L"/usr/bin/nopath"};
        p[15].refusePath = true;

        LogCapture log;
        ProcessPicker picker(10ms, nullptr);
        auto *model = qobject_cast<ProcessPickerModel *>(picker.model());
        QVERIFY(model);
        picker.startMonitor({"/usr/bin/hidden", "/usr/bin/editor"});
        QCOMPARE(paths(*model), (QStringList{"/opt/x/game", "/usr/bin/Editor"}));
        QVERIFY(log.contains("[Processes] Ignoring process 14 because path is unknown", LogDebug));
        QVERIFY(log.contains("[Processes] OpenProcess failed (5)", LogDebug));
        QVERIFY(log.contains("[Processes] GetModuleFileNameEx failed (5)", LogDebug));
        QCOMPARE(table->openHandles(), std::size_t(0));

        // A second start changes nothing, not even the ignore list.
        picker.startMonitor({});
        p[19] = {L"/usr/bin/hidden"}; // still ignored
        p[20] = {L"/usr/bin/tool"};
        QTRY_COMPARE(model->rowCount(), 3);
        QVERIFY(!paths(*model).contains("/usr/bin/hidden"));
        p.erase(10);
        p.erase(11);
        // A look at the processes after they ended.
        const std::size_t beforeEnd = table->snapshotCount();
        QTRY_VERIFY(table->snapshotCount() > beforeEnd);
        QCOMPARE(model->rowCount(), 3); // rows stay when processes end
        QCOMPARE(model->rowCount(), paths(*model).size());

        QSignalSpy selected(&picker, &ProcessPicker::numSelectedProcessesChanged);
        QCOMPARE(picker.getSelectedProcesses(), QStringList());
        QVERIFY(model->setData(model->index(2), true, Qt::CheckStateRole));
        QVERIFY(model->setData(model->index(2), true, Qt::CheckStateRole)); // unchanged: no signal
        QVERIFY(model->setData(model->index(0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!model->setData(model->index(9), true, Qt::CheckStateRole));
        QVERIFY(!model->setData(model->index(1), true, Qt::DisplayRole));
        QCOMPARE(selected.size(), 2);
        QCOMPARE(picker.numSelected(), 2u);
        QCOMPARE(picker.getSelectedProcesses(), (QStringList{"/opt/x/game", "/usr/bin/tool"}));
        QCOMPARE(model->data(model->index(0), Qt::DecorationRole).toString(),
                 QStringLiteral("image://icon//opt/x/game"));

        // Cleared while running: what was examined does not come back.
        picker.clear();
        QCOMPARE(picker.numSelected(), 0u);
        const std::size_t beforeClear = table->snapshotCount();
        QTRY_VERIFY(table->snapshotCount() > beforeClear);
        QCOMPARE(model->rowCount(), 0);
        p[21] = {L"/usr/bin/new"};
        QTRY_COMPARE(model->rowCount(), 1);

        picker.stopMonitor();
        p[22] = {L"/usr/bin/later"};
        const std::size_t afterStop = table->snapshotCount();
        QVERIFY(staysTrue([&] { return table->snapshotCount() == afterStop; }));
        QCOMPARE(model->rowCount(), 1);
    }

    // On this machine's real processes.
    void realProcesses()
    {
        QTemporaryDir dir;
        const QString exe = dir.filePath("pickme");
        QVERIFY(QFile::copy("/bin/sleep", exe));
        ProcessPicker picker(20ms, nullptr);
        auto *model = qobject_cast<ProcessPickerModel *>(picker.model());
        picker.startMonitor();
        const QString self = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(::getpid()));
        QVERIFY(!paths(*model).contains(self));
        QVERIFY(!paths(*model).contains(exe));

        QProcess first, second;
        first.start(exe, {"30"});
        second.start(exe, {"30"});
        QVERIFY(first.waitForStarted());
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY(paths(*model).contains(exe));
        // Both were running before the look that found them; later looks add no second row.
        QVERIFY(staysTrue([&] { return paths(*model).count(exe) == 1; }));
        QCOMPARE(paths(*model).count(exe), 1);
        QCOMPARE(paths(*model).removeDuplicates(), 0);
        QVERIFY(!paths(*model).contains(self));
        first.kill();
        second.kill();
        first.waitForFinished();
        second.waitForFinished();
    }
};

QUORVAN_FAKE_APP_TEST(tst_processpicker, TestProcessPicker)
#include "tst_processpicker.moc"
