import QtQuick
import QtQuick.Controls.Basic
import quorvan

// A toast's bold line. It wraps (inside a word longer than the line too), and over a link it shows the hand and the link takes the
// hover colour; the link itself goes to the toast's user (linkActivated).
Label {
    id: label

    objectName: "toastText"
    font.family: Theme.fontFamily
    font.styleName: "Bold"
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    linkColor: hoveredLink !== "" ? Theme.linkHover : color

    MouseArea {
        objectName: "toastLinkArea"
        anchors.fill: parent
        visible: label.text.indexOf("http") !== -1
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: label.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
