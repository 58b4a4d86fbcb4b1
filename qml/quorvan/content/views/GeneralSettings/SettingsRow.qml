import QtQuick
import QtQuick.Layouts
import quorvan

// A settings card's row: its title on the left, the row's own controls (its children) on the
// right.
RowLayout {
    property alias title: titleText.text
    property alias titleWrapMode: titleText.wrapMode
    property bool titleFills: false

    Layout.fillWidth: true
    Layout.preferredHeight: 96
    Layout.maximumHeight: 96
    spacing: Theme.spaceSmall

    Text {
        id: titleText
        color: Theme.white
        font.family: Theme.fontFamily
        font.styleName: "Bold"
        font.pixelSize: Theme.fontLarge
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: parent.titleFills
    }
    Item { Layout.fillWidth: true }
}
