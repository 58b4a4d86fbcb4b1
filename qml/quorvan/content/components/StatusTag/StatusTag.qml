import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// A community server's state in one word, in its colour on a faint ground of that colour.
Rectangle {
    id: statusTag

    required property string status

    readonly property color tagColor: status === "optimized" ? Theme.green
                                      : status === "available" ? Theme.available : Theme.textMuted

    width: textItem.contentWidth + 24
    // What a layout gives it: a row keeps the whole word.
    implicitWidth: textItem.contentWidth + 24
    height: 22
    radius: Theme.radiusSmall
    color: Theme.tint(tagColor)

    RowLayout {
        anchors.centerIn: parent
        spacing: 6

        Text {
            id: textItem
            objectName: "statusText"
            text: statusTag.status === "optimized" ? qsTr("Optimized")
                  : statusTag.status === "available" ? qsTr("Available") : qsTr("Unavailable")
            color: statusTag.tagColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
}
