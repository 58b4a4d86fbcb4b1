import QtQuick
import quorvan

// The library's categories. It has no model of its own: the chosen entry is the one whose key
// the page's games model holds as its category, so the grid, the index and the page follow it.
ListView {
    id: menuList
    objectName: "sideMenuList"

    height: contentHeight
    implicitHeight: contentHeight
    clip: true
    spacing: 0
    interactive: false

    // One group, "Programs", heads the entries.
    readonly property string sectionTitle: qsTr("Programs")

    model: [
        {"option": qsTr("All"), "key": ""},
        {"option": qsTr("Games"), "key": "game"},
        {"option": qsTr("Browser"), "key": "browser"},
        {"option": qsTr("Voice"), "key": "voice"},
        {"option": qsTr("Launcher"), "key": "launcher"},
        {"option": qsTr("Streaming"), "key": "streaming"},
        {"option": qsTr("Emulator"), "key": "emulator"}
    ]

    header: Rectangle {
        width: menuList.width
        height: 44
        color: Theme.transparent
        Text {
            objectName: "sideMenuSection"
            anchors.left: parent.left
            text: menuList.sectionTitle
            color: Theme.textLight
            font.bold: true
            font.pixelSize: Math.max(Theme.fontLarge * main.resizeAspectRatio, Theme.fontSmall)
        }
    }

    delegate: Rectangle {
        id: recText
        required property var modelData
        readonly property string option: modelData.option
        readonly property string key: modelData.key
        objectName: "sideMenuEntry_" + (key === "" ? "all" : key)

        // A vertical list places its entries at its left whatever the window's direction: the
        // mirrored window puts them at its right, where its words start.
        x: menuList.effectiveLayoutDirection === Qt.RightToLeft ? menuList.width - width : 0
        width: 145 * main.resizeAspectRatio
        height: 40 * main.resizeAspectRatio
        radius: Theme.radiusSmall * main.resizeAspectRatio
        color: filterMouseArea.containsMouse ? Theme.tint(Theme.textDim) : Theme.transparent

        Text {
            id: optionText
            objectName: "optionText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 10
            text: recText.option
            color: recText.key === appsModel.category ? Theme.accent : Theme.textDim
            font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
        }
        MouseArea {
            id: filterMouseArea
            objectName: "filterMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            hoverEnabled: true
            preventStealing: true
            onClicked: {
                const key = recText.key
                // A second click on the chosen entry clears the choice, without an event.
                if (key === appsModel.category) {
                    appsModel.category = ""
                } else {
                    appsModel.category = key
                    AppController.track("category_clicked", {"app_category": key === "" ? "all" : key})
                }
                appsModel.updateAlphabeticalIndexes()
                if (appsModel.category === "")
                    appsModel.filter = ""
            }
        }
    }
}
