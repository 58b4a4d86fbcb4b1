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

    spacing: Theme.spaceNormal * main.resizeAspectRatio

    Text {
        objectName: "lastResultInfoIcon"
        text: root.icon
        color: Theme.textDim
        font.family: main.fontAwesome
        font.weight: 400
        font.pixelSize: Math.max(Theme.fontIcon * main.resizeAspectRatio, Theme.fontTitle)
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: Theme.spaceSmall * main.resizeAspectRatio
    }
    Column {
        spacing: Theme.spaceCompact * main.resizeAspectRatio
        Layout.rightMargin: Theme.spaceFrame * main.resizeAspectRatio

        Text {
            objectName: "lastResultInfoTitle"
            text: root.title
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.weight: 400
            font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
        }
        Text {
            objectName: "lastResultInfoValue"
            text: root.value
            textFormat: Text.PlainText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 500
            font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
            elide: Text.ElideRight
        }
    }
}
