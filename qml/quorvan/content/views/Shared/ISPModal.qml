import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The notice that the account's internet provider contract changed; "Claim" clears it.
Dialog {
    id: ispModal

    property var controller: null
    property bool showISPDialog: false

    modal: true
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent
    visible: showISPDialog
    padding: 24

    Component.onCompleted: showISPDialog = !!controller && controller.ispContractUpdated === true

    background: Rectangle {
        color: Theme.bar
        radius: 8
    }
    contentItem: ColumnLayout {
        Button {
            objectName: "ispClaim"
            text: qsTr("Claim")
            onClicked: {
                ispModal.controller.ispContractUpdated = false
                ispModal.showISPDialog = false
            }
        }
    }
}
