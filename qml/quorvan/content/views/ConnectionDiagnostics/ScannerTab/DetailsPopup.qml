import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// What a test of the scanner measures, opened from the selection page's cards: the texts the
// page's loader holds.
Popup {
    id: detailsPopup

    anchors.centerIn: parent
    padding: 24
    closePolicy: Popup.NoAutoClose

    background: Rectangle { color: Theme.bar; radius: 8 }

    ColumnLayout {
        width: 480
        Text {
            objectName: "detailsTitle"
            text: detailsPopupLoader.popupTitle
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: 700
        }
        Text {
            objectName: "detailsText"
            text: detailsPopupLoader.popupText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "closeDetails"
            text: "\uf00d"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: 16
            Layout.alignment: Qt.AlignRight
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: detailsPopup.close()
            }
        }
    }
}
