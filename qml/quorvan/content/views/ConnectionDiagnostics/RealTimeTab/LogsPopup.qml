import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The log's parts are named for the tests that read them.
// qmllint disable deferred-property-id

// The real-time monitoring's log at the page's right edge: every line the controller keeps,
// then each new one, newest on top, with the server's name and colour beside it. Each line goes
// into the view's model at the top as it comes, and the view stays at the top: handing the view
// the whole log again, or moving a bottom-up view to its end, rebuilt every row for each line.
SidePanel {
    id: popup

    width: 609 * main.resizeAspectRatio
    height: main.height
    y: parent ? parent.y - navbarLoader.height : 0

    onClosed: main.overlay = false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceFrame * main.resizeAspectRatio
        spacing: 27 * main.resizeAspectRatio

        AnalyzerPanelHeader {
            panel: popup
            title: qsTr("Registered Logs")
            titleName: "logsTitle"
            subtitle: qsTr("Timestamp | Events")
            subtitleName: "logsLegend"
            closeName: "closeLogs"
            stretches: false
            Layout.fillWidth: true
            Layout.preferredHeight: 36 * main.resizeAspectRatio
        }

        Rectangle {
            id: logsArea
            objectName: "logsArea"
            // The panel's copy of the log, newest first, capped as the controller's is.
            readonly property int maxLines: 1000
            property alias logData: logModel

            function pushLog(line) {
                const server = line.server === undefined || line.server === null ? "" : String(line.server)
                const key = amazonServersListModel.find(server) !== undefined ? "amazonaws" : server
                logModel.insert(0, {"time": String(line.time), "message": String(line.message), "server": key})
                if (logModel.count > maxLines)
                    logModel.remove(maxLines, logModel.count - maxLines)
            }
            function updateLogs() {
                if (!statisticsListView.atYBeginning)
                    statisticsListView.positionViewAtBeginning()
            }

            color: Theme.transparent
            border.width: 1
            border.color: Theme.separator
            radius: Theme.radiusRow
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 702 * main.resizeAspectRatio - 24 * main.resizeAspectRatio

            Component.onCompleted: {
                const lines = DiagnosticsController.log
                for (let i = Math.max(0, lines.length - maxLines); i < lines.length; ++i)
                    pushLog(lines[i])
                updateLogs()
            }

            // This Qt's QML tools lack the description of ListModel.
            // qmllint disable
            ListModel { id: logModel }
            // qmllint enable

            Connections {
                target: DiagnosticsController
                function onLogMessage(line) {
                    if (!line || line.time === undefined || line.message === undefined)
                        return
                    logsArea.pushLog(line)
                    logsArea.updateLogs()
                }
            }

            ListView {
                id: statisticsListView
                objectName: "statisticsListView"
                readonly property real margin: 24 * main.resizeAspectRatio
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: margin
                height: Math.min(contentHeight, logsArea.height - 2 * margin)
                spacing: Theme.spaceLoose * main.resizeAspectRatio
                clip: true
                model: logModel

                ScrollBar.vertical: ScrollBar {
                    id: verticalScrollBar
                    width: 10
                    policy: statisticsListView.contentHeight > statisticsListView.height
                            ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    background: Rectangle { color: Theme.transparent; radius: Theme.radiusBox }
                    contentItem: Rectangle { color: Theme.input; radius: Theme.radiusBox }
                }

                delegate: Row {
                    id: logRow
                    required property string time
                    required property string message
                    required property string server
                    readonly property var entry: findServer(logRow.server)
                    // The controller's own lines too ("Monitoring started"): no entry has their
                    // empty server, so they stand back at half strength like a removed server's.
                    readonly property bool removed: !(entry && entry.serverName)
                    readonly property string serverName: entry && entry.serverName ? entry.serverName
                                                                                   : qsTr("Server removed")
                    objectName: "logRow"
                    width: statisticsListView.width
                    height: 28 * main.resizeAspectRatio
                    spacing: Theme.spaceWide * main.resizeAspectRatio

                    Text {
                        id: logTime
                        objectName: "logTime"
                        text: logRow.time
                        textFormat: Text.PlainText
                        padding: 5
                        // A face whose line is taller than the row (Arabic's) stands on the row's
                        // middle, level with the server's chip, rather than hanging below it.
                        y: contentHeight > logRow.height ? (logRow.height - height) / 2 : 0
                        color: Theme.cardKey
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                        opacity: logRow.removed ? 0.5 : 1
                    }
                    Rectangle {
                        id: serverIndicator
                        objectName: "serverIndicator"
                        visible: logRow.server !== ""
                        color: Theme.highlight
                        radius: Theme.radiusSmall
                        height: logRow.height
                        width: serverNameRow.width
                        opacity: logRow.removed ? 0.5 : 1
                        Row {
                            id: serverNameRow
                            width: serverNameText.width + indicator.width + 24 * main.resizeAspectRatio
                            height: serverIndicator.height
                            spacing: 12 * main.resizeAspectRatio
                            Text {
                                id: serverNameText
                                objectName: "serverNameText"
                                anchors.verticalCenter: parent.verticalCenter
                                // On the chip's start side, which the mirrored row turns over.
                                leftPadding: Theme.rightToLeft ? 0 : 8
                                rightPadding: Theme.rightToLeft ? 8 : 0
                                text: logRow.serverName
                                textFormat: Text.PlainText
                                color: Theme.textLight
                                font.family: Theme.fontFamily
                                font.weight: 700
                                font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                            }
                            Rectangle {
                                id: indicator
                                objectName: "serverDot"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                radius: Theme.radiusCard
                                color: logRow.entry && logRow.entry.color ? logRow.entry.color : Theme.seriesCustom
                            }
                        }
                    }
                    Text {
                        id: logMessage
                        objectName: "logMessage"
                        // The rest of the row, the line elided at its end (whole in its tool tip)
                        // rather than cut mid-letter by the panel's edge.
                        width: Math.max(0, logRow.width - logTime.width - logRow.spacing
                                           - (serverIndicator.visible ? serverIndicator.width + logRow.spacing : 0))
                        text: logRow.message
                        textFormat: Text.PlainText
                        padding: 5
                        y: contentHeight > logRow.height ? (logRow.height - height) / 2 : 0
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        color: Theme.cardValue
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                        opacity: logRow.removed ? 0.5 : 1
                        HoverHandler { id: logMessageHover }
                        QuorvanToolTip {
                            title: logRow.message
                            visible: logMessageHover.hovered && logMessage.truncated
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
