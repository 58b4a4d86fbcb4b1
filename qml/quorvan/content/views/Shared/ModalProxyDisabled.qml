import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The proxy is off while the user applies routes: one click starts it and applies the game's
// routes. The game page hosts it in a loader, dims the window while it is open and drops it
// when it closes.
NoticeDialog {
    id: dialog

    implicitWidth: 500
    implicitHeight: 387
    title: qsTr("Apply Routes")
    animationSource: "qrc:/qt/qml/quorvan/content/assets/images/modalProxyDisabled/proxyoff.gif"
    animationHeight: 139
    text: qsTr("The Quorvan proxy is currently disabled")
    info: qsTr("To optimize this connection, the Quorvan proxy must be enabled.")
    infoPixelSize: 14
    bodyMargin: 25
    textTopMargin: 20
    footerMargin: 24

    // Routes are applied, and said to be, only once the proxy runs; a start that failed has
    // already told the user why.
    function applyWithProxy() {
        main.overlay = false
        if (AppController.startProxy()) {
            if (GamePageController.applyRoutes())
                main.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                               qsTr("Start the game and enjoy a stable connection."))
            else
                main.showToast(qsTr("Choose a region or server first."), "error", 5, true)
        }
        dialog.close()
    }

    NoticeButton {
        id: leftButton
        objectName: "leftButton"
        implicitHeight: 44
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + 28
        focus: dialog.isLeftButtonFocused
        onClicked: dialog.close()
        contentItem: Text {
            objectName: "cancelButtonText"
            text: qsTr("Cancel")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: leftButton.textColor
        }
    }
    NoticeButton {
        id: rightButton
        objectName: "rightButton"
        primary: true
        outlined: dialog.isLeftButtonFocused
        implicitHeight: 44
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + 28
        focus: !dialog.isLeftButtonFocused
        onClicked: dialog.applyWithProxy()
        contentItem: RowLayout {
            spacing: Theme.spaceCompact
            Text {
                objectName: "applyRoutes"
                text: "\uf04b"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontLarge
                color: Theme.textLight
                Layout.alignment: Qt.AlignCenter
            }
            Text {
                objectName: "applyRoutesText"
                text: qsTr("Enable and Apply Routes")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.bold: true
                color: Theme.textLight
                Layout.alignment: Qt.AlignCenter
            }
        }
    }
}
