import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// What a home page section shows when its content cannot be loaded. The section decides when
// it shows and how large it is; "Try again" has no action of its own.
Item {
    id: help

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "errorIcon"
            Layout.alignment: Qt.AlignHCenter
            text: "\ue12e"
            color: Theme.accent
            font.family: main.fontAwesome
            font.pixelSize: Math.max(28 * resizeAspectRatio, Theme.fontDisplay)
        }
        Rectangle {
            Layout.preferredHeight: 20
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            color: Theme.transparent

            Text {
                id: errorText
                objectName: "errorText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("An error occured while loading")
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.weight: 500
                font.pixelSize: Theme.fontIcon
            }
        }
        Button {
            objectName: "errorTryAgain"
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.preferredWidth: 88
            Layout.preferredHeight: 36
            Layout.bottomMargin: Theme.spaceLoose
            background: Rectangle {
                radius: Theme.radiusSmall
                color: Theme.input
                border.width: 1
                border.color: Theme.transparent
            }
            contentItem: Text {
                text: qsTr("Try again")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.bold: true
                font.pointSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
