import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import quorvan

// The on/off switch. Direct mode: a click flips it and `change` tells the owner (with
// disableAutoToggle the owner decides through isChecked). Asynchronous mode, when `controller`
// offers asyncSetProperty: it shows the controller's property propertyAsyncHandler and a click
// asks the controller for the opposite, after a confirmation when confirmationMessage is set.
Switch {
    id: control

    property string message: ""
    property var controller
    property bool isChecked: true
    property string propertyAsyncHandler: ""
    property bool isAsync: !!controller && typeof controller.asyncSetProperty === "function"
    property bool disableAutoToggle: false
    property string confirmationMessage: ""
    property string confirmationSubMessage: ""
    property alias asyncHandler: asyncHandlerToggle
    property alias confirmation: dialogConfirmation

    signal change(string action, bool value)

    checked: isChecked
    text: qsTr("Keep me logged in.")
    font.weight: 600
    font.pixelSize: Math.max(Theme.fontBody * Theme.scale, Theme.fontSmall)

    onIsCheckedChanged: {
        if (disableAutoToggle)
            checked = isChecked
    }
    onToggled: {
        if (disableAutoToggle)
            checked = control.isChecked
        change("", false)
    }

    AsyncChangeHandler {
        id: asyncHandlerToggle
        anchors.fill: parent
        visible: control.isAsync
        controller: control.controller
        propertyVar: control.propertyAsyncHandler
        modalRef: control.confirmationMessage !== "" ? dialogConfirmation : null
        // Only a change really asked counts: not the opening of the confirmation, never "Cancel".
        onChangeRequested: control.change("", false)
    }

    ModalComponent {
        id: dialogConfirmation
        objectName: "toggleConfirmation"
        controller: control.controller
        headerText: qsTr("Network Reset")
        width: 500
        bodyText: control.confirmationMessage
        subBodyText: control.confirmationSubMessage
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        isLeftButtonFocused: false
        focus: true
        closePolicy: Popup.NoAutoClose
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            asyncHandlerToggle.handleDialogConfirmation()
            close()
        }
        onOpenedChanged: Shell.overlayRequested(opened)
    }

    indicator: Rectangle {
        objectName: "toggleTrack"
        implicitWidth: 36
        implicitHeight: 20
        width: 36
        height: asyncHandlerToggle.loadIndicator.visible ? 0 : 20
        // At the line's start, as a mirrored window's switches stand: its right.
        x: Theme.rightToLeft ? control.width - width : 0
        y: control.height / 2 - height / 2
        radius: 13
        border.width: 1
        color: !control.enabled ? Theme.textDim : control.checked ? Theme.green : Theme.highlight
        border.color: control.checked ? Theme.green : Theme.track

        Rectangle {
            objectName: "toggleKnob"
            width: 16
            height: asyncHandlerToggle.loadIndicator.visible ? 0 : 16
            radius: height
            anchors.verticalCenter: parent.verticalCenter
            // On towards the line's end: the right, or the left in a mirrored window.
            x: control.checked !== Theme.rightToLeft ? parent.width - width - 2 : 2
            color: !control.enabled ? Theme.textMuted : control.down ? Theme.knobPressed : Theme.white

            Behavior on x {
                NumberAnimation { duration: 50 }
            }
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    contentItem: Text {
        objectName: "toggleLabel"
        text: control.message
        font: control.font
        color: Theme.white
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        leftPadding: Theme.rightToLeft ? 0 : control.indicator.width + control.spacing
        rightPadding: Theme.rightToLeft ? control.indicator.width + control.spacing : 0
    }
}
