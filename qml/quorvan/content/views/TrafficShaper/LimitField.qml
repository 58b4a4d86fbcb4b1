import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// A limit in MB/s: shows the controller's limit (empty for none) and takes up to four digits;
// once something is typed, the placeholder's words move into a caption at the top right.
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
    maximumLength: 4
    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
    selectByMouse: true
    Layout.fillHeight: true
    Layout.preferredWidth: 180

    background: Rectangle {
        color: Theme.input
        radius: Theme.radiusRow
    }

    Text {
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
