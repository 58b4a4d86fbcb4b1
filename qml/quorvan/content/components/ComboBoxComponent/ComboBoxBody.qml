import QtQuick
import QtQuick.Controls.Basic
import quorvan

// What the kit's drop-downs share: the choice by identifier (selectedId, through valueRole),
// one colour for the box and its rows, darker while pressed, an optional caption in the box's
// corner (topText), and the list that opens under the box, on its own colour where one is given
// (listColor). The box's face and rows are its user's.
ComboBox {
    id: root

    property color checkedColor: Theme.transparent
    property color listColor: Theme.transparent
    property string topText: ""
    property string selectedId: ""
    // How far below the box the list opens; -1 lays its top edge over the box's bottom one.
    property real popupOffset: -1

    function selectById() {
        if (valueRole !== "")
            currentIndex = indexOfValue(selectedId)
    }

    // A row's text: its text role's of an object, the row itself otherwise.
    function rowText(modelData) {
        return textRole !== "" && modelData !== null && typeof modelData === "object" ? modelData[textRole] : modelData
    }

    Component.onCompleted: selectById()
    onSelectedIdChanged: selectById()
    onActivated: function(index) { picker.pick(index) }

    // A pick shows in selectedId while the activation's handlers run (a view's own handler,
    // which runs after this one, reads it to store the choice); then a view's binding of
    // selectedId takes over again, so the box keeps following the view's source, also when that
    // changes without a pick (defaults restored).
    ComboPick {
        id: picker
        box: root
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        width: root.width
        implicitHeight: root.height
        radius: Theme.radiusBox
        color: root.down ? Theme.pressed(root.checkedColor) : root.checkedColor
        layer.enabled: root.hovered || root.down

        Text {
            objectName: "comboTopText"
            visible: root.topText !== ""
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceInset
            anchors.top: parent.top
            anchors.topMargin: Theme.spaceSmall
            text: root.topText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }
    }

    // Where the list may open: inside the window and below its top bar, which holds the window's
    // own buttons.
    function listBounds() {
        const margin = 6
        const bottom = root.Window.window ? root.Window.height : Infinity
        return {top: Shell.topBarBottom + margin, bottom: bottom - margin}
    }
    // The list is cut to its room: it scrolls, and shows so.
    readonly property bool listCut: popup.height < popup.contentItem.implicitHeight

    // The list opens under the box; above it when there is no room below but room above; when
    // neither side holds it whole, on the side with more room, as high as that room, and scrolls.
    popup: Popup {
        // The box's top in the window and the bounds, taken as the list opens.
        property real boxTop: 0
        property real boundsTop: 0
        property real boundsBottom: Infinity
        readonly property real wanted: contentItem.implicitHeight
        readonly property real roomBelow: boundsBottom - (boxTop + root.height + root.popupOffset)
        readonly property real roomAbove: boxTop - root.popupOffset - boundsTop
        readonly property bool below: wanted <= roomBelow || (wanted > roomAbove && roomBelow >= roomAbove)

        y: below ? root.height + root.popupOffset : -root.popupOffset - height
        width: root.width
        height: Math.max(0, Math.min(wanted, below ? roomBelow : roomAbove))
        padding: 0

        onAboutToShow: {
            const bounds = root.listBounds()
            boundsTop = bounds.top
            boundsBottom = bounds.bottom
            boxTop = root.mapToItem(null, 0, 0).y
        }

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            interactive: root.listCut
            // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
            // qmllint disable type
            model: root.popup.visible ? root.delegateModel : null
            // qmllint enable type
            currentIndex: root.highlightedIndex
            // Shown the whole time the list is cut, so that the rows out of view are seen to be there.
            ScrollIndicator.vertical: ScrollIndicator { active: root.listCut }
        }
        background: Rectangle {
            color: root.listColor
            radius: Theme.radiusBox
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}
