import QtQuick
import QtQuick.Controls.Basic
import quorvan

// The list is named: the pop-up takes its height from it.
// qmllint disable deferred-property-id

// The list of the real-time tab's drop-downs, just below the box and as wide as it.
Popup {
    id: popup
    required property ComboBox box
    property string listName: ""

    y: box.height + 6 * main.resizeAspectRatio
    width: box.width
    implicitHeight: entries.implicitHeight
    padding: 0
    background: Rectangle {
        color: Theme.input
        radius: Theme.radiusCard * main.resizeAspectRatio
    }
    contentItem: ListView {
        id: entries
        objectName: popup.listName
        implicitHeight: contentHeight
        interactive: false
        clip: true
        // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
        // qmllint disable type
        model: popup.visible ? popup.box.delegateModel : null
        // qmllint enable type
        currentIndex: popup.box.highlightedIndex
    }
}
