import QtQuick
import QtQuick.Layouts
import quorvan

// A settings card's title row, with the button that opens the page's restore dialog for that
// card. The callers translate the texts in their own context.
RowLayout {
    id: header

    required property var page
    property bool usageSettings: false
    property alias title: titleText.text
    property alias buttonLabel: restoreButton.label
    property alias buttonName: restoreButton.objectName

    Layout.fillWidth: true
    Layout.preferredHeight: 96
    spacing: Theme.spaceSmall

    Text {
        id: titleText
        color: Theme.white
        font.pixelSize: Theme.fontTitle
        font.weight: 600
        Layout.alignment: Qt.AlignVCenter
    }
    Item { Layout.fillWidth: true }
    SettingsButton {
        id: restoreButton
        onClicked: {
            header.page.restoreDialog.isUsageSettings = header.usageSettings
            header.page.restoreDialog.active = true
        }
    }
}
