import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the controls' backgrounds and contents are named: the tests reach them.
// qmllint disable deferred-property-id

// Follows one game ping run: its progress, then the way to the results; or, when the run could
// not start, the way back to try again. Made inside the continent selection page, whose
// `pingGameModal` loader it reaches by name. Only its buttons close it.
Dialog {
    id: pingModal

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: pingModal
    }

    objectName: "pingModal"
    width: 580
    height: 354
    anchors.centerIn: parent
    padding: 0
    closePolicy: Popup.NoAutoClose

    property string gameName: ""
    property string gameIcon: ""
    property bool hasError: false
    property real progress: 0
    property bool isPingFinished: false
    property string appName: ""
    property string isp: ""
    property var servers: []
    property int timestamp: 0
    property int appId: 0

    readonly property bool completed: !hasError && progress === 1

    // The footer's filled buttons: the button's text lies on its ground, dimmed while the button
    // is disabled, and sets its width.
    component FilledButton: Button {
        id: filled

        property string groundName
        property string labelName

        Layout.preferredWidth: filledLabel.width + 28
        Layout.preferredHeight: 44
        Layout.topMargin: Theme.spaceWide
        Layout.bottomMargin: Theme.spaceWide
        Layout.rightMargin: Theme.spaceFrame
        Layout.alignment: Qt.AlignVCenter
        contentItem: null
        HoverHandler { cursorShape: filled.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
        background: Rectangle {
            objectName: filled.groundName
            radius: Theme.radiusSmall
            color: filled.enabled ? Theme.primary : Theme.highlight
            Text {
                id: filledLabel
                objectName: filled.labelName
                anchors.centerIn: parent
                text: filled.text
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Theme.fontLarge
                opacity: filled.enabled ? 1 : 0.4
            }
        }
    }

    background: Rectangle {
        radius: Theme.radiusRow
        color: Theme.input
    }

    Connections {
        target: GamesPingController
        function onProgressChanged(value) {
            if (!pingModal.hasError)
                pingModal.progress = value / 100
        }
        function onFinished(result) {
            pingModal.isPingFinished = true
            pingModal.appName = result.appName === undefined ? "" : String(result.appName)
            pingModal.isp = result.isp === undefined ? "" : String(result.isp)
            pingModal.servers = Array.isArray(result.servers) ? result.servers : []
            pingModal.timestamp = Number(result.timestamp) || 0
            pingModal.appId = Number(result.appId) || 0
        }
    }

    header: RowLayout {
        Item { Layout.preferredWidth: 70 }
        Rectangle {
            id: progressBar
            objectName: "progressBar"
            color: Theme.highlight
            radius: height / 2
            Layout.fillWidth: true
            Layout.preferredHeight: 12
            Layout.topMargin: Theme.spaceFrame
            Layout.bottomMargin: Theme.spaceFrame
            Layout.alignment: Qt.AlignCenter
            Rectangle {
                id: progressFill
                objectName: "progressFill"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                width: progressBar.width * pingModal.progress
                Behavior on width { NumberAnimation { duration: 200 } }
                radius: height / 2
                color: pingModal.hasError ? Theme.textDim : Theme.primary
                Rectangle {
                    color: Theme.textLight
                    height: parent.height * 0.75
                    width: height
                    radius: height / 2
                    anchors.right: parent.right
                    anchors.rightMargin: 1.5
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Item { Layout.preferredWidth: 70 }
    }

    ColumnLayout {
        id: columnContent
        anchors.fill: parent
        spacing: 0

        MenuSeparatorCustom { Layout.fillWidth: true }
        Text {
            id: emojiPing
            objectName: "emojiPing"
            text: pingModal.hasError ? "\ue36a" : "\uf58c"
            font.family: main.fontAwesome
            font.pixelSize: 34
            color: Theme.textMuted
            visible: pingModal.progress === 1 || pingModal.hasError
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 32
        }
        AppIcon {
            id: gameImage
            objectName: "gameImage"
            iconSource: pingModal.gameIcon
            visible: !emojiPing.visible && !pingModal.hasError
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 32
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        Label {
            id: labelSubText
            objectName: "labelSubText"
            text: pingModal.hasError ? qsTr("Region ping test failed")
                : pingModal.completed ? qsTr("Region ping test completed")
                : qsTr("Searching ping for selected game regions")
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 600
            font.pixelSize: Theme.fontTitle
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceFrame
            Layout.bottomMargin: Theme.spaceCompact
        }
        Label {
            objectName: "labelDescription"
            text: pingModal.hasError ? qsTr("It could be a network issue or a temporary error.")
                : pingModal.completed ? qsTr("View region ping results.")
                : qsTr("This will only take a few seconds...")
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.weight: 400
            font.pixelSize: Theme.fontLarge
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 40
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
    }

    footer: RowLayout {
        id: actionButtonsRow
        spacing: Theme.spaceWide
        implicitHeight: 76

        Item { Layout.fillWidth: true }
        Button {
            id: cancelButton
            objectName: "cancelButton"
            leftPadding: 14
            rightPadding: 14
            Layout.preferredWidth: cancelButtonText.implicitWidth + 28
            Layout.preferredHeight: 44
            Layout.topMargin: Theme.spaceWide
            Layout.bottomMargin: Theme.spaceWide
            Layout.alignment: Qt.AlignVCenter
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            contentItem: Text {
                id: cancelButtonText
                objectName: "cancelButtonText"
                text: pingModal.hasError ? qsTr("Close") : qsTr("Cancel")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Theme.fontLarge
                opacity: cancelButton.enabled ? 1 : 0.4
            }
            background: Rectangle {
                radius: Theme.radiusRow
                color: cancelButton.hovered ? Theme.input : Theme.transparent
            }
            // The run ends and keeps the game's earlier record; a run already over is left alone.
            onClicked: {
                GamesPingController.cancel()
                pingModal.close()
            }
        }
        FilledButton {
            id: viewResultsButton
            objectName: "viewResultsButton"
            visible: !pingModal.hasError
            enabled: pingModal.progress === 1 && pingModal.isPingFinished
            groundName: "viewResultsBackground"
            labelName: "viewResultsButtonText"
            text: qsTr("View results")
            onClicked: {
                const data = {
                    "isPingMonitoringEmpty": pingModal.servers.length === 0, "pingServers": pingModal.servers,
                    "gameName": pingModal.gameName, "gameIcon": pingModal.gameIcon, "timestamp": pingModal.timestamp,
                    "appName": pingModal.appName, "isp": pingModal.isp, "appId": pingModal.appId
                }
                main.overlay = false
                pingModal.close()
                // Last: the page that holds this dialog goes with the navigation.
                pagesLoader.navigate("../content/views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", data, null)
            }
        }
        FilledButton {
            id: retryButton
            objectName: "retryButton"
            visible: pingModal.hasError
            labelName: "retryButtonText"
            text: qsTr("Retry ping test")
            // The continent selection page is on top: the navigation keeps it as it is.
            onClicked: {
                pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                                     "ContinentSelection",
                                     {"appId": pingModal.appId, "gameName": pingModal.appName,
                                      "gameIcon": "image://appicon/" + pingModal.appId, "timestamp": pingModal.timestamp,
                                      "availableContinents": GamesPingController.getContinents(pingModal.appId)}, null)
                pingModal.close()
                main.overlay = false
            }
        }
    }
}
