import QtQuick
import QtQuick.Layouts
import quorvan

// An address that takes the row's rest and is cut at its end; the whole address shows in a tool
// tip while the pointer rests on a cut one.
AddressText {
    id: address

    elide: Text.ElideRight
    // Set, so that the mirrored window turns it: the address stands by its label.
    horizontalAlignment: Text.AlignLeft
    Layout.fillWidth: true

    MouseArea {
        id: publicIPMouseArea
        objectName: "publicIPMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: address.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    QuorvanToolTip {
        visible: publicIPMouseArea.containsMouse && address.truncated
        title: address.text
    }
}
