import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The head of the analyzer's side panels: the panel's title, a muted line beside it and, at the
// row's end, the cross that closes the panel. The panels set their texts in their own words and
// the ping history its own, smaller sizes.
RowLayout {
    id: header

    required property Popup panel
    property alias title: titleText.text
    property alias titleName: titleText.objectName
    property int titleWeight: 500
    property real titleSize: Theme.fontTitle * main.resizeAspectRatio
    property alias subtitle: subtitleText.text
    property alias subtitleName: subtitleText.objectName
    property real subtitleSize: titleSize
    property alias closeName: closeArea.objectName
    // Whether the row takes a share of the height its panel leaves over, as the histories'
    // headings do; the log's keeps its own height.
    property bool stretches: true

    spacing: Theme.spaceWide * main.resizeAspectRatio

    Text {
        id: titleText
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.weight: header.titleWeight
        font.pixelSize: header.titleSize
        Layout.alignment: Qt.AlignHCenter
    }
    Text {
        id: subtitleText
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.weight: 500
        font.pixelSize: header.subtitleSize
        Layout.alignment: Qt.AlignHCenter
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: header.stretches
    }
    Rectangle {
        color: Theme.transparent
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        Layout.alignment: Qt.AlignHCenter
        Text {
            anchors.centerIn: parent
            text: "\ue59b"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: Theme.fontLarge
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: header.panel.close()
        }
    }
}
