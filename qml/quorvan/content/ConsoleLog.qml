import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import quorvan

// The developer's log window ("debug-banners"): the lines about pictures, banners and remote
// configuration, as the log's console writer formats them. It keeps the last lines only, so a
// long run does not grow it without end.
Window {
    id: consoleLog
    objectName: "console"

    // Whether the first line has shown the window: later lines never bring back a window the
    // user closed.
    property bool shown: false
    readonly property int maxLines: 1000

    title: "Log Window"
    width: 800
    height: 600
    visible: true
    color: Theme.consoleBackground

    // Made by a loader outside any window, it waits for a show of its own.
    Component.onCompleted: show()

    ScrollView {
        anchors.fill: parent

        TextArea {
            id: logList
            objectName: "logList"

            // Every line kept, oldest first.
            property var logModel: []

            readOnly: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            color: Theme.consoleText
            font.family: Theme.monospaceFontFamily
            font.pixelSize: 13
            background: Rectangle { color: Theme.transparent }

            Connections {
                target: AppController
                function onNewLogLine(line) {
                    if (!consoleLog.shown) {
                        consoleLog.show()
                        consoleLog.shown = true
                    }
                    const lines = logList.logModel.concat([line])
                    if (lines.length > consoleLog.maxLines) {
                        // Only past the limit is the text rebuilt; below it a line is appended.
                        logList.logModel = lines.slice(lines.length - consoleLog.maxLines)
                        logList.text = logList.logModel.join("<br>")
                    } else {
                        logList.logModel = lines
                        logList.append(line)
                    }
                    logList.cursorPosition = logList.length
                }
            }
        }
    }
}
