import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The persistent toast at the top of the window: a severity icon, a bold line, a grey second
// line, an optional action button and a close cross. It stays until closed or replaced.
Rectangle {
    id: rectangleMessage

    property string message: toastMessage.message
    property string auxMessage: toastMessage.auxMessage
    property string buttonMessage: toastMessage.buttonMessage
    property string iconSource: toastMessage.iconSource
    property string borderColor: Theme.transparent.toString()
    property string iconColor: Theme.textLight.toString()

    signal buttonAction()
    signal buttonClose()

    readonly property real uiScale: main.resizeAspectRatio

    width: parent ? parent.width - 60 * uiScale : 0
    height: 84 * uiScale
    radius: 4
    border.width: 1
    border.color: borderColor
    color: Theme.toastDefault

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10 * rectangleMessage.uiScale

        Text {
            objectName: "toastIcon"
            text: rectangleMessage.iconSource
            visible: rectangleMessage.iconSource !== ""
            color: rectangleMessage.iconColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(16 * rectangleMessage.uiScale, 14)
            Layout.bottomMargin: 5
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 15 * rectangleMessage.uiScale
            Layout.bottomMargin: 5 * rectangleMessage.uiScale

            Label {
                id: messageLabel
                objectName: "toastText"
                text: rectangleMessage.message
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.pixelSize: Math.max(16 * rectangleMessage.uiScale, 14)
                wrapMode: Text.WordWrap
                linkColor: hoveredLink !== "" ? Theme.linkHover : color
                Layout.fillWidth: true
                onLinkActivated: function(link) {
                    Scripts.openAuthenticatedUrl(Scripts.getDynamicPath("pricing", "Software", "renew", "renew", true, ""), link)
                }

                MouseArea {
                    anchors.fill: parent
                    visible: rectangleMessage.message.indexOf("http") !== -1
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: messageLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
            Label {
                objectName: "toastAuxText"
                text: rectangleMessage.auxMessage
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(14 * rectangleMessage.uiScale, 12)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
        Button {
            id: buttonAction
            objectName: "toastAction"
            visible: rectangleMessage.buttonMessage !== ""
            text: rectangleMessage.buttonMessage
            padding: 10
            font.family: Theme.fontFamily
            font.bold: true
            font.pointSize: 10
            palette.buttonText: Theme.white
            Layout.rightMargin: 10
            onClicked: rectangleMessage.buttonAction()
            background: Rectangle {
                color: rectangleMessage.color
                radius: 4
                border.width: 1
                border.color: Theme.white
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
        Rectangle {
            visible: buttonAction.visible
            color: Theme.track
            Layout.preferredWidth: 1
            Layout.preferredHeight: 0.7 * buttonAction.height
            Layout.rightMargin: 15
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            objectName: "toastClose"
            text: "\uf00d"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: 22 * rectangleMessage.uiScale
            Layout.rightMargin: 15
            Layout.bottomMargin: 5

            MouseArea {
                anchors.fill: parent
                enabled: !main.isTutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: rectangleMessage.buttonClose()
            }
        }
    }
}
