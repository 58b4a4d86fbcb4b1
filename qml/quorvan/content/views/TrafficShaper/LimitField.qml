import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// A limit in MB/s: shows the controller's limit (empty for none) and takes up to four digits,
// with a decimal point or comma and a fraction after them, so that a typed "1.5" stays 1.5 and
// is not read as 15; once something is typed, the placeholder's words move into a caption at the
// top right. A caption that would reach over the typed number (a long language's words in the
// narrow field) keeps its place and the number moves down under it.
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

    readonly property bool crowded: limitCaption.visible
                                    && leftPadding + contentWidth + Theme.spaceCompact > limitCaption.x
    topPadding: crowded ? limitCaption.y + limitCaption.height : padding
    bottomPadding: crowded ? 0 : padding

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
    }
    HoverHandler {
        objectName: field.hoverName
        cursorShape: Qt.IBeamCursor
    }
}
