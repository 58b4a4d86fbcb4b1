import QtQuick
import QtQuick.Layouts
import quorvan

// One fact of the last-result card: an icon beside a caption over its value. The value may
// be outside data (a provider's name), so it shows as plain text.
RowLayout {
    id: root

    required property string icon
    required property string title
    required property string value

    spacing: 10 * main.resizeAspectRatio

    Text {
        objectName: "lastResultInfoIcon"
        text: root.icon
        color: Theme.textDim
        font.family: main.fontAwesome
        font.weight: 400
        font.pixelSize: Math.max(20 * main.resizeAspectRatio, 18)
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: 5 * main.resizeAspectRatio
    }
    Column {
        spacing: 8 * main.resizeAspectRatio
        Layout.rightMargin: 24 * main.resizeAspectRatio

        Text {
            objectName: "lastResultInfoTitle"
            text: root.title
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.weight: 400
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
        }
        Text {
            objectName: "lastResultInfoValue"
            text: root.value
            textFormat: Text.PlainText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 500
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            elide: Text.ElideRight
        }
    }
}
