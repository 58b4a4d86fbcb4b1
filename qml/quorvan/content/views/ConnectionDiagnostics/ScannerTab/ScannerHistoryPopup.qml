import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The stored scans at the page's right edge, newest first: when each ran, the provider at the
// time and its tests (or "Failed"); a row that has results asks the page to show it.
SidePanel {
    id: popup

    // The rows, read once: the controller tells no change of its history.
    property var historyData: Scripts.newestFirst(ScannerController.getHistory())
    readonly property var iconData: ({
        "dns": {"text": qsTr("DNS"), "icon": "\ue60e"},
        "ping": {"text": qsTr("Protocol"), "icon": "\uf6ff"},
        "speedtest": {"text": qsTr("Performance"), "icon": "\uf626"},
        "mtr": {"text": qsTr("Routing"), "icon": "\ue5df"}
    })
    readonly property var testKeys: ["dns", "ping", "speedtest", "mtr"]
    readonly property real uiScale: main.resizeAspectRatio

    signal requestLoadHistory(int index)

    // A scan without tests, or with one that ended without a result, cannot be shown again.
    function anyTestFailed(report) {
        const tests = report && Array.isArray(report.tests) ? report.tests : []
        if (tests.length === 0)
            return true
        for (const entry of tests) {
            const result = entry ? entry.result : undefined
            if (!result || typeof result !== "object" || Object.keys(result).length === 0)
                return true
        }
        return false
    }
    function testsOf(report) {
        return report && Array.isArray(report.tests) ? report.tests : []
    }

    width: 609 * uiScale
    height: main.height
    y: parent ? parent.y - navbarLoader.height : 0
    onClosed: main.overlay = false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceFrame * popup.uiScale
        spacing: 27 * popup.uiScale

        AnalyzerPanelHeader {
            panel: popup
            title: qsTr("History")
            titleName: "historyTitle"
            subtitle: qsTr("Past scanner results")
            subtitleName: "historySubtitle"
            closeName: "closeHistory"
            Layout.preferredHeight: 36 * popup.uiScale
        }
        Rectangle {
            id: historyArea
            objectName: "historyArea"
            color: Theme.transparent
            radius: Theme.radiusRow
            border.width: 1
            border.color: Theme.separator
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 678 * popup.uiScale

            ListView {
                id: historyListView
                objectName: "historyListView"
                readonly property real margin: 24 * popup.uiScale
                readonly property real frameHeight: 678 * popup.uiScale
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: margin
                height: contentHeight - 2 * margin >= frameHeight - 2 * margin ? frameHeight - 2 * margin : contentHeight
                spacing: Theme.spaceLoose * popup.uiScale
                clip: true
                model: popup.historyData
                delegate: RowLayout {
                    id: delegateRow
                    required property var modelData
                    required property int index
                    readonly property bool anyTestFailed: popup.anyTestFailed(modelData)
                    objectName: "historyRow" + index
                    width: historyListView.width
                    height: 36 * popup.uiScale
                    spacing: Theme.spaceCompact

                    Text {
                        objectName: "dateText"
                        text: Scripts.formatTimestampWithLocale(delegateRow.modelData ? Number(delegateRow.modelData.timestamp) || 0 : 0,
                                                                AppController.applicationLanguage)
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontBody * popup.uiScale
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
                        text: delegateRow.modelData && delegateRow.modelData.isp !== undefined ? String(delegateRow.modelData.isp) : ""
                        color: Theme.textLight
                        font.pixelSize: Theme.fontBody * popup.uiScale
                        horizontalAlignment: Text.AlignLeft
                        Layout.preferredWidth: 80 * popup.uiScale
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Row {
                            id: testIconsRow
                            objectName: "testIconsRow"
                            spacing: Theme.spaceCompact
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter

                            Rectangle {
                                objectName: "failedBadge"
                                visible: delegateRow.anyTestFailed
                                height: 24
                                width: failedText.implicitWidth + 16
                                color: Theme.transparent
                                radius: Theme.radiusSmall
                                border.width: 1
                                border.color: Theme.separator
                                Text {
                                    id: failedText
                                    objectName: "failedText"
                                    anchors.centerIn: parent
                                    text: "Failed"
                                    color: Theme.textLight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSmall
                                }
                            }
                            Repeater {
                                model: popup.testsOf(delegateRow.modelData)
                                delegate: Rectangle {
                                    id: badge
                                    required property var modelData
                                    required property int index
                                    readonly property var iconData: badge.modelData
                                        && popup.testKeys.includes(String(badge.modelData.test))
                                        ? popup.iconData[String(badge.modelData.test)] : undefined
                                    objectName: "testBadge" + index
                                    visible: !delegateRow.anyTestFailed
                                    height: 24
                                    width: iconText.implicitWidth + 16
                                    color: Theme.scannerBadge
                                    radius: Theme.radiusSmall
                                    border.width: 1
                                    border.color: Theme.track
                                    Text {
                                        id: iconText
                                        objectName: "iconText"
                                        anchors.centerIn: parent
                                        text: badge.iconData ? badge.iconData.icon : ""
                                        color: Theme.textMuted
                                        font.family: main.fontAwesome
                                        font.pixelSize: 13
                                    }
                                    HoverHandler {
                                        id: hoverHandler
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    QuorvanToolTip {
                                        objectName: "badgeToolTip"
                                        title: badge.iconData ? badge.iconData.text : ""
                                        visible: hoverHandler.hovered
                                    }
                                }
                            }
                        }
                    }
                    Item {
                        objectName: "icon"
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 24
                        Layout.alignment: Qt.AlignRight

                        Text {
                            id: exportButtonIcon
                            objectName: "exportButtonIcon"
                            text: "\uf06e"
                            font.pixelSize: Theme.fontLarge
                            font.family: main.fontAwesome
                            horizontalAlignment: Text.AlignRight
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            color: delegateRow.anyTestFailed ? Theme.track
                                 : mouseAreaIcon.containsMouse ? Theme.accent : Theme.textLight
                        }
                        MouseArea {
                            id: mouseAreaIcon
                            objectName: "mouseAreaIcon"
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: !delegateRow.anyTestFailed
                            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: {
                                popup.requestLoadHistory(delegateRow.index)
                                main.overlay = false
                                popup.close()
                            }
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
