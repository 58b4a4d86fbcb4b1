import QtQuick
import quorvan

// The banner of a settings-style page: picture, title and description.
Item {
    id: header

    property alias source: picture.source
    property string title: ""
    property string description: ""
    property string email: ""

    implicitHeight: 160 * main.resizeAspectRatio

    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 30 * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
        Text {
            text: header.title
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 28 * main.resizeAspectRatio
        }
        Text {
            text: header.description
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody * main.resizeAspectRatio
        }
        Text {
            visible: text !== ""
            text: header.email
            textFormat: Text.PlainText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDisplay * main.resizeAspectRatio
        }
    }
}
