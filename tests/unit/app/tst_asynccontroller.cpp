#include "app/asynccontroller.h"
#include "app/qmlsetup.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <thread>
#include <memory>
#include <stdexcept>

// A controller whose setters are slow: writes of the value 1 wait until the test opens the
// gate; a mode of "bad" throws.
class SlowController final : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    ~SlowController() override { finishPendingWrites(); }

    int value() const { return value_; }
    void setValue(int value)
    {
        setterThread = QThread::currentThread();
        if (value == 1 && !gate.tryAcquire(1, 5000))
            return;
        value_ = value;
        Q_EMIT valueChanged(value);
    }
    QString mode() const { return QStringLiteral("steady"); }
    void setMode(const QString &mode)
    {
        if (mode == QLatin1String("bad"))
            throw std::runtime_error("the service refused");
    }

    QSemaphore gate;
    std::atomic<QThread *> setterThread{nullptr};

Q_SIGNALS:
    void valueChanged(int value);
    void modeChanged(QString mode);

private:
    std::atomic<int> value_{0};
};

// What the setters of a ProbedController saw; it outlives the controller.
struct Probe {
    QSemaphore entered;           // a setter started
    QSemaphore gate;              // lets a setter finish
    QSemaphore destructorStarted; // the controller's destructor began
    std::atomic<bool> controllerDestroyed{false};
    std::atomic<int> writes{0};
    std::atomic<int> writesAfterDestruction{0};
};

// A controller whose setter blocks until the probe's gate opens, and that tells when its
// destructor runs: a setter that outlives it shows as a write after destruction (or, under
// AddressSanitizer, as a use after free).
class ProbedController final : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit ProbedController(std::shared_ptr<Probe> probe) : probe(std::move(probe)) {}
    ~ProbedController() override
    {
        probe->destructorStarted.release();
        finishPendingWrites();
        probe->controllerDestroyed = true;
    }

    int value() const { return value_; }
    void setValue(int value)
    {
        probe->entered.release();
        if (!probe->gate.tryAcquire(1, 10000))
            return;
        if (probe->controllerDestroyed)
            ++probe->writesAfterDestruction;
        value_ = value;
        ++probe->writes;
        Q_EMIT valueChanged(value);
    }

Q_SIGNALS:
    void valueChanged(int value);

private:
    std::shared_ptr<Probe> probe;
    std::atomic<int> value_{0};
};

namespace {

// Deletes the controller while its setter waits at the gate; the gate opens only once the
// destructor has begun, from another thread, as a slow setter would finish.
void destroyDuringTheWrite(ProbedController *controller, const std::shared_ptr<Probe> &probe)
{
    std::thread opener([probe] {
        if (probe->destructorStarted.tryAcquire(1, 10000))
            probe->gate.release();
    });
    delete controller;
    opener.join();
}

// A control as QML leaves it while a write runs: disabled, its busy indicator showing.
struct Control {
    explicit Control(bool withHandler = true)
    {
        item = std::make_unique<QQuickItem>();
        item->setEnabled(false);
        if (withHandler) {
            auto *handler = new QQuickItem(item.get());
            handler->setObjectName(QStringLiteral("AsyncChangeHandler"));
            indicator = new QQuickItem(item.get());
            indicator->setVisible(true);
            handler->setProperty("loadIndicator", QVariant::fromValue(indicator));
        }
    }
    bool restored() const { return item->isEnabled() && (!indicator || !indicator->isVisible()); }

    std::unique_ptr<QQuickItem> item;
    QQuickItem *indicator = nullptr;
};

void settleFinishedWrites(int stillRunning)
{
    QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), stillRunning);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestAsyncController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneWriteRunsOffTheGuiThreadAndRestoresTheControl()
    {
        SlowController controller;
        Control control;
        controller.asyncSetProperty("value", 7, control.item.get());
        QTRY_VERIFY(control.restored());
        QCOMPARE(controller.value(), 7);
        QVERIFY(controller.setterThread != nullptr);
        QVERIFY(controller.setterThread != QThread::currentThread());
    }

    void controlWithoutHandlerIsOnlyEnabled()
    {
        SlowController controller;
        Control control(false);
        controller.asyncSetProperty("value", 3, control.item.get());
        QTRY_VERIFY(control.item->isEnabled());
    }

    void onlyTheLastFinishingWriteRestoresItsControl()
    {
        SlowController controller;
        Control slow, fast;
        controller.asyncSetProperty("value", 1, slow.item.get());
        controller.asyncSetProperty("value", 2, fast.item.get());
        QTRY_COMPARE(controller.value(), 2);
        settleFinishedWrites(1);
        QVERIFY(!fast.item->isEnabled()); // a write of this controller is still pending
        QVERIFY(!slow.item->isEnabled());

        controller.gate.release();
        QTRY_VERIFY(slow.restored());
        QVERIFY(!fast.item->isEnabled());
    }

    void controlDestroyedDuringTheWriteIsLeftAlone()
    {
        SlowController controller;
        {
            Control doomed;
            controller.asyncSetProperty("value", 1, doomed.item.get());
        }
        controller.gate.release();
        QTRY_COMPARE(controller.value(), 1);
        settleFinishedWrites(0);
        // The count went back to zero: the next write restores its control at once.
        Control next;
        controller.asyncSetProperty("value", 5, next.item.get());
        QTRY_VERIFY(next.restored());
    }

    void unknownPropertyStillRestoresTheControl()
    {
        SlowController controller;
        Control control;
        controller.asyncSetProperty("valeu", 9, control.item.get());
        QTRY_VERIFY(control.restored());
        QCOMPARE(controller.value(), 0);
    }

    void throwingSetterIsReportedAndTheTrueValueReannounced()
    {
        LogCapture log;
        SlowController controller;
        QSignalSpy changed(&controller, &SlowController::modeChanged);
        Control control;
        controller.asyncSetProperty("mode", "bad", control.item.get());
        QTRY_VERIFY(control.restored());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("steady"));
        QVERIFY(log.contains("[AsyncController] Setting mode failed: the service refused", LogError));
    }

    void destroyingTheControllerWaitsForItsRunningWrite()
    {
        auto probe = std::make_shared<Probe>();
        auto *controller = new ProbedController(probe);
        Control control;
        controller->asyncSetProperty("value", 1, control.item.get());
        QVERIFY2(probe->entered.tryAcquire(1, 10000), "the setter never started");

        destroyDuringTheWrite(controller, probe);
        QTRY_COMPARE(probe->writes.load(), 1);
        QCOMPARE(probe->writesAfterDestruction.load(), 0);
        // The completion went with the controller: nothing restores the control.
        QCoreApplication::processEvents();
        QVERIFY(!control.item->isEnabled());
    }

    void writesNotStartedGoWithTheController()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        auto probe = std::make_shared<Probe>();
        auto *controller = new ProbedController(probe);
        Control first, second;
        controller->asyncSetProperty("value", 1, first.item.get());
        controller->asyncSetProperty("value", 2, second.item.get());
        QVERIFY2(probe->entered.tryAcquire(1, 10000), "the first setter never started");

        destroyDuringTheWrite(controller, probe);
        pool->setMaxThreadCount(threads);
        QTRY_COMPARE(pool->activeThreadCount(), 0);
        QCOMPARE(probe->writes.load(), 1);
        QCOMPARE(probe->writesAfterDestruction.load(), 0);
        QCOMPARE(probe->entered.available(), 0); // the second setter never ran
    }

    void qmlHandlerDisablesAndControllerRestores()
    {
        QQmlEngine engine;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        SlowController controller;
        engine.rootContext()->setContextProperty("controller", &controller);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import quorvan
            Item {
                property alias spinner: spinner
                function start() { handler.change(controller, "value", 1) }
                Item { id: spinner; visible: false }
                AsyncChangeHandler { id: handler; loadIndicator: spinner }
            })",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        auto *spinner = root->property("spinner").value<QQuickItem *>();

        QMetaObject::invokeMethod(root.get(), "start");
        QVERIFY(!item->isEnabled());
        QVERIFY(spinner->isVisible());

        controller.gate.release();
        QTRY_VERIFY(item->isEnabled());
        QVERIFY(!spinner->isVisible());
        QCOMPARE(controller.value(), 1);
    }
};

QUORVAN_APP_TEST(tst_asynccontroller, TestAsyncController)
#include "tst_asynccontroller.moc"
