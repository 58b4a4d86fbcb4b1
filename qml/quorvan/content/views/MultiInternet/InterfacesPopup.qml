import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan
import "Addresses.js" as Addresses

// The side panel in which the user ranks the connections. It works on its own copy of the
// controller's list, taken once when it is made: lists the controller announces meanwhile never
// replace the user's choices. Cards keep their places; each edits the connection it shows, and a
// rank given to one connection is taken from the one that held it.
Popup {
    id: interfacesPopup
    objectName: "interfacesPopup"

    property var orderOptions: []
    property var interfacesData: []

    signal requestPrimaryConfirmation()

    function copyOf(list) {
        if (!Array.isArray(list))
            return []
        return list.map(entry => Object.assign({}, entry))
    }

    function deriveOrderOptions() {
        const count = Array.isArray(interfacesData) ? interfacesData.length : 0
        // A new model would reset every box's index, which reads as a choice: keep the options
        // while they stay the same.
        if (orderOptions.length === count && (count === 0 || orderOptions[0].label === Scripts.getLocalizedOrdinalLabel(1)))
            return
        const options = []
        for (let value = 1; value <= count; ++value)
            options.push({"label": Scripts.getLocalizedOrdinalLabel(value), "value": value})
        orderOptions = options
    }

    function validateSaveButton() {
        let allRanked = true
        let changed = false
        const distinct = new Set()
        for (const entry of interfacesData) {
            if (!(entry.priority > 0))
                allRanked = false
            distinct.add(entry.priority)
            if (entry.priority !== entry._originalOrder)
                changed = true
        }
        saveButton.enabled = allRanked && distinct.size === interfacesData.length && changed
    }

    function choose(row, selectedValue) {
        const entry = interfacesData[row]
        if (!entry || selectedValue === entry.priority)
            return
        entry.priority = selectedValue
        for (let i = 0; i < interfacesData.length; ++i)
            if (i !== row && interfacesData[i].priority === selectedValue)
                interfacesData[i].priority = 0
        listView.forceLayout()
        validateSaveButton()
        interfacesData = interfacesData
    }

    function save() {
        const priorities = {}
        for (const entry of interfacesData) {
            const mac = entry.macAddress ? String(entry.macAddress) : ""
            if (mac !== "" && entry.priority > 0)
                priorities[mac] = entry.priority
        }
        const saved = MultiInternetController.setNetworkInterfacesPriorities(priorities)
        if (saved) {
            main.showToast(qsTr("Network priority set!"), "success", 5, true, "",
                           qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
            close()
        } else {
            main.showToast(qsTr("Failed to set network priority!"), "error", 5, true, "",
                           qsTr("Please check your configuration and try again."))
        }
    }

    // At the page's far edge from the side bar, as the other side panels: in a mirrored window
    // its left edge (a pop-up's x is not mirrored for it).
    readonly property real restingX: !parent ? 0 : Theme.rightToLeft ? 0 : parent.width - width
    readonly property real awayX: !parent ? 0 : Theme.rightToLeft ? -width : parent.width

    width: 609
    height: main.height
    x: restingX
    y: (parent ? parent.y : 0) - navbarLoader.height
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    property bool copied: false
    function takeList() {
        if (copied)
            return
        copied = true
        interfacesData = copyOf(MultiInternetController.networkInterfacesModel)
    }

    // Whichever comes first: the host may open the pop-up from its own completion handler.
    Component.onCompleted: takeList()
    onInterfacesDataChanged: deriveOrderOptions()
    onVisibleChanged: {
        if (!visible)
            return
        takeList()
        for (const entry of interfacesData)
            entry._originalOrder = entry.priority
        validateSaveButton()
    }
    onOpened: x = Qt.binding(() => restingX)
    onClosed: {
        for (const entry of interfacesData)
            entry.priority = entry._originalOrder
        saveButton.enabled = false
        listView.forceLayout()
        interfacesData = interfacesData
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.awayX
            to: interfacesPopup.restingX
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.restingX
            to: interfacesPopup.awayX
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    Overlay.modal: Rectangle {
        color: Theme.modalScrim
        radius: Theme.radiusWindow
    }
    background: Rectangle {
        color: Theme.bar
        radius: Theme.radiusWindow
    }

    Connections {
        target: MultiInternetController
        function onIpAddressRenewNeededChanged(needed) {
            if (!needed)
                return
            interfacesPopup.close()
            interfacesPopup.requestPrimaryConfirmation()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 0
        spacing: 0

        RowLayout {
            Layout.preferredHeight: 36
            Layout.topMargin: Theme.spaceFrame
            Layout.rightMargin: Theme.spaceFrame
            Layout.bottomMargin: Theme.spaceFrame
            Layout.leftMargin: Theme.spaceLoose
            Text {
                objectName: "popupTitle"
                text: qsTr("Set network priority order")
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: 600
                Layout.alignment: Qt.AlignVCenter
            }
        }
        ListView {
            id: listView
            objectName: "listView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 0
            interactive: true
            spacing: Theme.spaceWide
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: interfacesPopup.interfacesData.length

            ScrollBar.vertical: ScrollBar {
                objectName: "popupScrollBar"
                policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                horizontalPadding: 2
                background: null
                contentItem: Rectangle {
                    property bool hovered: false
                    implicitWidth: 8
                    radius: Theme.radiusWindow
                    color: hovered ? Theme.textMuted : Theme.input
                    Behavior on color { ColorAnimation { duration: 150 } }
                    HoverHandler {
                        objectName: "flickableScrollHover"
                        onHoveredChanged: parent.hovered = hovered
                    }
                }
            }

            delegate: Item {
                id: row
                objectName: "priorityCard"
                required property int index
                readonly property var entry: interfacesPopup.interfacesData[index] || ({})
                width: listView.width
                // Taller where the face's lines need it (the Arabic one): the last address line
                // stays inside its card.
                height: Math.max(188, cardRow.implicitHeight + 2 * Theme.spaceFrame)

                Rectangle {
                    objectName: "priorityCardFrame"
                    width: parent.width - 24
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    radius: Theme.radiusCard
                    color: Theme.transparent
                    border.width: 1
                    border.color: Theme.highlight

                    RowLayout {
                        id: cardRow
                        anchors.fill: parent
                        anchors.margins: Theme.spaceFrame
                        spacing: Theme.spaceTight

                        InterfaceFacts {
                            entry: row.entry
                            providerLabel: qsTr("Provider:")
                            nameWeight: 700
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spaceCompact
                                FieldLabel { text: qsTr("Interface IPv4:") }
                                AddressText {
                                    objectName: "interfaceIpv4Text"
                                    value: row.entry.ipv4 ? String(row.entry.ipv4) : ""
                                    missingText: qsTr("Supports only IPv6")
                                }
                                FieldLabel { text: qsTr("Public IPv4:") }
                                ElidedAddressText {
                                    objectName: "publicIpText"
                                    value: row.entry.publicIPv4 ? String(row.entry.publicIPv4) : ""
                                    missingText: Addresses.publicIPv4Missing(row.entry, qsTr("Supports only IPv6"))
                                }
                            }
                            PublicIpv6Line {
                                entry: row.entry
                                label: qsTr("Public IPv6:")
                                onlyIpv4Text: qsTr("Supports only IPv4")
                            }
                        }
                        ComboBoxComponent {
                            id: combo
                            objectName: "combo"
                            model: interfacesPopup.orderOptions
                            textRole: "label"
                            checkedColor: Theme.input
                            Layout.preferredWidth: 105
                            Layout.alignment: Qt.AlignTop
                            function indexOfPriority() {
                                const entry = interfacesPopup.interfacesData[row.index]
                                const priority = entry ? entry.priority : 0
                                if (!(priority > 0))
                                    return -1
                                return interfacesPopup.orderOptions.findIndex(option => option.value === priority)
                            }
                            currentIndex: indexOfPriority()
                            contentItem: Text {
                                objectName: "comboFace"
                                text: {
                                    const entry = interfacesPopup.interfacesData[row.index]
                                    const priority = entry ? entry.priority : 0
                                    const option = interfacesPopup.orderOptions.find(o => o.value === priority)
                                    return priority > 0 && option ? option.label : "Select"
                                }
                                color: Theme.textLight
                                font.pixelSize: Theme.fontBody
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                leftPadding: 15
                            }
                            onCurrentIndexChanged: {
                                if (currentIndex < 0)
                                    return
                                const option = interfacesPopup.orderOptions[currentIndex]
                                if (option)
                                    interfacesPopup.choose(row.index, option.value)
                                // A pick replaces the binding; the box follows its entry again.
                                currentIndex = Qt.binding(indexOfPriority)
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            id: divider
            objectName: "divider"
            color: Theme.highlight
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: Theme.spaceWide
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: 78
            spacing: Theme.spaceWide

            ToolButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: contentItem.implicitWidth + 28
                Layout.alignment: Qt.AlignVCenter
                background: Rectangle {
                    color: Theme.transparent
                    radius: Theme.radiusRow
                }
                contentItem: FooterButtonFace {
                    objectName: "cancelButtonText"
                    button: cancelButton
                    text: qsTr("Cancel")
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: interfacesPopup.close()
            }
            ToolButton {
                id: saveButton
                objectName: "saveButton"
                enabled: false
                Layout.preferredHeight: 44
                Layout.preferredWidth: contentItem.implicitWidth + 38
                Layout.rightMargin: Theme.spaceFrame
                Layout.alignment: Qt.AlignVCenter
                background: Rectangle {
                    radius: Theme.radiusRow
                    color: saveButton.enabled ? Theme.primary : Theme.highlight
                    opacity: saveButton.pressed ? 0.4 : 1
                    Behavior on opacity { NumberAnimation { duration: 100 } }
                }
                contentItem: FooterButtonFace {
                    objectName: "saveButtonText"
                    button: saveButton
                    text: qsTr("Save changes")
                }
                MouseArea {
                    id: saveButtonMouseArea
                    objectName: "saveButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: interfacesPopup.save()
                }
                QuorvanToolTip {
                    visible: saveButtonMouseArea.containsMouse
                    title: qsTr("Select a priority for each network.")
                }
            }
        }
    }
}
