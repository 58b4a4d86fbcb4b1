// The process picker's list over the real process table: copies of one running executable give
// one row, named "%1 (%2)" by product (none here) and image name; ticks are counted once.
#include "models/processpickermodel.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestProcessPickerModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copiesOfOneExecutableGiveOneRow()
    {
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        if (sleep.isEmpty())
            QSKIP("no sleep executable");
        QProcess first, second;
        for (QProcess *p : {&first, &second}) {
            p->start(sleep, {QStringLiteral("30")});
            QVERIFY2(p->waitForStarted(), qPrintable(p->errorString()));
        }
        const std::wstring path = sleep.toStdWString();
        ProcessPickerModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addProcess(static_cast<std::uint32_t>(first.processId()), path);
        model.addProcess(static_cast<std::uint32_t>(second.processId()), path);
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex row = model.index(0);
        QCOMPARE(model.data(row, ProcessPickerModel::Process), QVariant(QStringLiteral("sleep")));
        QCOMPARE(model.data(row, Qt::DisplayRole), QVariant(QStringLiteral("sleep (sleep)")));
        QCOMPARE(model.data(row, Qt::DecorationRole), QVariant(QStringLiteral("image://icon/") + sleep));
        QVERIFY(!model.data(model.index(1), ProcessPickerModel::ExePath).isValid());
        QCOMPARE(model.roleNames().value(ProcessPickerModel::Process), QByteArray("process"));

        QSignalSpy selected(&model, &ProcessPickerModel::numSelectedProcessesChanged);
        QVERIFY(model.setData(row, true, Qt::CheckStateRole));
        QVERIFY(model.setData(row, true, Qt::CheckStateRole));
        QCOMPARE(model.numSelected(), 1u);
        QCOMPARE(selected.size(), 1);
        QVERIFY(model.setData(row, false, Qt::CheckStateRole));
        QCOMPARE(model.numSelected(), 0u);

        model.clear();
        model.clear();
        QCOMPARE(selected.size(), 4);
        QCOMPARE(selected.last().at(0).toUInt(), 0u);
        model.addProcess(static_cast<std::uint32_t>(first.processId()), path);
        QCOMPARE(model.rowCount(), 1);

        for (QProcess *p : {&first, &second}) {
            p->kill();
            p->waitForFinished();
        }
    }
};

QUORVAN_FAKE_APP_TEST(tst_processpickermodel, TestProcessPickerModel)
#include "tst_processpickermodel.moc"
