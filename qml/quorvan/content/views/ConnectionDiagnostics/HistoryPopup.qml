import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import quorvan

// The past game ping results, one row per game, the latest run first, each with a control that
// pings that game again. It reads the history once, when it is made.
SidePanel {
    id: popup

    // Entries that lack a field show it empty rather than failing.
    property var historyData: Scripts.newestFirstRecords(GamesPingController.getHistory())

    width: 609
    height: main.height
    y: parent ? parent.y - navbarLoader.height : 0
    onClosed: main.overlay = false

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: Theme.spaceHair
        anchors.bottomMargin: 25
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 13

        AnalyzerPanelHeader {
            id: headerHistoryRowLayout
            panel: popup
            title: qsTr("History")
            titleWeight: 600
            titleSize: Theme.fontTitle
            subtitle: qsTr("Past ping results")
            subtitleSize: Theme.fontBody
            closeName: "closeHistory"
        }
        Rectangle {
            id: historyArea
            readonly property real margin: 24 * main.resizeAspectRatio
            color: Theme.transparent
            border.width: 1
            border.color: Theme.separator
            radius: Theme.radiusRow
            clip: true
            Layout.preferredHeight: column.height - headerHistoryRowLayout.height
            Layout.fillWidth: true

            ListView {
                id: historyListView
                objectName: "historyListView"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: historyArea.margin
                height: contentHeight - 2 * historyArea.margin >= historyArea.height - 2 * historyArea.margin
                        ? historyArea.height - 2 * historyArea.margin : contentHeight
                model: popup.historyData
                clip: true
                spacing: Theme.spaceLoose * main.resizeAspectRatio
                delegate: RowLayout {
                    id: delegateRow
                    required property var modelData
                    readonly property int appId: Number(modelData.appId) || 0
                    objectName: "historyRow"
                    width: historyListView.width
                    height: 36
                    spacing: 0

                    RowLayout {
                        spacing: Theme.spaceCompact
                        Layout.fillWidth: true

                        AppIcon {
                            id: gameImage
                            iconSource: "image://appicon/" + delegateRow.appId
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                        }
                        Text {
                            objectName: "historyGame"
                            text: delegateRow.modelData.appName === undefined ? "" : String(delegateRow.modelData.appName)
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                        }
                        Text {
                            objectName: "historyDate"
                            // The date and the time one left-to-right run (an isolate): in a
                            // mirrored window the bidirectional algorithm would otherwise put the
                            // time's "AM" before its figures and the time before the date.
                            text: qsTr("Last result ") + "\u2066" + Scripts.formatTimestampWithLocale(
                                      Number(delegateRow.modelData.timestamp) || 0, AppController.applicationLanguage) + "\u2069"
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontBody
                        }
                        Rectangle {
                            color: Theme.separator
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: 22
                        }
                        CutTextWithTip {
                            id: ispText
                            objectName: "ispText"
                            tipName: "ispToolTip"
                            text: delegateRow.modelData.isp === undefined ? "" : String(delegateRow.modelData.isp)
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontBody
                            Layout.fillWidth: true
                        }
                    }
                    Item {
                        id: icon
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 24
                        Layout.alignment: Qt.AlignRight
                        Text {
                            objectName: "repeatGlyph"
                            text: "\uf021"
                            horizontalAlignment: Text.AlignRight
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            color: mouseAreaIcon.containsMouse ? Theme.accent : Theme.textLight
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontLarge
                        }
                        MouseArea {
                            id: mouseAreaIcon
                            objectName: "repeatPing"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            hoverEnabled: true
                            onClicked: {
                                pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                                                     "ContinentSelection", {
                                                         "appId": delegateRow.appId,
                                                         "gameName": delegateRow.modelData.appName === undefined
                                                                     ? "" : String(delegateRow.modelData.appName),
                                                         "gameIcon": "image://appicon/" + delegateRow.appId
                                                     })
                                main.overlay = false
                            }
                        }
                    }
                }
            }
        }
    }
}
