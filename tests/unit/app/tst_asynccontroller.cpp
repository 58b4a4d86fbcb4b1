/*
 * Drives AsyncController::asyncSetProperty and the QML controls built on it with controllers whose
 * setters the tests can hold, refuse or count. A setter runs on a thread of the global pool and
 * its completion comes back through the GUI thread's event loop, so a test opens a gate and then
 * waits with the event loop turning. The first tests use bare items as controls; the later ones
 * load real QML windows and act on a combo box, toggle switches and the settings boxes. In each
 * test the controller is declared before the window that binds to it, so the window goes first.
 * The settings boxes share one store and application controller for the whole process, which is
 * why their tests put values back at the end.
 */
#include "app/asynccontroller.h"
#include "app/qmlsetup.h"
#include "controllers/appcontroller.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/support/quietperiod.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QVariantMap>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

// A controller whose setters are slow: writes of the value 1 wait until the test opens the
// gate; a mode of "bad" throws.
class SlowController final : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    // The wait belongs in this destructor and not only in the base class: once this body returns,
    // gate and value_ are destroyed, and a setter still running on the pool would use them.
    ~SlowController() override { finishPendingWrites(); }

    int value() const { return value_; }
    void setValue(int value)
    {
        // Noted before the gate, so the thread is known even for a write that is still waiting.
        setterThread = QThread::currentThread();
        // Only the value 1 takes a permit: setValue(2) skips the gate and stores at once. After 5
        // s without a permit the setter gives up, storing and announcing nothing, so a gate left
        // shut shows as a wrong value and not as a hang.
        if (value == 1 && !gate.tryAcquire(1, 5000))
            return;
        value_ = value;
        Q_EMIT valueChanged(value);
    }
    QString mode() const { return QStringLiteral("steady"); }
    // Stores nothing and emits nothing, so mode() stays "steady" and a modeChanged seen by a test
    // cannot come from here.
    void setMode(const QString &mode)
    {
        if (mode == QLatin1String("bad"))
            throw std::runtime_error("the service refused");
    }

    // Starts without permits; each release lets one write of the value 1 through.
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
    // Released once per setter call and taken once by the test, so what is left over tells how
    // many further setters ran.
    QSemaphore entered;           // a setter started
    QSemaphore gate;              // lets a setter finish
    QSemaphore destructorStarted; // the controller's destructor began
    std::atomic<bool> controllerDestroyed{false};
    std::atomic<int> writes{0};
    // Counts setters that passed the gate after the controller's destructor had finished its wait;
    // the tests expect 0.
    std::atomic<int> writesAfterDestruction{0};
};

// A controller whose setter blocks until the probe's gate opens, and that tells when its
// destructor runs: a setter that outlives it shows as a write after destruction (or, under
// AddressSanitizer, as a use after free).
class ProbedController final : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    // The probe is shared with the test and with the thread that opens the gate, so its counters
    // can be read after the controller is deleted.
    explicit ProbedController(std::shared_ptr<Probe> probe) : probe(std::move(probe)) {}
    ~ProbedController() override
    {
        // This signal has to come before the wait. The helper thread opens the gate only on
        // hearing it, and with the two lines swapped the destructor would wait for a setter that
        // itself waits at the gate, until the setter's 10 s ran out.
        probe->destructorStarted.release();
        finishPendingWrites();
        // Set only once the wait has returned, so a setter that finishes during the wait counts as
        // an ordinary write.
        probe->controllerDestroyed = true;
    }

    int value() const { return value_; }
    void setValue(int value)
    {
        // Comes before the gate, so a test can tell that the setter is running while it is still
        // blocked.
        probe->entered.release();
        if (!probe->gate.tryAcquire(1, 10000))
            return;
        // Looked at after the gate and before the value is stored, the point where a late setter
        // would show itself.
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

// A settings controller for the switches: its setter returns at once, or, while held, waits until
// the test releases it, so a slow change lasts exactly as long as the test needs whatever the
// machine's load; it refuses the value (leaves it as it was) when refuse is set.
class SwitchController final : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(bool setting READ setting WRITE setSetting NOTIFY settingChanged)
    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged)

public:
    ~SwitchController() override
    {
        // A held setter waits without a time limit. If a test leaves early on a failed check, its
        // release() has not run, and without this one the wait below would not end.
        release();
        finishPendingWrites();
    }

    bool setting() const { return setting_; }
    void setSetting(bool value)
    {
        // Value and count are noted before the hold and the refusal, so a test sees that the write
        // arrived while it is still blocked, and also when the value is then turned down.
        lastValue = value;
        ++writes;
        if (held) {
            std::unique_lock lock(gateMutex_);
            // The condition is checked before sleeping, so a release that came earlier is not
            // missed. released_ is not set back, so after one release() later setters pass
            // straight through even with held still set.
            gate_.wait(lock, [this] { return released_; });
        }
        // A refusal changes nothing and sends no signal: whoever asked has to learn from the end
        // of the write that the old value stands.
        if (!refuse)
            setSettingNow(value);
    }
    // Goes round the hold, the refusal and the count, so a test can also call it directly as a
    // change that comes from the controller's side.
    void setSettingNow(bool value)
    {
        setting_ = value;
        Q_EMIT settingChanged(value);
    }
    QString choice() const
    {
        // The string is written on a pool thread and read by QML bindings on the GUI thread; a
        // QString cannot be atomic as the flags are, so it takes a lock.
        std::lock_guard lock(mutex_);
        return choice_;
    }
    void setChoice(const QString &choice)
    {
        // Counts only calls from a thread other than the controller's own. The test's direct calls
        // run on the GUI thread and leave the count alone, so a count of 1 means one asynchronous
        // write.
        if (QThread::currentThread() != thread())
            ++writes;
        {
            std::lock_guard lock(mutex_);
            choice_ = choice;
        }
        // Emitted after the lock's block has ended: a receiver connected directly may call
        // choice(), which takes the same non-recursive mutex and would deadlock.
        Q_EMIT choiceChanged(choice);
    }

    void release()
    {
        {
            // The flag changes under the mutex the waiters use; otherwise a setter could check it,
            // miss the notification and then sleep for good.
            std::lock_guard lock(gateMutex_);
            released_ = true;
        }
        // Wakes every waiter, since two switches can each have a setter held at the same time.
        gate_.notify_all();
    }

    std::atomic<bool> held{false};
    std::atomic<bool> refuse{false};
    std::atomic<int> writes{0};
    // Starts as true, so the false that the switch tests look for can only come from a write.
    std::atomic<bool> lastValue{true};

Q_SIGNALS:
    void settingChanged(bool value);
    void choiceChanged(QString choice);

private:
    // Starts as true, so a switch bound to it begins checked and the first click asks for false.
    std::atomic<bool> setting_{true};
    std::mutex gateMutex_;
    std::condition_variable gate_;
    bool released_ = false;
    mutable std::mutex mutex_;
    QString choice_;
};

// A controller that offers no asynchronous writes.
class PlainController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool setting MEMBER setting NOTIFY settingChanged)

public:
    bool setting = true;

Q_SIGNALS:
    void settingChanged();
};

namespace {

// Two toggle switches in a window, as a view places them, with the main window's answer to their
// requests through Shell; `changes` counts the switches' change signals.
struct SwitchHarness {
    // The properties are handed over at creation, so the switches find their controller and
    // property name when they are completed and need no later assignment.
    explicit SwitchHarness(const QVariantMap &properties)
    {
        // Has to be set before the component is given its source, whose import of quorvan is
        // looked up along this path.
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Window
            import quorvan
            Window {
                id: window
                width: 640
                height: 480
                visible: true
                property var ctl: null
                property string prop: ""
                property bool noAuto: false
                property string confirm: ""
                property int changes: 0
                property bool overlay: false
                Connections {
                    target: Shell
                    function onOverlayRequested(shown) { window.overlay = shown }
                }
                ToggleSwitch {
                    objectName: "first"
                    x: 20; y: 20; width: 120; height: 30
                    controller: window.ctl
                    propertyAsyncHandler: window.prop
                    disableAutoToggle: window.noAuto
                    confirmationMessage: window.confirm
                    onChange: window.changes++
                }
                ToggleSwitch {
                    objectName: "second"
                    x: 20; y: 80; width: 120; height: 30
                    controller: window.ctl
                    propertyAsyncHandler: window.prop
                    onChange: window.changes++
                }
            })",
                          QUrl());
        object.reset(component.createWithInitialProperties(properties));
        error = component.errorString();
        // A failed creation leaves object empty, and the cast of a null pointer gives null, so
        // tests check window alone and print error when it is missing.
        window = qobject_cast<QQuickWindow *>(object.get());
        // The clicks are sent to the window, so it has to be exposed first; one that does not get
        // there is reported as missing too.
        if (window && !QTest::qWaitForWindowExposed(window))
            window = nullptr;
    }
    QObject *root() const { return object.get(); }
    // Uses window without a check, so the caller has to have verified it first.
    QQuickItem *item(const char *name) const { return window->findChild<QQuickItem *>(name); }
    static QQuickItem *ring(QQuickItem *toggle)
    {
        return toggle->findChild<QQuickItem *>(QStringLiteral("asyncLoadIndicator"));
    }
    void click(QQuickItem *item) const
    {
        // The click is sent in window coordinates. For the first switch, at 20, 20 and 120 x 30 in
        // size, the local centre 60, 15 becomes 80, 35.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Declared before object, so it is destroyed after it: the window's bindings need their engine
    // while they are taken down.
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    // Points into object and owns nothing.
    QQuickWindow *window = nullptr;
    QString error;
};

// The general settings' language and window-size boxes in a window, with a stand-in of the main
// window that answers their requests through Shell; the snack bars they ask for are recorded.
struct SettingsBoxes {
    SettingsBoxes()
    {
        // The static runs the application's set-up once per process, for the first instance. Later
        // instances get the same store, so a value written by one test is still there for the
        // next.
        static DiskStorage *store = NetworkScenario::initApplication();
        storage = store;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Window
            import quorvan
            Window {
                id: window
                width: 640
                height: 480
                visible: true
                property alias main: main
                function appController() { return AppController }
                function make(type) {
                    return Qt.createQmlObject("import quorvan\n" + type + " { width: 292; height: 48 }", window.contentItem)
                }
                Item {
                    id: main
                    property real resizeAspectRatio: 1
                    property string fontAwesome: ""
                    property bool isSnackBarComponentVisible: false
                    property var toasts: []
                    function showToast(text, severity, timeout, isSnackBar) {
                        if (severity === "success" && timeout === 4 && isSnackBar === true)
                            toasts = toasts.concat([text])
                    }
                }
                Connections {
                    target: Shell
                    function onToastRequested(message, severity, seconds, snackBar) {
                        main.showToast(message, severity, seconds, snackBar)
                    }
                    function onSnackBarCloseRequested() { main.isSnackBarComponentVisible = false }
                    function onScaleRequested(scale) { main.resizeAspectRatio = scale }
                }
            })",
                          QUrl());
        // No wait for exposure here, unlike the switch harness: the boxes are driven through
        // properties and invoked methods, not by mouse.
        object.reset(component.create());
        error = component.errorString();
        window = qobject_cast<QQuickWindow *>(object.get());
    }
    // Asks the window's QML for its AppController, so the test changes the object that the boxes
    // see. Functions written in QML without types return a QVariant, hence the unpacking; the
    // result is null if the object has another type.
    AppController *appController()
    {
        QVariant result;
        QMetaObject::invokeMethod(object.get(), "appController", Q_RETURN_ARG(QVariant, result));
        return qobject_cast<AppController *>(result.value<QObject *>());
    }
    QObject *main() const { return object->property("main").value<QObject *>(); }
    // The type name is pasted into a small QML source, so "ComboBoxLocale" becomes an element of
    // 292 x 48. It is created under the window's content item and stays there until the window
    // goes. The result is null when nothing was made, which callers check.
    QObject *makeBox(const char *type)
    {
        QVariant box;
        QMetaObject::invokeMethod(object.get(), "make", Q_RETURN_ARG(QVariant, box),
                                  Q_ARG(QVariant, QString::fromLatin1(type)));
        return box.value<QObject *>();
    }
    // Holds only notices sent as "success" for 4 seconds with the snack-bar flag. Any other
    // request leaves the list as it was, so a wrong severity or duration shows up here as a
    // missing text.
    QStringList toasts() const { return main()->property("toasts").toStringList(); }
    // The user's choice: the index moves, then the box hears `activated`.
    static void pickIndex(QObject *box, int index)
    {
        // Changing currentIndex from code does not make a combo box emit activated, so the signal
        // has to be sent by hand for the box to take this as the user's choice.
        box->setProperty("currentIndex", index);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    }
    static void pick(QObject *box, const QString &value, const char *role)
    {
        int index = -1;
        QMetaObject::invokeMethod(box, "indexOfValue", Q_RETURN_ARG(int, index), Q_ARG(QVariant, value));
        Q_UNUSED(role);
        // Leaves only this function when it fails: the failure is recorded, but the calling test
        // goes on without a pick.
        QVERIFY(index >= 0);
        pickIndex(box, index);
    }
    // The list's languages in their order, and those whose row carries the check mark, the list
    // opened.
    struct LanguageRows {
        QStringList offered;
        QStringList checked;
        QList<qreal> heights;
    };
    // Opens the pop-up, walks its items until as many rows exist as the box has entries, then
    // closes it and returns the last reading.
    static LanguageRows languageRows(QObject *box)
    {
        auto *popup = box->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(popup, "open");
        const int all = box->property("count").toInt();
        QQuickItem *list = popup->property("contentItem").value<QQuickItem *>();
        // The rows are the list's items, not its QObject children; their order is their place.
        // The list makes them once the opened pop-up has its height.
        const auto read = [&] {
            LanguageRows rows;
            std::vector<std::pair<qreal, QString>> offered;
            // The row is passed down the recursion, so a check mark found deep inside is credited
            // to the nearest item above it that has an acronym.
            std::function<void(QQuickItem *, QQuickItem *)> walk = [&](QQuickItem *item, QQuickItem *row) {
                if (item->property("acronym").isValid()) {
                    row = item;
                    offered.emplace_back(item->y(), item->property("acronym").toString());
                    rows.heights << item->height();
                }
                // isVisible() is false for an item with a hidden parent, so the marks can only be
                // read while the pop-up is open.
                if (item->objectName() == QLatin1String("localeCheck") && item->isVisible() && row)
                    rows.checked << row->property("acronym").toString();
                for (QQuickItem *child : item->childItems())
                    walk(child, row);
            };
            if (list)
                walk(list, nullptr);
            // Sorts by the vertical position first, as the order of child items need not be their
            // order on screen. The heights and the checked entries stay in the order of the walk.
            std::sort(offered.begin(), offered.end());
            for (const auto &entry : offered)
                rows.offered << entry.second;
            return rows;
        };
        LanguageRows rows;
        // The result of the wait is not used: if rows are still missing when the time is up, the
        // short list goes back and the caller's comparison fails on it. A box without entries also
        // waits the full time, then gives empty lists.
        QTest::qWaitFor([&] {
            rows = read();
            return all > 0 && rows.offered.size() == all;
        });
        // Closed again so that the same box can be read a second time.
        QMetaObject::invokeMethod(popup, "close");
        return rows;
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    QQuickWindow *window = nullptr;
    DiskStorage *storage = nullptr;
    QString error;
};

} // namespace

namespace {

// Deletes the controller while its setter waits at the gate; the gate opens only once the
// destructor has begun, from another thread, as a slow setter would finish.
void destroyDuringTheWrite(ProbedController *controller, const std::shared_ptr<Probe> &probe)
{
    // A thread of its own is needed, since the delete below blocks the calling thread until the
    // setter is through. The lambda holds its own share of the probe.
    std::thread opener([probe] {
        if (probe->destructorStarted.tryAcquire(1, 10000))
            probe->gate.release();
    });
    delete controller;
    // A std::thread that is still joinable when destroyed terminates the program.
    opener.join();
}

// A control as QML leaves it while a write runs: disabled, its busy indicator showing.
struct Control {
    explicit Control(bool withHandler = true)
    {
        item = std::make_unique<QQuickItem>();
        // Nothing in this struct enables the item again or hides the indicator, so a change of
        // either comes from the controller under test.
        item->setEnabled(false);
        if (withHandler) {
            auto *handler = new QQuickItem(item.get());
            // The link from control to indicator is a child with this object name and a dynamic
            // property on it. Without the handler, restoring means enabling and nothing else.
            handler->setObjectName(QStringLiteral("AsyncChangeHandler"));
            indicator = new QQuickItem(item.get());
            indicator->setVisible(true);
            handler->setProperty("loadIndicator", QVariant::fromValue(indicator));
        }
    }
    // A control without an indicator counts as restored as soon as it is enabled.
    bool restored() const { return item->isEnabled() && (!indicator || !indicator->isVisible()); }

    std::unique_ptr<QQuickItem> item;
    QQuickItem *indicator = nullptr;
};

// Waits until only the given number of pool threads is busy, then turns the event loop a few times
// so that completions already queued are delivered. Without this, a check that a control is still
// disabled could pass merely because its completion had not arrived yet. The count covers the
// whole global pool, not one controller.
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
        // A null pointer also differs from the current thread, so this check has to come first to
        // prove that a setter ran.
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

    void everyControlComesBackWhenTheLastWriteFinishes()
    {
        SlowController controller;
        Control slow, fast;
        // The value 1 stays at the gate while 2 goes straight through, so the write that was asked
        // for last finishes first.
        controller.asyncSetProperty("value", 1, slow.item.get());
        controller.asyncSetProperty("value", 2, fast.item.get());
        QTRY_COMPARE(controller.value(), 2);
        // One thread is still busy: the setter of the value 1. The completion of the other write
        // has been delivered by now, and still neither control may be enabled.
        settleFinishedWrites(1);
        QVERIFY(!fast.item->isEnabled()); // a write of this controller is still pending
        QVERIFY(!slow.item->isEnabled());

        // Lets the last pending write finish, which brings back both controls, also the one whose
        // own write ended long before.
        controller.gate.release();
        QTRY_VERIFY(slow.restored());
        QVERIFY(fast.restored());
    }

    void controlDestroyedDuringTheWriteIsLeftAlone()
    {
        SlowController controller;
        {
            // The inner block destroys the control while its write waits at the gate, so the
            // completion finds no item to restore.
            Control doomed;
            controller.asyncSetProperty("value", 1, doomed.item.get());
        }
        controller.gate.release();
        QTRY_COMPARE(controller.value(), 1);
        settleFinishedWrites(0);
        // The count went back to zero: the next write restores its control at once.
        Control next;
        // The value 5 needs no permit. Had the first write stayed counted as pending, this control
        // would remain disabled.
        controller.asyncSetProperty("value", 5, next.item.get());
        QTRY_VERIFY(next.restored());
    }

    void unknownPropertyStillRestoresTheControl()
    {
        SlowController controller;
        Control control;
        // The misspelling is the point: the controller has no such property, so setValue does not
        // run and the value stays 0, yet the control has to come back.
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
        // The setter threw before any signal, so this one modeChanged is the controller's own
        // announcement. It carries what mode() returns, "steady", and not the rejected "bad", so
        // that a view can drop the value it was showing.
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
        // The setter has to be running before the delete. A write still in the queue would be
        // dropped and not waited for, which is the case of the next test.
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
        // With a single thread the second write has to stay in the queue while the first waits at
        // the gate.
        pool->setMaxThreadCount(1);
        auto probe = std::make_shared<Probe>();
        auto *controller = new ProbedController(probe);
        Control first, second;
        controller->asyncSetProperty("value", 1, first.item.get());
        controller->asyncSetProperty("value", 2, second.item.get());
        QVERIFY2(probe->entered.tryAcquire(1, 10000), "the first setter never started");

        destroyDuringTheWrite(controller, probe);
        // Set back before the checks, as a failed check leaves the test at once and would pass a
        // pool of one thread on to the next.
        pool->setMaxThreadCount(threads);
        QTRY_COMPARE(pool->activeThreadCount(), 0);
        QCOMPARE(probe->writes.load(), 1);
        QCOMPARE(probe->writesAfterDestruction.load(), 0);
        // The first setter's permit was taken above, so a second start would leave 1 here.
        QCOMPARE(probe->entered.available(), 0); // the second setter never ran
    }

    void comboBoxSendsOnlyTheUsersChoice()
    {
        QQmlEngine engine;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        SwitchController controller;
        // Set before the box exists, so the box has to pick up "b", index 1, from the controller
        // when it is completed.
        controller.setChoice(QStringLiteral("b"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            import quorvan
            ComboBox {
                property var ctl
                model: ["a", "b", "c"]
                AsyncChangeHandler { controller: ctl; propertyVar: "choice" }
            })",
                          QUrl());
        std::unique_ptr<QObject> combo(
            component.createWithInitialProperties({{"ctl", QVariant::fromValue(&controller)}}));
        QVERIFY2(combo, qPrintable(component.errorString()));
        QCOMPARE(combo->property("currentIndex").toInt(), 1);

        // The controller's value moves the box; nothing goes back, also not for a value the list lacks.
        controller.setChoice(QStringLiteral("c"));
        QCOMPARE(combo->property("currentIndex").toInt(), 2);
        // A value the list lacks clears the selection, index -1, and this change of index must not
        // be written back either.
        controller.setChoice(QStringLiteral("zzz"));
        QCOMPARE(combo->property("currentIndex").toInt(), -1);
        // Something that must not happen cannot be waited for directly; once the pool is idle, a
        // write started by the moves above would have been counted.
        QVERIFY(QTest::qWaitFor([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
        QCOMPARE(controller.writes.load(), 0);

        // The two steps of a user's choice: the index moves, then activated is sent. Only this
        // pair may lead to a write.
        combo->setProperty("currentIndex", 0);
        QMetaObject::invokeMethod(combo.get(), "activated", Q_ARG(int, 0));
        QTRY_COMPARE(controller.choice(), QStringLiteral("a"));
        QCOMPARE(controller.writes.load(), 1);
    }

    // Mode × action of the toggle switch, against a real controller whose setter returns at once,
    // is released by the test right after the click, or is held until the ring has shown (a slow
    // change), or refuses the value.
    void toggleSwitch_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("setter");
        QTest::addColumn<bool>("refuse");
        // "cancel" or "accept" presses that button of the confirmation; an empty answer expects no
        // dialog.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("modalOpened");
        // The switch starts checked, so false means the click took effect, and true that it was
        // refused, cancelled or left to the owner.
        QTest::addColumn<bool>("finalChecked");
        QTest::addColumn<bool>("ringShown");

        // clang-format off
        QTest::newRow("direct: flips itself") << "direct" << "at once" << false << "" << 1 << 0 << false << false << false;
        // The change signal still comes once, but nobody answers it, so the switch keeps its
        // value.
        QTest::newRow("direct, no auto toggle: owner decides") << "noauto" << "at once" << false << "" << 1 << 0 << false << true << false;
        // This mode also gets a confirmation text, so the row shows that the text alone does not
        // open the dialog.
        QTest::newRow("controller without asyncSetProperty: direct, no modal")
            << "plain" << "at once" << false << "" << 1 << 0 << false << false << false;
        QTest::newRow("async, setter returns at once: no ring") << "async" << "at once" << false << "" << 1 << 1 << false << false << false;
        QTest::newRow("async, setter released after the click: no ring") << "async" << "released" << false << "" << 1 << 1 << false << false << false;
        QTest::newRow("async, slow setter: ring until done") << "async" << "held" << false << "" << 1 << 1 << false << false << true;
        // A refused write still counts as one change and one write; only the final state tells it
        // from an accepted one.
        QTest::newRow("async, refused at once: value kept, no ring")
            << "async" << "at once" << true << "" << 1 << 1 << false << true << false;
        QTest::newRow("async, refused after a slow change: value kept, ring gone")
            << "async" << "held" << true << "" << 1 << 1 << false << true << true;
        QTest::newRow("confirmation cancelled: nothing asked") << "confirm" << "at once" << false << "cancel" << 0 << 0 << true << true << false;
        QTest::newRow("confirmation accepted") << "confirm" << "at once" << false << "accept" << 1 << 1 << true << false << false;
        // clang-format on
    }

    void toggleSwitch()
    {
        QFETCH(QString, mode);
        QFETCH(QString, setter);
        QFETCH(bool, refuse);
        QFETCH(QString, answer);
        QFETCH(int, changes);
        QFETCH(int, writes);
        QFETCH(bool, modalOpened);
        QFETCH(bool, finalChecked);
        QFETCH(bool, ringShown);

        SwitchController controller;
        // "released" and "held" both block the setter. They differ in when the test lets go: right
        // after the click, or only once the ring has shown.
        controller.held = setter != "at once";
        controller.refuse = refuse;
        PlainController plain;
        // The modes "direct" and "noauto" run without a controller and with an empty property
        // name.
        QObject *ctl = mode == "plain"                          ? static_cast<QObject *>(&plain)
                       : (mode == "async" || mode == "confirm") ? &controller
                                                                : nullptr;
        SwitchHarness harness(
            {{"ctl", QVariant::fromValue(ctl)},
             {"prop", ctl ? QStringLiteral("setting") : QString()},
             {"noAuto", mode == "noauto"},
             {"confirm", mode == "confirm" || mode == "plain" ? QStringLiteral("Restart?") : QString()}});
        QVERIFY2(harness.window, qPrintable(harness.error));
        QQuickItem *toggle = harness.item("first");
        QVERIFY(toggle);
        QQuickItem *ring = harness.ring(toggle);
        QObject *modal = toggle->findChild<QObject *>(QStringLiteral("toggleConfirmation"));
        QVERIFY(ring && modal);
        QVERIFY(toggle->property("checked").toBool());
        // Both spies are connected before the click, so a dialog or a ring that appears only for a
        // moment is recorded too.
        QSignalSpy opened(modal, SIGNAL(openedChanged()));
        QSignalSpy ringChanges(ring, &QQuickItem::visibleChanged);

        harness.click(toggle);
        if (answer == "cancel" || answer == "accept") {
            QTRY_VERIFY(modal->property("opened").toBool());
            // The overlay comes from the window's answer to a Shell request, so this checks the
            // signal's whole way from the dialog to the window, and the check after the button
            // does the same for closing.
            QVERIFY(harness.window->property("overlay").toBool());
            auto *button = modal->findChild<QObject *>(answer == "accept" ? "modalRightButton" : "modalLeftButton");
            QVERIFY(button);
            QMetaObject::invokeMethod(button, "clicked");
            QTRY_VERIFY(!modal->property("opened").toBool());
            QTRY_VERIFY(!harness.window->property("overlay").toBool());
        }
        if (setter == "held")
            QTRY_VERIFY2(ring->isVisible(), "the ring shows while the change is slow");
        // Without a wait after the click, the "released" rows let the setter finish before the
        // handler's timer is due, so no ring may appear.
        if (setter != "at once")
            controller.release();

        QTRY_COMPARE(controller.writes.load(), writes);
        if (writes > 0) {
            // The switch showed true when it was clicked, so the write has to ask for false, also
            // in the rows where the controller then refuses it.
            QCOMPARE(controller.lastValue.load(), false); // the negation of what the switch showed
            // Waits for the completion to reach the GUI thread. In the refused rows the final
            // state equals the one before the click, so comparing it earlier could pass without
            // proving anything.
            QTRY_VERIFY(!toggle->findChild<QObject *>(QStringLiteral("AsyncChangeHandler"))
                             ->property("changePending")
                             .toBool());
        }
        QTRY_COMPARE(toggle->property("checked").toBool(), finalChecked);
        // The handler's 200 ms timer has run out by the end of this period.
        QVERIFY(staysTrue([&] { return !ring->isVisible(); }, std::chrono::milliseconds(400)));
        // Compares with the whole history since before the click: a ring that came and went leaves
        // entries in the spy although it is hidden now.
        QCOMPARE(!ringChanges.isEmpty(), ringShown);
        QCOMPARE(harness.root()->property("changes").toInt(), changes);
        QCOMPARE(!opened.isEmpty(), modalOpened);
        // Checked once more after the quiet period, in case something late had moved the switch.
        QCOMPARE(toggle->property("checked").toBool(), finalChecked);
    }

    void twoSwitchesOnOneControllerBothComeBack()
    {
        SwitchController controller;
        controller.held = true;
        SwitchHarness harness({{"ctl", QVariant::fromValue(&controller)}, {"prop", QStringLiteral("setting")}});
        QVERIFY2(harness.window, qPrintable(harness.error));
        QQuickItem *first = harness.item("first");
        QQuickItem *second = harness.item("second");
        QVERIFY(first && second && harness.ring(first) && harness.ring(second));

        harness.click(first);
        harness.click(first); // ignored: the first switch's change is still pending
        harness.click(second);
        // Each switch has to show its own ring while both setters are held, although they share
        // one controller and one property.
        QTRY_VERIFY(harness.ring(first)->isVisible());
        QTRY_VERIFY(harness.ring(second)->isVisible());
        // One call frees both setters, and each switch has to see the end of its own change.
        controller.release();
        QTRY_VERIFY(!harness.ring(first)->isVisible());
        QTRY_VERIFY(!harness.ring(second)->isVisible());
        // Three clicks but two writes. The second switch was clicked while the setting was still
        // true, so it asks for false as well, and the two writes do not cancel each other out.
        QCOMPARE(controller.writes.load(), 2);
        QVERIFY(!first->property("checked").toBool());
        QVERIFY(!second->property("checked").toBool());
        QCOMPARE(harness.root()->property("changes").toInt(), 2);
    }

    // A switch that cannot act is drawn off whatever the setting holds, takes no clicks, and shows
    // the setting again once it can act.
    void disabledAsyncSwitchIsDrawnOffAndTakesNoClicks()
    {
        SwitchController controller;
        SwitchHarness harness({{"ctl", QVariant::fromValue(&controller)}, {"prop", QStringLiteral("setting")}});
        QVERIFY2(harness.window, qPrintable(harness.error));
        QQuickItem *toggle = harness.item("first");
        QVERIFY(toggle);
        QVERIFY(toggle->property("checked").toBool());
        toggle->setEnabled(false);
        // Only the drawing changes: the controller's setting is still true and nothing has been
        // written.
        QVERIFY(!toggle->property("checked").toBool());
        harness.click(toggle);
        QVERIFY(staysTrue([&] { return controller.writes == 0; }));
        toggle->setEnabled(true);
        QVERIFY(toggle->property("checked").toBool());
        // Changes the value from the controller's side to show that the switch still follows it
        // after being disabled and enabled again.
        controller.setSettingNow(false);
        QCOMPARE(toggle->property("checked").toBool(), false);
    }

    // The language and window-size boxes against the real AppController, its catalogues and a
    // settings store of the test's own.
    void languageBox_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<bool>("catalogues");
        QTest::addColumn<QString>("shownAtStart");
        QTest::addColumn<QStringList>("offeredAtStart");
        QTest::addColumn<QStringList>("checkedAtStart");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("offeredAfterRestart");

        const QStringList none;
        // These seven are offered in every row. The stored language comes after them when it is
        // not among them, then the system's: Korean stored on a German system gives seven, ko_KR,
        // de_DE. A language that is both is added once.
        const QStringList seven{"en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN"};
        const QStringList german = seven + QStringList{"de_DE"};
        // clang-format off
        QTest::newRow("stored code shows its entry") << "en_US" << "es_ES" << "" << true << "Español (ES-ES)" << seven
            << QStringList{"es_ES"} << "es_ES" << "Español (ES-ES)" << none << seven;
        QTest::newRow("Korean stored on an English system: offered, shown and checked")
            << "en_US" << "ko_KR" << "" << true << "한국어 (KO-KR)" << seven + QStringList{"ko_KR"}
            << QStringList{"ko_KR"} << "ko_KR" << "한국어 (KO-KR)" << none << seven + QStringList{"ko_KR"};
        QTest::newRow("Arabic system: Arabic offered, shown and checked")
            << "ar_SA" << "ar_SA" << "" << true << "العربية (AR-SA)" << seven + QStringList{"ar_SA"}
            << QStringList{"ar_SA"} << "ar_SA" << "العربية (AR-SA)" << none << seven + QStringList{"ar_SA"};
        // German stays in the list after the change to English because it is the system's
        // language, although it is no longer the stored one.
        QTest::newRow("German system, English tried: German still offered, after a restart too")
            << "de_DE" << "de_DE" << "en_US" << true << "Deutsch (DE-DE)" << german << QStringList{"de_DE"}
            << "en_US" << "English (EN-US)" << QStringList{"Language changed"} << german;
        // The notice is expected in the language just chosen, not in the one left, so the new
        // catalogue has to be loaded before the text is translated.
        QTest::newRow("German system, German picked back after English")
            << "de_DE" << "en_US" << "de_DE" << true << "English (EN-US)" << german << QStringList{"en_US"}
            << "de_DE" << "Deutsch (DE-DE)" << QStringList{"Sprache geändert"} << german;
        QTest::newRow("Korean stored on a German system: both offered")
            << "de_DE" << "ko_KR" << "" << true << "한국어 (KO-KR)" << seven + QStringList{"ko_KR", "de_DE"}
            << QStringList{"ko_KR"} << "ko_KR" << "한국어 (KO-KR)" << none << seven + QStringList{"ko_KR", "de_DE"};
        QTest::newRow("Spanish chosen: the notice in Spanish")
            << "en_US" << "en_US" << "es_ES" << true << "English (EN-US)" << seven << QStringList{"en_US"} << "es_ES"
            << "Español (ES-ES)" << QStringList{"Idioma cambiado"} << seven;
        QTest::newRow("Portuguese chosen: the notice in Portuguese")
            << "en_US" << "en_US" << "pt_BR" << true << "English (EN-US)" << seven << QStringList{"en_US"} << "pt_BR"
            << "Português (PT-BR)" << QStringList{"Idioma alterado"} << seven;
        QTest::newRow("language in use chosen again: nothing") << "en_US" << "es_ES" << "es_ES" << true
            << "Español (ES-ES)" << seven << QStringList{"es_ES"} << "es_ES" << "Español (ES-ES)" << none << seven;
        QTest::newRow("catalogue missing: nothing changes") << "en_US" << "es_ES" << "ru_RU" << false
            << "Español (ES-ES)" << seven << QStringList{"es_ES"} << "es_ES" << "Español (ES-ES)" << none << seven;
        // clang-format on
    }
    void languageBox()
    {
        QFETCH(QString, system);
        QFETCH(QString, stored);
        QFETCH(QString, pick);
        QFETCH(bool, catalogues);
        QFETCH(QString, shownAtStart);
        QFETCH(QStringList, offeredAtStart);
        QFETCH(QStringList, checkedAtStart);
        QFETCH(QString, storedAfter);
        QFETCH(QString, shownAfter);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, offeredAfterRestart);

        SettingsBoxes boxes;
        QVERIFY2(boxes.window, qPrintable(boxes.error));
        auto *app = boxes.appController();
        QVERIFY(app);
        QTemporaryDir empty;
        const QString systemBefore = app->systemLanguage;
        // System and stored language are set before the box is made, as the box keeps the list it
        // started with.
        app->systemLanguage = system;
        app->setProperty("applicationLanguage", stored);
        QCOMPARE(app->property("applicationLanguage").toString(), stored);
        // Pointed at an empty directory only after the stored language is in place, so that the
        // pick is the one step that lacks its catalogue.
        if (!catalogues)
            app->translationsDirectory = empty.path();

        QObject *box = boxes.makeBox("ComboBoxLocale");
        QVERIFY(box);
        QCOMPARE(box->property("displayText").toString(), shownAtStart);
        const auto atStart = boxes.languageRows(box);
        QCOMPARE(atStart.offered, offeredAtStart);
        QCOMPARE(atStart.checked, checkedAtStart);
        // One height for every row, whichever is checked and whatever its letters: the list is
        // sized from the rows it made, and a shorter guess left the last row out.
        QStringList heights;
        for (qreal height : atStart.heights)
            heights << QString::number(height);
        for (qreal height : atStart.heights)
            QVERIFY2(qFuzzyCompare(height, atStart.heights.first()), qPrintable("row heights " + heights.join(", ")));
        QCOMPARE(app->property("applicationLanguage").toString(), stored); // the completion writes nothing

        if (!pick.isEmpty())
            boxes.pick(box, pick, "acronym");
        QCOMPARE(app->property("applicationLanguage").toString(), storedAfter);
        // The property and the store are compared separately: a choice has to reach both, and a
        // choice that fails has to leave both alone.
        QCOMPARE(boxes.storage->user.language.value().toString(), storedAfter);
        QCOMPARE(box->property("displayText").toString(), shownAfter);
        QCOMPARE(boxes.toasts(), toasts);
        // The list stays as it was while the box lives; a box made anew (the next start's, or
        // General Settings') offers the system's language and the one now in use.
        QCOMPARE(boxes.languageRows(box).offered, offeredAtStart);
        // The first box still exists; the new one reads the languages afresh, which is how the
        // test stands in for a restart.
        QObject *again = boxes.makeBox("ComboBoxLocale");
        QVERIFY(again);
        const auto afterRestart = boxes.languageRows(again);
        QCOMPARE(afterRestart.offered, offeredAfterRestart);
        QCOMPARE(afterRestart.checked, QStringList{storedAfter});
        QCOMPARE(again->property("displayText").toString(), shownAfter);
        // The catalogues come back before the language is reset, since a choice without its
        // catalogue changes nothing, as the last row shows. The settings outlive this row, so the
        // next one relies on this.
        app->translationsDirectory = QStringLiteral(":/translations");
        app->systemLanguage = systemBefore;
        app->setProperty("applicationLanguage", QStringLiteral("en_US"));
    }

    void windowSizeBox()
    {
        SettingsBoxes boxes;
        QVERIFY2(boxes.window, qPrintable(boxes.error));
        auto *app = boxes.appController();
        // -1 stands for no size chosen: the box then has no current entry and its size text is
        // empty.
        app->setProperty("applicationWindowSize", -1);
        QObject *box = boxes.makeBox("ComboBoxWindowSize");
        QVERIFY(box);
        QCOMPARE(box->property("currentIndex").toInt(), -1);
        QCOMPARE(box->findChild<QObject *>("windowSizeText")->property("text").toString(), QString());

        // Index 1 is the scale 0.75. Of the 1440 x 810 that the window has at full scale, that
        // makes 1080 x 607.5, shown as 1080 x 608.
        boxes.pickIndex(box, 1);
        QCOMPARE(boxes.main()->property("resizeAspectRatio").toReal(), 0.75);
        QCOMPARE(app->property("applicationWindowSize").toInt(), 1);
        QCOMPARE(boxes.storage->general.window_size.value().toInt(), 1);
        QCOMPARE(boxes.toasts(), QStringList{"Window Size changed"});
        QCOMPARE(box->findChild<QObject *>("windowSizeText")->property("text").toString(),
                 QStringLiteral("(1080 x 608)"));

        // Every pick applies, also of the entry already current.
        boxes.pickIndex(box, 1);
        // The toast is what tells the repeated pick from one that was ignored, as index, scale and
        // stored value stay the same.
        QCOMPARE(boxes.toasts().size(), 2);
        boxes.pickIndex(box, 0);
        QCOMPARE(boxes.main()->property("resizeAspectRatio").toReal(), 1.0);
        QCOMPARE(app->property("applicationWindowSize").toInt(), 0);
        // The store is shared by the whole process, so the choice is cleared again.
        app->setProperty("applicationWindowSize", -1);
    }
};

QUORVAN_APP_TEST(tst_asynccontroller, TestAsyncController)
#include "tst_asynccontroller.moc"
