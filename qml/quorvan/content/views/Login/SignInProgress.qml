import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The sign-in's progress in a panel's column: the turning ring with the percentage at its centre
// and the status line under it, or the update text while the start-up update check runs.
Item {
    id: progress

    // The status line during the update check, in the words of the panel that shows the ring.
    required property string updateText
    readonly property alias ring: loadingLogo
    readonly property alias turning: loadingLogo.turning
    readonly property alias percentage: percentageLabel
    readonly property alias status: textLoading

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.topMargin: Theme.spaceNormal

    TurningRing {
        id: loadingLogo
        anchors.centerIn: parent
        source: "qrc:/qt/qml/quorvan/content/assets/images/loading-red-circle.png"
    }
    Label {
        id: percentageLabel
        anchors.centerIn: parent
        text: LoginController.loginProgress + "%"
        color: Theme.white
        font.pixelSize: Theme.fontBody
        font.weight: 600
    }
    Label {
        id: textLoading
        anchors.horizontalCenter: loadingLogo.horizontalCenter
        anchors.top: loadingLogo.bottom
        anchors.topMargin: Theme.spaceInset * main.resizeAspectRatio
        textFormat: Text.PlainText
        text: loginScreen.needsUpdate ? progress.updateText : LoginController.loginStatus + "..."
        color: Theme.textBright
        font.pixelSize: Theme.fontTitle * main.resizeAspectRatio
        font.weight: 600
    }
}
