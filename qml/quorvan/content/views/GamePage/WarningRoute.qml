import QtQuick
import QtQuick.Controls
import quorvan

// Warns against relaying a game over one route. Its user gives the width and the visibility;
// the height follows the text.
Rectangle {
    id: banner
    color: Theme.warningBannerBg
    radius: Theme.radiusCard
    border.width: 1
    border.color: Theme.warningAmber
    implicitHeight: labelWarningText.paintedHeight + 10

    Text {
        id: iconWarning
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceCompact
        anchors.verticalCenter: parent.verticalCenter
        text: "\uf05a"
        color: Theme.warningIcon
        font.family: main.fontAwesome
        font.pixelSize: Math.max(Theme.fontTitle * main.resizeAspectRatio, Theme.fontBody)
    }
    Label {
        id: labelWarningText
        objectName: "labelWarningText"
        anchors.left: iconWarning.right
        anchors.leftMargin: Theme.spaceSmall * main.resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceCompact * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(Theme.fontSmall * main.resizeAspectRatio, 11)
        font.weight: 400
        text: qsTr("We don't recommend using only one route unless you have limited bandwidth. <b> Your game experience may suffer </b>")
    }
}
