// The window writes some controllers' members by name (Main.qml's setControllerProperty): each
// name it writes is a writable property of the real controller, so the call never throws.
#include "controllers/appcontroller.h"
#include "controllers/fsselectioncontroller.h"
#include "controllers/gamepagecontroller.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

class TestMainWindowWrites : public QObject {
    Q_OBJECT
private slots:
    void everyWrittenNameIsAWritableProperty()
    {
        // The keys are spelled as the first argument appears in the QML source, so a nested object
        // is listed under its full dotted path. Only static meta-objects are used; no controller
        // is constructed.
        const QHash<QString, const QMetaObject *> controllers = {
            {QStringLiteral("AppController"), &AppController::staticMetaObject},
            {QStringLiteral("GamePageController"), &GamePageController::staticMetaObject},
            {QStringLiteral("GamePageController.fsSelectionController"), &FsSelectionController::staticMetaObject},
        };
        QFile file(QStringLiteral(QUORVAN_MAIN_QML));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QString source = QString::fromUtf8(file.readAll());
        // Matches calls whose second argument is a quoted literal, with dots allowed in the first.
        // The backslash before the last quote keeps a bracket and quote from ending the raw string
        // early; to the regular expression it is a plain quote.
        static const QRegularExpression call(QStringLiteral(R"(setControllerProperty\(\s*([\w.]+)\s*,\s*"(\w+)\")"));
        int calls = 0;
        for (auto it = call.globalMatch(source); it.hasNext();) {
            const auto match = it.next();
            const QString object = match.captured(1);
            const QString name = match.captured(2);
            // An object missing from the table yields null and fails the next check, so a newly
            // written controller cannot go unnoticed.
            const QMetaObject *meta = controllers.value(object);
            QVERIFY2(meta, qPrintable(QStringLiteral("%1 written by name: add its class here").arg(object)));
            const int index = meta->indexOfProperty(name.toLatin1().constData());
            QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no property \"%2\"").arg(object, name)));
            QVERIFY2(meta->property(index).isWritable(),
                     qPrintable(QStringLiteral("%1.%2 is read-only").arg(object, name)));
            ++calls;
        }
        // Without this, a pattern that matches nothing would let the test pass.
        QVERIFY2(calls > 0, "the calls are found");
    }
};

QUORVAN_TEST_GUILESS(tst_mainwindowwrites, TestMainWindowWrites)
#include "tst_mainwindowwrites.moc"
