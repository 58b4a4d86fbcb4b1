import QtQuick
import QtQuick.Controls
import quorvan

// The proxy is off: starts it and applies the game's routes, or leaves everything as it is.
ModalComponent {
    id: dialog
    headerText: qsTr("The Quorvan proxy is currently disabled")
    bodyText: qsTr("To optimize this connection, the Quorvan proxy must be enabled.")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Enable and Apply Routes")
    onLeftButtonClicked: close()
    onRightButtonClicked: {
        main.overlay = false
        // Routes are applied, and said to be, only once the proxy runs and the choice was stored.
        if (AppController.startProxy() && GamePageController.applyRoutes())
            main.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                           qsTr("Start the game and enjoy a stable connection."))
        else
            main.showToast(qsTr("Choose a region or server first."), "error", 5, true)
        close()
    }
}
