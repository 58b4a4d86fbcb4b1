import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The home page's loading-error panel, shown by a section in its error mode.
Item {
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "\ue12e"
            color: Theme.accent
            font.family: main.fontAwesomeCustomQuorvan
            font.pixelSize: Math.max(28 * main.resizeAspectRatio, 24)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            color: Theme.transparent
            Text {
                id: errorText
                anchors.centerIn: parent
                text: qsTr("An error occured while loading")
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.weight: 500
                font.pixelSize: 20
            }
        }
        Button {
            Layout.preferredWidth: 88
            Layout.preferredHeight: 36
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignHCenter
            background: Rectangle {
                color: Theme.input
                radius: 4
                border.width: 1
                border.color: Theme.transparent
            }
            contentItem: Text {
                text: qsTr("Try again")
                color: Theme.textSoft
                font.family: Theme.fontFamily
                font.bold: true
                font.pointSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
