import QtQuick
import QtQuick.Controls
import quorvan

// The interface's tooltip: a bold title and an optional description below it. The owner binds
// `visible` to its hover state.
ToolTip {
    id: tip

    required property string title
    property string description: ""

    padding: 12
    background: Rectangle {
        color: Theme.track
        radius: 8
    }
    contentItem: Column {
        spacing: 4
        Text {
            objectName: "toolTipTitle"
            width: Math.min(implicitWidth, 320)
            text: tip.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
        Text {
            objectName: "toolTipDescription"
            visible: tip.description !== ""
            width: 320
            text: tip.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: 500
        }
    }
}
