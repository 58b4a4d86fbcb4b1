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

    property bool isLeftButtonFocused: false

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

    Button {
        id: leftButton
        objectName: "leftButton"
        implicitHeight: 44
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + 28
        focus: dialog.isLeftButtonFocused
        onClicked: dialog.close()
        background: Rectangle {
            objectName: "leftButtonBackground"
            radius: Theme.radiusSmall
            border.width: 0
            color: leftButton.hovered ? Theme.highlight : Theme.transparent
        }
        contentItem: Text {
            objectName: "cancelButtonText"
            text: qsTr("Cancel")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: leftButton.hovered ? Theme.textLight : Theme.textMuted
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
    Button {
        id: rightButton
        objectName: "rightButton"
        implicitHeight: 44
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + 28
        focus: !dialog.isLeftButtonFocused
        onClicked: dialog.applyWithProxy()
        background: Rectangle {
            objectName: "rightButtonBackground"
            radius: Theme.radiusSmall
            border.width: 1
            border.color: dialog.isLeftButtonFocused ? Theme.border : Theme.transparent
            color: rightButton.hovered ? Theme.accent : Theme.primary
        }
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
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
