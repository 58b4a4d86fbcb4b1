import QtQuick
import QtQuick.Controls
import quorvan

// A passing message: icon, text, a second text, an optional action and a close button. With a
// time-out it ends by itself.
Rectangle {
    id: toast

    property string message: ""
    property string auxMessage: ""
    property string buttonMessage: ""
    property string iconSource: ""
    property color backgroundColor: Theme.input
    property color iconColor: Theme.textLight
    property color borderColor: Theme.border
    property int autohideTimeoutSec: 0
    // The second text is plain, unless the window vouches for its markup (the portal link's wait
    // text, whose only link is the escaped fallback address).
    property bool auxIsLink: false

    signal closeClicked()
    signal linkActivated(string link)
    signal actionClicked()
    signal timedOut()

    color: backgroundColor
    border.width: 1
    border.color: borderColor
    radius: Theme.radiusCard
    implicitHeight: 84 * main.resizeAspectRatio

    Timer {
        running: toast.autohideTimeoutSec > 0
        interval: toast.autohideTimeoutSec * 1000
        onTriggered: toast.timedOut()
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 16
        spacing: 12

        Text {
            objectName: "toastIcon"
            text: toast.iconSource
            color: toast.iconColor
            font.family: main.fontAwesome
            font.pixelSize: 20
        }
        Column {
            Text {
                objectName: "toastText"
                text: toast.message
                textFormat: Text.PlainText
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Text {
                objectName: "toastAuxText"
                text: toast.auxMessage
                textFormat: toast.auxIsLink ? Text.StyledText : Text.PlainText
                linkColor: Theme.textLight
                onLinkActivated: function(link) { toast.linkActivated(link) }
                visible: text !== ""
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
        Button {
            objectName: "toastAction"
            visible: toast.buttonMessage !== ""
            text: toast.buttonMessage
            enabled: !main.isTutorialRunning
            onClicked: toast.actionClicked()
        }
    }
    Text {
        objectName: "toastClose"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: "\uf00d"
        color: Theme.textMuted
        font.family: main.fontAwesome
        MouseArea {
            anchors.fill: parent
            enabled: !main.isTutorialRunning
            onClicked: toast.closeClicked()
        }
    }
}
