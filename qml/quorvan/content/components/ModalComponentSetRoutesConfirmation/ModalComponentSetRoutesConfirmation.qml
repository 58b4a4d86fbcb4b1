import QtQuick
import quorvan

// Asks before leaving route settings that were changed but not saved. It covers the page while
// open; its hosts close it and decide what follows.
ModalComponent {
    id: dialogConfirmation

    signal leftButtonSetRouteClicked()
    signal rightButtonSetRoutesClicked()

    headerText: qsTr("Unsaved Changes")
    bodyText: qsTr("Settings were not saved. Do you really want to leave?")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Yes, I want to leave")

    onLeftButtonClicked: leftButtonSetRouteClicked()
    onRightButtonClicked: rightButtonSetRoutesClicked()
    // A passing notice does not run out under the dim layer, dimmed and unread: it goes when
    // the question comes.
    onOpenedChanged: {
        Shell.overlayRequested(opened)
        if (!Shell.blur)
            Shell.autoHideToastCloseRequested()
    }
}
