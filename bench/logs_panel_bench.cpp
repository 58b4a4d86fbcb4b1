// The real-time monitoring's log panel open on 1,000 lines while 1,000 more arrive: each line put
// into the view's model at the top, where the view stays (the panel's way), against the whole log
// handed to the view again per line and the bottom-up view moved to its end (every shown row
// rebuilt each time). Both views carry the panel's row (time, server chip, message).
//
// Output: microseconds per arriving line for each way, and the reassign/append ratio of the same
// run.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

const char *const kPanel = R"(
import QtQuick
Window {
    width: 609; height: 900
    property bool appendRows: true
    property var logData: []
    function pushLog(i) {
        const record = {"time": "18/12/2026  05:00:00", "server": i % 3 ? "127.0.0.1" : "", "message": "Line " + i}
        if (appendRows) {
            // The panel's way: the newest row goes in at the top, the view stays there.
            rows.insert(0, record)
            if (rows.count > 1000)
                rows.remove(1000, rows.count - 1000)
            if (!list.atYBeginning)
                list.positionViewAtBeginning()
        } else {
            // The whole log handed to the view again, drawn from the bottom up.
            logData.push(record)
            list.model = logData
            list.positionViewAtEnd()
        }
    }
    ListModel { id: rows }
    ListView {
        id: list
        anchors.fill: parent
        spacing: 20
        verticalLayoutDirection: appendRows ? ListView.TopToBottom : ListView.BottomToTop
        model: appendRows ? rows : []
        delegate: Row {
            readonly property var record: appendRows ? model : modelData
            height: 28
            spacing: 16
            Text { padding: 5; text: record.time }
            Rectangle {
                visible: record.server !== ""
                height: 28; width: name.width + 32; radius: 4; color: "#242933"
                Text { id: name; leftPadding: 8; anchors.verticalCenter: parent.verticalCenter; text: record.server }
            }
            Text { padding: 5; text: record.message }
        }
    }
}
)";

// Microseconds per line of the second thousand.
double run(QQmlEngine &engine, bool appendRows)
{
    QQmlComponent component(&engine);
    component.setData(kPanel, QUrl());
    std::unique_ptr<QObject> panel(component.createWithInitialProperties({{"appendRows", appendRows}}));
    if (!panel) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    static_cast<QQuickWindow *>(panel.get())->show();
    for (int i = 0; i < 1000; ++i)
        QMetaObject::invokeMethod(panel.get(), "pushLog", Q_ARG(QVariant, i));
    QElapsedTimer timer;
    timer.start();
    for (int i = 1000; i < 2000; ++i)
        QMetaObject::invokeMethod(panel.get(), "pushLog", Q_ARG(QVariant, i));
    return double(timer.nsecsElapsed()) / 1000.0 / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    const double append = run(engine, true);
    const double reassign = run(engine, false);
    if (append <= 0 || reassign <= 0)
        return 1;
    std::printf("logs_panel_append_us_per_line %.2f\n", append);
    std::printf("logs_panel_reassign_us_per_line %.2f\n", reassign);
    std::printf("logs_panel_reassign_over_append_ratio %.1f\n", reassign / append);
    return 0;
}
