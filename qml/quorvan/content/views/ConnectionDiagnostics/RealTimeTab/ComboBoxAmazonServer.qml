import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the box are named for the tests that read them.
// qmllint disable deferred-property-id

// The cloud region of the "Amazon AWS" card: closed, the current region's flag and continent;
// open, every region with its flag, name and region text. It shows the region its card loader
// keeps (amazonServersCurrentIndex) and reports a pick through `activated`; applying it is the
// card's work.
ComboBox {
    id: root

    function flagOf(code) {
        return code ? "qrc:/qt/qml/quorvan/content/assets/images/flags/" + code + ".png" : ""
    }
    // The open list's width: fixed per language, a step narrower at any scale but 1.
    function popupWidth() {
        const exact = main.resizeAspectRatio === 1
        switch (AppController.applicationLanguage) {
        case "ru_RU": return exact ? 290 : 270
        case "pt_BR":
        case "es_ES": return exact ? 230 : 215
        default: return exact ? 200 : 181
        }
    }

    model: amazonServersListModel
    currentIndex: amazonServersCurrentIndex

    contentItem: RowLayout {
        spacing: 0
        AppIcon {
            id: languageIconSelected
            objectName: "languageIconSelected"
            iconSource: root.currentIndex >= 0 ? root.flagOf(amazonServersListModel.get(root.currentIndex).flag) : ""
            Layout.preferredWidth: 20 * main.resizeAspectRatio
            Layout.preferredHeight: 20 * main.resizeAspectRatio
            Layout.leftMargin: Theme.spaceSmall * main.resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            objectName: "continentText"
            text: root.currentIndex >= 0 ? amazonServersListModel.get(root.currentIndex).continent : ""
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 700
            font.bold: true
            font.pixelSize: Theme.fontBody * main.resizeAspectRatio
            Layout.leftMargin: Theme.spaceCompact * main.resizeAspectRatio
            Layout.rightMargin: Theme.spaceInset * main.resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
        }
    }

    indicator: Text {
        objectName: "regionIndicator"
        anchors.right: root.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.verticalCenter: root.verticalCenter
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
        color: Theme.textPrimary
    }

    background: Rectangle {
        objectName: "regionBackground"
        y: -5
        width: root.width
        height: root.height + 10
        radius: Theme.radiusBox
        color: mouseArea.containsMouse ? Theme.highlight : Theme.transparent
        MouseArea {
            id: mouseArea
            objectName: "regionMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.down = !root.down
        }
    }

    delegate: ItemDelegate {
        id: entry
        required property int index
        required property var model
        width: root.popup.width
        clip: true
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            color: entry.index === root.highlightedIndex ? Theme.highlight : Theme.input
        }
        contentItem: Item {
            implicitHeight: regionRow.implicitHeight
            // The flag and the two texts as wide as they need, centred in the row; a row too
            // narrow for them elides its texts.
            RowLayout {
                id: regionRow
                objectName: "regionRow"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                spacing: Theme.spaceInset * main.resizeAspectRatio
                AppIcon {
                    objectName: "regionFlag"
                    iconSource: root.flagOf(entry.model.flag)
                    sourceSize.width: 16 * main.resizeAspectRatio
                    sourceSize.height: 16 * main.resizeAspectRatio
                    Layout.preferredWidth: 16 * main.resizeAspectRatio
                    Layout.alignment: Qt.AlignVCenter
                }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    Text {
                        objectName: "regionName"
                        text: entry.model.name
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.weight: 500
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "regionText"
                        text: entry.model.AWSServer
                        color: Theme.regionCode
                        font.family: Theme.fontFamily
                        font.weight: 400
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    popup: Popup {
        id: regionPopup
        objectName: "regionPopup"
        // The window's height left under the list's top, measured as it opens: a box low in
        // the window keeps its list under it, in that room, and the rows scroll there; a list
        // taller than the room would otherwise be flipped over the box or pinned to the
        // window's top, over the box and the card's title.
        property real room: Infinity
        readonly property bool fits: regionList.contentHeight <= room
        // Under the box, 5 px from it (in the box's own coordinates).
        readonly property real top: root.height + 5
        x: 0
        y: top
        width: root.popupWidth()
        implicitHeight: regionList.contentHeight
        height: Math.min(implicitHeight, Math.max(room, 0))
        padding: 0
        clip: true
        onAboutToShow: {
            const window = root.Window.window
            // (Not from y: once shown, y reads where the popup was last placed.)
            room = window ? window.height - root.mapToItem(null, 0, top).y - Theme.spaceSmall : Infinity
        }
        background: Rectangle {
            color: Theme.listLight
            radius: Theme.radiusRow
            clip: true
        }
        contentItem: ListView {
            id: regionList
            objectName: "regionList"
            implicitHeight: contentHeight
            width: parent ? parent.width : 0
            interactive: !regionPopup.fits
            clip: true
            // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
            // qmllint disable type
            model: root.popup.visible ? root.delegateModel : null
            // qmllint enable type
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
