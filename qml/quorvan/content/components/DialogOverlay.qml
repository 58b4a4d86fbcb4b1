import QtQuick
import QtQuick.Controls

// Shows the error reporter's dialog on screen, one at a time; the reporter keeps the queue.
// A button reports itself and closes the dialog; closing without a button counts as no answer.
Item {
    id: overlay

    property string title: ""
    property string message: ""
    property string severity: ""
    property string leftText: ""
    property string rightText: ""
    property bool leftActive: false

    visible: false

    function pressLeft() {
        ErrorInterface.leftButtonClicked()
        close()
    }
    function pressRight() {
        ErrorInterface.rightButtonClicked()
        close()
    }
    function close() {
        visible = false
        ErrorInterface.dismissed()
    }

    Connections {
        target: ErrorInterface

        function onDisplayDialog(title, message, severity, buttonLeftText, buttonRightText, leftButtonActive) {
            overlay.title = title
            overlay.message = message
            overlay.severity = severity
            overlay.leftText = buttonLeftText
            overlay.rightText = buttonRightText
            overlay.leftActive = leftButtonActive
            overlay.visible = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(480, overlay.width - 64)
        height: body.implicitHeight + 48
        radius: 8
        color: "#1b2027"
        border.color: overlay.severity === "error" ? "#e5484d"
                    : overlay.severity === "warning" ? "#f5a524"
                    : overlay.severity === "success" ? "#30a46c" : "#5b8def"

        Column {
            id: body
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Text {
                objectName: "dialogTitle"
                width: parent.width
                text: overlay.title
                textFormat: Text.PlainText
                color: "#e8edf2"
                font.pixelSize: 20
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "dialogMessage"
                width: parent.width
                text: overlay.message
                textFormat: Text.PlainText
                color: "#c9d3e0"
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 12

                Button {
                    objectName: "dialogLeftButton"
                    visible: overlay.leftText !== ""
                    text: overlay.leftText
                    highlighted: overlay.leftActive
                    onClicked: overlay.pressLeft()
                }
                Button {
                    objectName: "dialogRightButton"
                    visible: overlay.rightText !== ""
                    text: overlay.rightText
                    highlighted: !overlay.leftActive
                    onClicked: overlay.pressRight()
                }
                Button {
                    objectName: "dialogCloseButton"
                    visible: overlay.leftText === "" && overlay.rightText === ""
                    text: qsTr("OK")
                    highlighted: true
                    onClicked: overlay.close()
                }
            }
        }
    }
}
