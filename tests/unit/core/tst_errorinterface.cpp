/*
 * Checks the process-wide dialog queue and the questions built on it, with the test standing in
 * for the QML view. showDialog() announces a dialog at once or lines it up behind the one on
 * screen, and returns a callback object on which the requester hears what happens. The view
 * reports back through leftButtonClicked(), rightButtonClicked() and dismissed(), and only
 * dismissed() moves the queue on. MessageDialog turns these reports into accepted or rejected,
 * followed by dismissed. Since the reporter is shared, each test ends by emptying it.
 */
#include "core/dialogcallback.h"
#include "core/errorinterface.h"
#include "core/messagedialog.h"
#include "core/messagetype.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

struct ShownDialog {
    // The order of the members matters: the recorder fills them by position from the signal's
    // arguments, and swapped strings would still compile.
    QString title, message, severity, left, right;
    bool leftActive;
};

// Everything QML would be told, in order.
class QmlSide {
public:
    QmlSide()
    {
        // The connection is bound to context and ends with this object. Without that the shared
        // reporter would go on calling a lambda whose this pointer is dead.
        QObject::connect(
            ErrorInterface::instance(), &ErrorInterface::displayDialog, &context,
            [this](QString title, QString message, QString severity, QString left, QString right, bool active) {
                shown.push_back({title, message, severity, left, right, active});
            });
    }
    QStringList titles() const
    {
        QStringList out;
        for (const auto &d : shown)
            out << d.title;
        return out;
    }
    QObject context;
    std::vector<ShownDialog> shown;
};

// Leaves the process-wide reporter with nothing shown and nothing waiting.
void closeEverything()
{
    // One dialog on screen and five waiting make six at most, so eight calls are enough; the
    // surplus ones change nothing.
    for (int i = 0; i < 8; ++i)
        ErrorInterface::instance()->dismissed();
    // Delivers what was put off to the next turn, such as the dismissal of a refused dialog.
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly because processEvents() alone does not carry them out
    // when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The returned handle is not the caller's to delete; it removes itself some time after its
// dismissal.
DialogCallback *show(const QString &title)
{
    return ErrorInterface::instance()->showDialog(title, QStringLiteral("text of ") + title, MessageType::Warning,
                                                  QString(), QString(), false);
}

} // namespace

class TestErrorInterface : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also when a check has
    // failed.
    void cleanup() { closeEverything(); }

    void severityNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("success") << 0 << "success";
        QTest::newRow("info") << 1 << "info";
        QTest::newRow("warning") << 2 << "warning";
        QTest::newRow("error") << 3 << "error";
        // A number without a name gives an empty string, and the dialog is still shown with that
        // empty severity.
        QTest::newRow("seven") << 7 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void severityNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(message_type_name(type), name);

        QmlSide qml;
        ErrorInterface::instance()->showDialog("t", "m", type, "L", "R", true);
        QCOMPARE(qml.shown.size(), std::size_t(1));
        QCOMPARE(qml.shown[0].severity, name);
    }

    void firstDialogIsShownBeforeShowDialogReturns()
    {
        QmlSide qml;
        // Serves as the connection's context, so the lambda that writes to shownSeen is gone once
        // the test returns.
        QObject probe;
        bool shownSeen = false;
        // shown fires inside showDialog: a requester connecting afterwards cannot see it.
        QObject::connect(ErrorInterface::instance(), &ErrorInterface::displayDialog, &probe, [&] { shownSeen = true; });
        DialogCallback *callback =
            ErrorInterface::instance()->showDialog("Title", "Message", MessageType::Error, "Left", "Right", true);
        QVERIFY(callback);
        QVERIFY(shownSeen);
        QCOMPARE(qml.shown.size(), std::size_t(1));
        const ShownDialog &d = qml.shown[0];
        QCOMPARE(d.title, QString("Title"));
        QCOMPARE(d.message, QString("Message"));
        QCOMPARE(d.severity, QString("error"));
        QCOMPARE(d.left, QString("Left"));
        QCOMPARE(d.right, QString("Right"));
        QVERIFY(d.leftActive);
    }

    void waitingDialogsAppearInCallOrderOnDismiss()
    {
        QmlSide qml;
        DialogCallback *first = show("one");
        DialogCallback *second = show("two");
        // Attaching the spy after the call is early enough, because a waiting dialog emits shown
        // only when its turn comes.
        QSignalSpy secondShown(second, &DialogCallback::shown);
        show("three");
        QCOMPARE(qml.titles(), QStringList({"one"}));

        QSignalSpy firstDismissed(first, &DialogCallback::dismissed);
        // A single call closes "one" and puts "two" on screen before it returns, so the spies can
        // be read without waiting.
        ErrorInterface::instance()->dismissed();
        QCOMPARE(firstDismissed.size(), 1);
        QCOMPARE(secondShown.size(), 1);
        QCOMPARE(qml.titles(), QStringList({"one", "two"}));
        ErrorInterface::instance()->dismissed();
        QCOMPARE(qml.titles(), QStringList({"one", "two", "three"}));
    }

    void sixthWaitingDialogIsDiscardedOnTheNextTurn()
    {
        LogCapture log;
        QmlSide qml;
        show("shown");
        for (int i = 1; i <= 5; ++i)
            show(QStringLiteral("waiting %1").arg(i));
        // One dialog is on screen and five wait, so this seventh request finds the queue full. The
        // caller still gets a valid handle and needs no null check.
        DialogCallback *discarded =
            ErrorInterface::instance()->showDialog("extra", "too many", MessageType::Info, "", "", false);
        QVERIFY(discarded);
        // The refusal is delivered from the event loop, which gives the caller time to connect
        // before dismissed fires.
        QSignalSpy dismissed(discarded, &DialogCallback::dismissed);
        QSignalSpy shown(discarded, &DialogCallback::shown);
        // QPointer turns null when the object is deleted, so the check below never touches freed
        // memory.
        QPointer<DialogCallback> guard(discarded);
        QCOMPARE(dismissed.size(), 0); // not before the caller is back in the event loop
        QVERIFY(log.contains("Max number of queued dialogs reached, discarding extra - too many", LogError));

        QTRY_COMPARE(dismissed.size(), 1);
        QTRY_VERIFY(guard.isNull()); // the handle deleted itself
        QCOMPARE(shown.size(), 0);

        // Six calls walk through the dialog on screen and the five behind it; "extra" must not
        // turn up among the titles.
        for (int i = 0; i < 6; ++i)
            ErrorInterface::instance()->dismissed();
        QCOMPARE(qml.titles(), QStringList({"shown", "waiting 1", "waiting 2", "waiting 3", "waiting 4", "waiting 5"}));
    }

    void buttonsReachTheShownDialogAndOnlyDismissCloses_data()
    {
        QTest::addColumn<bool>("left");
        QTest::newRow("left") << true;
        QTest::newRow("right") << false;
    }
    void buttonsReachTheShownDialogAndOnlyDismissCloses()
    {
        QFETCH(bool, left);
        DialogCallback *callback = show("question");
        QStringList events;
        QObject::connect(callback, &DialogCallback::leftButtonClicked, [&] { events << "left"; });
        QObject::connect(callback, &DialogCallback::rightButtonClicked, [&] { events << "right"; });
        QObject::connect(callback, &DialogCallback::dismissed, [&] { events << "dismissed"; });
        QPointer<DialogCallback> guard(callback);
        DialogCallback *next = show("next");
        QSignalSpy nextShown(next, &DialogCallback::shown);

        if (left)
            ErrorInterface::instance()->leftButtonClicked();
        else
            ErrorInterface::instance()->rightButtonClicked();
        QCOMPARE(nextShown.size(), 0); // a button does not close the dialog
        ErrorInterface::instance()->dismissed();
        // Exactly one click and then the dismissal, in that order, reach the handle of the dialog
        // that was on screen.
        QCOMPARE(events, QStringList({left ? "left" : "right", "dismissed"}));
        QCOMPARE(nextShown.size(), 1);
        QTRY_VERIFY(guard.isNull());
    }

    void secondDismissClosesTheNextDialogWithoutAnswer()
    {
        QmlSide qml;
        show("first");
        DialogCallback *second = show("second");
        QSignalSpy left(second, &DialogCallback::leftButtonClicked);
        QSignalSpy dismissed(second, &DialogCallback::dismissed);
        ErrorInterface::instance()->dismissed();
        // The second call hits "second", which the first one brought up. It closes without a
        // button signal, so the requester sees a dismissal and no answer.
        ErrorInterface::instance()->dismissed();
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(left.size(), 0);
        // Nothing shown any more: further calls change nothing.
        ErrorInterface::instance()->dismissed();
        ErrorInterface::instance()->leftButtonClicked();
        ErrorInterface::instance()->rightButtonClicked();
        QCOMPARE(qml.titles(), QStringList({"first", "second"}));
    }

    void userMessageCallsWithoutReceiverAreIgnored()
    {
        // Nothing is connected to take these calls, so the test passes simply by getting through
        // them.
        ErrorInterface::instance()->notifyUserMessageShown(42);
        ErrorInterface::instance()->dontShowUserMessageAnymore(42);
    }

    // MessageDialog

    void questionAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("left then close") << "left" << QStringList({"accepted", "dismissed"});
        QTest::newRow("right then close") << "right" << QStringList({"rejected", "dismissed"});
        // Closing without a button counts as a refusal: rejected is emitted first and dismissed
        // after it, just as with an explicit No.
        QTest::newRow("close without answer") << "close" << QStringList({"rejected", "dismissed"});
    }
    void questionAnswers()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        LogCapture log;
        QmlSide qml;
        MessageDialog *question = MessageDialog::createQuestion("Continue?", "Connections will close.", "Go on?");
        // The question is logged when it is created, before ask() and without the final "Go on?".
        QVERIFY(log.contains("Question: [Continue?] Connections will close.", LogInfo));
        QStringList events;
        QObject::connect(question, &MessageDialog::accepted, [&] { events << "accepted"; });
        QObject::connect(question, &MessageDialog::rejected, [&] { events << "rejected"; });
        QObject::connect(question, &MessageDialog::dismissed, [&] { events << "dismissed"; });
        QPointer<MessageDialog> guard(question);
        // Handlers are connected first because ask() shows the dialog before it returns when
        // nothing else is on screen.
        question->ask();

        QCOMPARE(qml.shown.size(), std::size_t(1));
        // The text and the question become one message, separated by an empty line.
        QCOMPARE(qml.shown[0].message, QString("Connections will close.\n\nGo on?"));
        QCOMPARE(qml.shown[0].severity, QString("info"));
        QCOMPARE(qml.shown[0].left, QString("Yes"));
        QCOMPARE(qml.shown[0].right, QString("No"));
        QVERIFY(qml.shown[0].leftActive);

        if (action == "left")
            ErrorInterface::instance()->leftButtonClicked();
        else if (action == "right")
            ErrorInterface::instance()->rightButtonClicked();
        // Needed for every row: a click alone leaves the dialog on screen, and for "close" this
        // call is the whole reaction.
        ErrorInterface::instance()->dismissed();
        QCOMPARE(events, expected);
        QTRY_VERIFY(guard.isNull());
    }

    void askingTwiceShowsOnce()
    {
        QmlSide qml;
        MessageDialog *question = MessageDialog::createQuestion("T", "text", "question");
        question->ask();
        // The second call has no effect, so one question cannot take two places in the queue.
        question->ask();
        QCOMPARE(qml.shown.size(), std::size_t(1));
    }

    void sixthQueuedQuestionIsRejectedUnseen()
    {
        QmlSide qml;
        show("on screen");
        // Declared before context and therefore destroyed after it, so the connections are cut
        // before the vector that their lambdas write to goes away.
        std::vector<QStringList> events(6);
        QObject context; // the questions still waiting outlive this test
        for (int i = 0; i < 6; ++i) {
            MessageDialog *question = MessageDialog::createQuestion(QStringLiteral("q%1").arg(i), "text", "?");
            // The index is captured by value, since i has moved on by the time a signal arrives.
            QObject::connect(question, &MessageDialog::accepted, &context, [&events, i] { events[i] << "accepted"; });
            QObject::connect(question, &MessageDialog::rejected, &context, [&events, i] { events[i] << "rejected"; });
            QObject::connect(question, &MessageDialog::dismissed, &context, [&events, i] { events[i] << "dismissed"; });
            question->ask();
        }
        // q0 to q4 take the five waiting places and q5 is refused, but its signals come only from
        // the event loop, never from inside ask().
        QVERIFY(events[5].isEmpty());
        // An unseen question still gets a full answer, rejected and then dismissed, so a requester
        // waiting for either is not left hanging.
        QTRY_COMPARE(events[5], QStringList({"rejected", "dismissed"}));
        for (int i = 0; i < 5; ++i)
            QVERIFY(events[i].isEmpty());
        QVERIFY(!qml.titles().contains("q5"));
    }
};

QUORVAN_TEST_GUILESS(tst_errorinterface, TestErrorInterface)
#include "tst_errorinterface.moc"
