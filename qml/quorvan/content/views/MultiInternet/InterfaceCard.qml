import QtQuick
import QtQuick.Layouts
import quorvan
import "Addresses.js" as Addresses

// A connection's card on the multi-internet page: the box that puts it in or out of use, its
// name, adapter, provider and addresses, and its rank. The last connection in use keeps its tick.
Rectangle {
    id: card
    objectName: "interfaceCard"

    required property var entry
    // The page, whose count of connections in use and analytics the box reaches.
    required property var page
    // How many connections the page lists.
    required property int count

    color: Theme.bar
    radius: Theme.radiusCard
    border.width: 1
    border.color: Theme.highlight
    implicitHeight: rowLayout.implicitHeight + 48

    RowLayout {
        id: rowLayout
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.spaceFrame
        width: card.count > 1 ? card.width - 48 : card.width
        spacing: Theme.spaceWide

        CheckBoxComponent {
            id: checkboxComp
            objectName: "checkboxComp"
            property var rootContext: card.page
            rectHeight: 24
            rectWidth: 24
            checked: card.entry && card.entry.enabled ? true : false
            enabled: card.count > 1 && !(checked && card.page.activeInterfaces < 2)
            Layout.rightMargin: 12
            Layout.alignment: Qt.AlignTop
            indicator: Rectangle {
                objectName: "checkBoxIndicator"
                implicitWidth: 24
                implicitHeight: 24
                radius: Theme.radiusSmall
                border.width: 1
                color: !checkboxComp.enabled ? Theme.input : checkboxComp.checked ? Theme.green : Theme.transparent
                border.color: !checkboxComp.enabled ? Theme.track : checkboxComp.checked ? Theme.green : Theme.textMuted
                Text {
                    objectName: "checkMark"
                    anchors.centerIn: parent
                    visible: checkboxComp.checked
                    text: "\uf00c"
                    font.family: main.fontAwesome
                    font.pixelSize: 15 * main.resizeAspectRatio
                    color: checkboxComp.enabled ? Theme.black : Theme.track
                }
            }
            onClickedImpl: value => {
                const context = rootContext
                MultiInternetController.enableNetworkInterface(card.entry ? String(card.entry.macAddress || "") : "", value)
                context.trackEnabledInterfacesCount()
            }
        }
        InterfaceFacts {
            entry: card.entry
            providerLabel: qsTr("Provider:")
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceCompact
                FieldLabel { text: qsTr("Interface IPv4:") }
                AddressText {
                    objectName: "interfaceIpv4Text"
                    value: card.entry && card.entry.ipv4 ? String(card.entry.ipv4) : ""
                    missingText: qsTr("Supports only IPv6")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceCompact
                FieldLabel { text: qsTr("Public IPv4:") }
                ElidedAddressText {
                    objectName: "publicIpText"
                    value: card.entry && card.entry.publicIPv4 ? String(card.entry.publicIPv4) : ""
                    missingText: Addresses.publicIPv4Missing(card.entry, qsTr("Supports only IPv6"))
                }
            }
            PublicIpv6Line {
                entry: card.entry
                label: qsTr("Public IPv6:")
                onlyIpv4Text: qsTr("Supports only IPv4")
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 30
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            Rectangle {
                id: priorityTag
                objectName: "priorityTag"
                width: 33
                height: 22
                anchors.right: parent.right
                radius: Theme.radiusSmall
                color: Theme.transparent
                border.width: 1
                border.color: Theme.track
                visible: card.count > 1
                Text {
                    objectName: "textPriority"
                    anchors.centerIn: parent
                    text: Scripts.getLocalizedOrdinalLabel(card.entry ? card.entry.priority : 0)
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                    font.weight: 400
                }
            }
        }
    }
}
