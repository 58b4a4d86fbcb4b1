import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The row of a toast: a severity glyph, a bold line (whose links show the hand) over a grey
// second line, an optional action button (with a rule after it where asked) and a close cross.
// The sizes are the toast's own; the clicks go to its user.
RowLayout {
    id: body

    property string message
    property string auxMessage
    property string buttonMessage
    property string iconSource
    property color iconColor: Theme.textLight
    // The toast's ground, under the action button as well.
    property color ground: Theme.toastDefault
    property real iconPixelSize: 16
    property real messagePixelSize: 16
    // Bold also where the face's own Bold does not draw the letters (Arabic falls back to a
    // face that follows the weight alone).
    property int messageWeight: Font.Bold
    property real auxPixelSize: 14
    property real closePixelSize: 22
    property real buttonPointSize: 10
    property real buttonRightMargin: 0
    property bool ruleAfterButton: false
    property real textLeftMargin: 15
    property real textBottomMargin: 5
    property bool closeEnabled: true

    signal linkActivated(string link)
    signal actionClicked()
    signal closeClicked()

    Text {
        objectName: "toastIcon"
        text: body.iconSource
        visible: body.iconSource !== ""
        color: body.iconColor
        font.family: Theme.iconFont
        font.pixelSize: body.iconPixelSize
        Layout.bottomMargin: Theme.spaceSmall
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignLeft
        Layout.leftMargin: body.textLeftMargin
        Layout.bottomMargin: body.textBottomMargin

        // Both lines start by the icon: a line of Latin letters in a mirrored window too, where
        // its own direction would put it by the close cross.
        // The Arabic face's lines are far taller than its letters: at their own height the two
        // lines of a toast overfill it and the second sits on its foot. There each line keeps to
        // the height the interface face gives it, its letters centred in it.
        // A line too long for the toast (a word of thousands of letters) ends in "…" at the
        // toast's foot: the lines it may take are those its height leaves beside the second line.
        ToastLinkLabel {
            id: mainLine
            text: body.message
            maximumLineCount: Math.max(1, Math.floor((body.height - body.textBottomMargin
                                                      - (auxLine.visible ? auxLine.height : 0))
                                                     / Math.max(1, mainMetrics.height)))
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: Theme.rightToLeft && lineCount === 1 ? Math.ceil(1.3 * font.pixelSize) : -1
            color: Theme.white
            font.weight: body.messageWeight
            font.pixelSize: body.messagePixelSize
            Layout.fillWidth: true
            onLinkActivated: function(link) { body.linkActivated(link) }
        }
        FontMetrics {
            id: mainMetrics
            font: mainLine.font
        }
        Label {
            id: auxLine
            objectName: "toastAuxText"
            maximumLineCount: 2
            elide: Text.ElideRight
            text: body.auxMessage
            // A notice of one line has it under the icon's line, with nothing below it.
            visible: text !== ""
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: Theme.rightToLeft && lineCount === 1 ? Math.ceil(1.3 * font.pixelSize) : -1
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: body.auxPixelSize
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            Layout.fillWidth: true
        }
    }
    ToastActionButton {
        id: buttonAction
        objectName: "toastAction"
        visible: body.buttonMessage !== ""
        text: body.buttonMessage
        ground: body.ground
        font.pointSize: body.buttonPointSize
        Layout.rightMargin: body.buttonRightMargin
        onClicked: body.actionClicked()
    }
    Rectangle {
        objectName: "toastRule"
        visible: body.ruleAfterButton && buttonAction.visible
        color: Theme.track
        Layout.preferredWidth: 1
        Layout.preferredHeight: 0.7 * buttonAction.height
        Layout.rightMargin: Theme.spaceInset
        Layout.alignment: Qt.AlignVCenter
    }
    Text {
        objectName: "toastClose"
        text: "\uf00d"
        color: Theme.textLight
        font.family: Theme.iconFont
        font.pixelSize: body.closePixelSize
        Layout.rightMargin: Theme.spaceInset
        Layout.bottomMargin: Theme.spaceSmall

        MouseArea {
            anchors.fill: parent
            enabled: body.closeEnabled
            cursorShape: Qt.PointingHandCursor
            onClicked: body.closeClicked()
        }
    }
}
