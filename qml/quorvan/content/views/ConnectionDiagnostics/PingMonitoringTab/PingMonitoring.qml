import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The ping-for-games tab: choose a game to ping, or look at the past results.
ColumnLayout {
    id: pingMonitoring

    signal viewHistoryClicked()

    Rectangle {
        color: Theme.bar
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: 200 * main.resizeAspectRatio

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16
            Item { Layout.fillWidth: true }
            Button {
                objectName: "viewPingHistory"
                text: qsTr("View history")
                onClicked: pingMonitoring.viewHistoryClicked()
            }
            Button {
                objectName: "chooseGame"
                text: qsTr("Choose a game")
                onClicked: {
                    main.overlay = true
                    libraryPopup.active = true
                }
            }
        }
    }
}
