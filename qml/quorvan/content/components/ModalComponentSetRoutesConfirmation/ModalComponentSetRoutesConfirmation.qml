import QtQuick
import quorvan

// Asks before route settings that were not applied are left behind.
ModalComponent {
    signal rightButtonSetRoutesClicked()
    signal leftButtonSetRouteClicked()

    headerText: qsTr("Unsaved Changes")
    bodyText: qsTr("Settings were not saved. Do you really want to leave?")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Yes, I want to leave")
    onLeftButtonClicked: leftButtonSetRouteClicked()
    onRightButtonClicked: rightButtonSetRoutesClicked()
    onOpenedChanged: {
        main.overlay = opened
        if (!main.blur)
            main.isToastAutoHideVisible = false
    }
}
