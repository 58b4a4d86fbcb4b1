import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// A limit in MB/s: shows the controller's limit (empty for none) and takes up to four digits,
// with a decimal point or comma and a fraction after them, so that a typed "1.5" stays 1.5 and
// is not read as 15; once something is typed, the placeholder's words move into a caption at the
// top right, in the room that the typed number leaves it.
BodyTextField {
    id: field

    required property string caption
    required property string hoverName
    property var limit: 0

    // Shows the limit in force again, whatever was typed.
    function showLimit() {
        text = Qt.binding(() => field.limit > 0 ? String(field.limit) : "")
    }

    text: limit > 0 ? String(limit) : ""
    placeholderText: caption
    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}([.,][0-9]{0,2})?/ }
    selectByMouse: true
    Layout.fillHeight: true
    Layout.preferredWidth: 180

    // The room the caption has: right of the typed number and a gap, up to its margin.
    readonly property real captionRoom: Math.max(0, width - Theme.spaceCompact
                                                 - (leftPadding + contentWidth + Theme.spaceCompact))

    background: Rectangle {
        color: Theme.input
        radius: Theme.radiusRow
    }

    Text {
        id: limitCaption
        objectName: "limitCaption"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceCompact
        anchors.topMargin: Theme.spaceTight
        visible: field.text !== ""
        text: field.caption
        color: Theme.textSoft
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        // Too long for the room beside the number (a long language's words), it draws smaller,
        // down to 8 px, and past that it is cut short: the number keeps the field's middle,
        // level with the other field's.
        width: Math.min(captionMetrics.advanceWidth + 1, field.captionRoom)
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        elide: Text.ElideRight
        TextMetrics {
            id: captionMetrics
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            text: field.caption
        }
    }
    HoverHandler {
        objectName: field.hoverName
        cursorShape: Qt.IBeamCursor
    }
}
