import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The multi-internet page: the power button that turns the feature on, the cards of the
// computer's connections (each one in or out of use), the header's turn-off, refresh and
// priority actions, and the blocked state with its explanation. The list comes only from the
// controller's announcements; the page keeps no copy of its own beyond the last one announced.
Quorvan_Page {
    id: root
    objectName: "MultiInternet"

    property bool isLoadingConnections: false
    readonly property bool multiInternetEnabled: typeof MultiInternetController !== "undefined" && MultiInternetController
                                                 ? MultiInternetController.enableMultiInternet === true : false
    // Plain calls without change signals: read once, when the page is made.
    readonly property bool isNDISActive: AppController.getDivertDriver() === "winpkf"
    property var multiInternetListModel: []
    property bool shouldShowRefreshToast: false
    readonly property bool isMultiInternetAvailable: AppController.isNfsdkAvailable() === true
    readonly property int activeInterfaces: {
        let count = 0
        for (const entry of multiInternetListModel)
            if (entry && entry.enabled)
                ++count
        return count
    }

    function trackEnabledInterfacesCount() {
        if (multiInternetListModel.length > 1)
            AppController.track("multi_internet_network", {"active_networks": activeInterfaces})
    }

    function showSnack(message, aux) {
        main.showToast(message, "success", 5, 1, "", aux)
    }

    title: qsTr("Multi Internet")
    headerImage: "MultiInternet.png"
    scrollEnabled: contentOverflows

    Component.onCompleted: {
        if (multiInternetEnabled) {
            isLoadingConnections = true
            MultiInternetController.restartInterfacesDiscovery()
        }
    }
    Component.onDestruction: {
        if (typeof MultiInternetController !== "undefined" && MultiInternetController
                && typeof MultiInternetController.stopInterfacesDiscovery === "function")
            MultiInternetController.stopInterfacesDiscovery()
    }

    Connections {
        target: MultiInternetController
        function onNetworkInterfacesModelChanged(newModel) {
            const list = newModel !== undefined ? newModel : MultiInternetController.networkInterfacesModel
            root.multiInternetListModel = Array.isArray(list) ? list : []
        }
        function onFinished() {
            root.isLoadingConnections = false
            if (root.shouldShowRefreshToast) {
                root.shouldShowRefreshToast = false
                root.showSnack(qsTr("Networks refreshed"), qsTr("All available networks for Multi Internet have been listed."))
            }
        }
    }

    headerButtons: RowLayout {
        id: headerRowLayout
        objectName: "multiInternetHeader"
        // The whole slot after the title: the help icon beside the title, the actions at the end.
        width: parent ? parent.width : 0
        height: 44
        spacing: 0

        readonly property bool actionsShown: root.multiInternetEnabled && !root.isLoadingConnections

        Text {
            id: helpIconText
            objectName: "helpIconText"
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: Theme.fontLarge
            color: Theme.track
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: Theme.spaceNormal
            MouseArea {
                id: toolButtonServerButtonMouseArea
                objectName: "toolButtonServerButtonMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
            QuorvanToolTip {
                objectName: "helpToolTip"
                visible: toolButtonServerButtonMouseArea.containsMouse
                title: qsTr("Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
            }
        }
        Button {
            id: turnOffButton
            objectName: "turnOffButton"
            visible: headerRowLayout.actionsShown
            padding: 12
            Layout.leftMargin: Theme.spaceFrame
            Layout.alignment: Qt.AlignVCenter
            background: Rectangle {
                objectName: "turnOffBackground"
                radius: height / 2
                border.width: 2
                border.color: Theme.pillBorder
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop { position: 0; color: turnOffButtonMousearea.containsMouse ? Theme.pillHoverDark : Theme.pillDark }
                    GradientStop { position: 1; color: turnOffButtonMousearea.containsMouse ? Theme.pillHoverLight : Theme.pillLight }
                }
            }
            contentItem: RowLayout {
                Text {
                    text: qsTr("Turn off")
                    color: Theme.textLight
                    font.pixelSize: Theme.fontSmall
                    font.weight: 600
                    Layout.alignment: Qt.AlignVCenter
                }
                Label {
                    text: "\uf011"
                    font.family: main.fontAwesome
                    font.pixelSize: 15
                    color: Theme.textLight
                    Layout.alignment: Qt.AlignVCenter
                }
            }
            onClicked: {
                AppController.track("multi_internet_used", {"status": false})
                MultiInternetController.enableMultiInternet = false
                root.isLoadingConnections = false
                MultiInternetController.stopInterfacesDiscovery()
            }
            MouseArea {
                id: turnOffButtonMousearea
                objectName: "turnOffButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: turnOffButton.clicked()
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            id: buttonRefreshNetwork
            objectName: "buttonRefreshNetwork"
            visible: headerRowLayout.actionsShown
            hoverEnabled: true
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.rightMargin: 11
            background: Rectangle {
                objectName: "rectangleRefreshNetwork"
                radius: Theme.radiusSmall
                border.width: 1
                border.color: Theme.track
                color: buttonRefreshNetwork.hovered ? Theme.input : Theme.transparent
                implicitWidth: children[0].implicitWidth + 20
                implicitHeight: 44
                Behavior on color { ColorAnimation { duration: 100 } }
                RowLayout {
                    objectName: "rowContent"
                    anchors.centerIn: parent
                    spacing: Theme.spaceCompact
                    Label {
                        text: "\ue630"
                        font.family: main.fontAwesome
                        font.pixelSize: 15
                        color: Theme.textLight
                        Layout.leftMargin: 6
                    }
                    Text {
                        objectName: "refreshNetworkText"
                        text: qsTr("Refresh networks")
                        padding: 6
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 500
                    }
                }
            }
            MouseArea {
                id: buttonRefreshNetworkMouseArea
                objectName: "buttonRefreshNetworkMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    root.isLoadingConnections = true
                    root.shouldShowRefreshToast = true
                    MultiInternetController.restartInterfacesDiscovery()
                }
            }
            QuorvanToolTip {
                visible: buttonRefreshNetworkMouseArea.containsMouse
                title: qsTr("See if any new networks are available.")
            }
        }
        Button {
            id: buttonAdvSettings
            objectName: "buttonAdvSettings"
            visible: headerRowLayout.actionsShown
            enabled: root.multiInternetListModel.length > 1
            hoverEnabled: true
            implicitWidth: 52
            implicitHeight: 44
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            background: Rectangle {
                objectName: "rectangleAdvSettings"
                radius: Theme.radiusSmall
                border.width: 1
                border.color: Theme.track
                color: buttonAdvSettings.hovered && buttonAdvSettings.enabled ? Theme.input : Theme.transparent
                Behavior on color { ColorAnimation { duration: 100 } }
                Label {
                    objectName: "advSettingsGlyph"
                    anchors.centerIn: parent
                    text: "\uf085"
                    font.family: main.fontAwesome
                    font.pixelSize: 15
                    color: buttonAdvSettings.enabled ? Theme.textLight : Theme.track
                }
            }
            MouseArea {
                id: buttonAdvSettingsMouseArea
                objectName: "buttonAdvSettingsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                enabled: buttonAdvSettings.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: interfacesPopupItem.active = true
            }
            QuorvanToolTip {
                visible: buttonAdvSettingsMouseArea.containsMouse
                title: qsTr("Advanced settings")
            }
        }
    }

    ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: parent ? parent.width : 0
        spacing: Theme.spaceFrame

        Loader {
            id: initialStateContentLoader
            objectName: "initialStateContentLoader"
            active: root.isMultiInternetAvailable
                    && (root.isLoadingConnections || !root.multiInternetEnabled || root.isNDISActive
                        || root.multiInternetListModel.length === 0)
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: root.contentAreaHeight
            Layout.alignment: Qt.AlignCenter
            sourceComponent: Rectangle {
                color: Theme.bar
                radius: Theme.radiusCard

                Loader {
                    id: powerButtonLoader
                    objectName: "powerButtonLoader"
                    anchors.centerIn: parent
                    active: !root.multiInternetEnabled || root.isLoadingConnections
                    visible: active
                    sourceComponent: ColumnLayout {
                        height: 158

                        Rectangle {
                            id: powerButton
                            objectName: "powerButton"
                            Layout.preferredWidth: 104
                            Layout.preferredHeight: 104
                            Layout.alignment: Qt.AlignCenter
                            radius: Layout.preferredWidth / 2
                            border.color: root.isNDISActive ? Theme.input : Theme.pillBorder
                            gradient: Gradient {
                                orientation: Gradient.Vertical
                                GradientStop {
                                    position: 0
                                    color: root.isNDISActive ? Theme.input
                                                             : turnOnButtonMousearea.containsMouse ? Theme.pillHoverLight : Theme.pillLight
                                }
                                GradientStop {
                                    position: 1
                                    color: root.isNDISActive ? Theme.input
                                                             : turnOnButtonMousearea.containsMouse ? Theme.pillHoverDark : Theme.pillDark
                                }
                            }

                            Text {
                                objectName: "powerGlyph"
                                anchors.centerIn: parent
                                visible: !spinner.visible
                                text: "\uf011"
                                font.family: main.fontAwesome
                                font.pixelSize: 28
                                color: turnOnButtonMousearea.enabled ? Theme.textLight : Theme.track
                            }
                            Item {
                                id: spinner
                                objectName: "spinner"
                                property int step: 0
                                property int totalSteps: 9
                                property real angleStep: 360 / totalSteps
                                width: 50
                                height: 50
                                anchors.centerIn: parent
                                visible: root.isLoadingConnections && root.multiInternetEnabled && !root.isNDISActive

                                Timer {
                                    id: spinTimer
                                    objectName: "spinTimer"
                                    interval: 100
                                    repeat: true
                                    running: spinner.visible
                                    onTriggered: {
                                        spinner.step = (spinner.step + 1) % spinner.totalSteps
                                        spinnerImage.rotation = spinner.step * spinner.angleStep
                                    }
                                }
                                Image {
                                    id: spinnerImage
                                    objectName: "spinnerImage"
                                    source: "qrc:/qt/qml/quorvan/content/assets/images/spinner-dots.png"
                                    width: 50
                                    height: 50
                                    smooth: true
                                    transformOrigin: Item.Center
                                    anchors.centerIn: parent
                                }
                            }
                            MouseArea {
                                id: turnOnButtonMousearea
                                objectName: "turnOnButtonMousearea"
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: !root.isLoadingConnections && !root.isNDISActive
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: {
                                    if (root.isNDISActive)
                                        return
                                    root.isLoadingConnections = true
                                    MultiInternetController.enableMultiInternet = true
                                    const accepted = root.multiInternetEnabled
                                    AppController.track("multi_internet_used", {"status": accepted})
                                    // A refused turn-on would otherwise leave a dead button under the
                                    // off captions: say why and let the user try again.
                                    if (!accepted) {
                                        root.isLoadingConnections = false
                                        modalMultiInternet.active = true
                                    }
                                }
                            }
                        }
                        Text {
                            objectName: "initialTitle"
                            text: root.isNDISActive ? qsTr("Multi internet is not supported in “Legacy - NDIS")
                                  : root.isLoadingConnections && root.multiInternetEnabled ? qsTr("Identifying connections")
                                  : qsTr("Click to turn on Multi Internet")
                            color: Theme.textLight
                            font.pixelSize: Theme.fontLarge
                            font.weight: 600
                            Layout.preferredHeight: 24
                            Layout.topMargin: Theme.spaceNormal
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                        }
                        Text {
                            objectName: "initialSubtitle"
                            visible: !root.isNDISActive
                            text: root.isLoadingConnections && root.multiInternetEnabled ? qsTr("This will only take a few seconds... ")
                                  : qsTr("Use simultaneous connections. Ideal for users with more than one provider.")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                            Layout.preferredHeight: 16
                            Layout.topMargin: Theme.spaceNormal
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                        }
                        Text {
                            id: ndisInfoText
                            objectName: "ndisInfoText"
                            visible: root.isNDISActive
                            text: qsTr("Switch to “Beta - WFP” in <a href=\"settings\">Packets redirection method</a> (General settings) to use Multi Internet.")
                            color: Theme.textMuted
                            linkColor: hoveredLink !== "" ? Theme.accent : Theme.white
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                            Layout.preferredHeight: 16
                            Layout.topMargin: Theme.spaceNormal
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                            onLinkActivated: link => {
                                if (link === "settings")
                                    pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings",
                                                         {"scrollToPacketsRedirection": true}, null)
                            }
                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.NoButton
                                hoverEnabled: true
                                cursorShape: ndisInfoText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }
                    }
                }
            }
        }

        Loader {
            id: multiInternetContentLoader
            objectName: "multiInternetContentLoader"
            active: root.isMultiInternetAvailable && root.multiInternetListModel.length > 0
                    && root.multiInternetEnabled && !root.isLoadingConnections
            visible: active
            Layout.fillWidth: true
            // The cards' going stops the discovery at once, not when the loader gets round to
            // deleting them: by then a refresh has started its own, which must run on.
            property bool completed: false
            Component.onCompleted: completed = true
            onActiveChanged: {
                if (completed && !active && typeof MultiInternetController !== "undefined" && MultiInternetController
                        && typeof MultiInternetController.stopInterfacesDiscovery === "function")
                    MultiInternetController.stopInterfacesDiscovery()
            }
            sourceComponent: Flow {
                id: view
                objectName: "interfacesFlow"
                spacing: Theme.spaceFrame

                readonly property int count: root.multiInternetListModel.length

                Repeater {
                    model: root.multiInternetListModel
                    delegate: InterfaceCard {
                        required property var modelData
                        entry: modelData
                        page: root
                        count: view.count
                        width: view.count > 1 ? view.width / 2 - 12 : view.width
                    }
                }
                Item {
                    objectName: "attentionBox"
                    width: view.width
                    height: warningLayout.implicitHeight + 32
                    Rectangle {
                        anchors.fill: parent
                        color: Theme.available
                        opacity: 0.1
                        radius: Theme.radiusSmall
                    }
                    RowLayout {
                        id: warningLayout
                        anchors.fill: parent
                        anchors.margins: Theme.spaceWide
                        spacing: Theme.spaceNormal
                        Text {
                            text: "\uf06a"
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontLarge
                            color: Theme.available
                            Layout.alignment: Qt.AlignTop
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceWide
                            Text {
                                objectName: "attentionHeader"
                                text: qsTr("Attention:")
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                font.weight: 700
                                font.bold: true
                                color: Theme.available
                                Layout.fillWidth: true
                            }
                            Text {
                                objectName: "warningText"
                                text: "\u2022 " + qsTr("To ensure connection stability, you need at least two active internet services selected.")
                                      + "<br>\u2022 " + qsTr("You can also select only the specific network interfaces that you want to use.")
                                      + "<br>\u2022 " + qsTr("Using a single internet service will not provide improved stability.")
                                      + "<br>\u2022 " + qsTr("All selected network interfaces will consume data.")
                                textFormat: Text.RichText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                color: Theme.available
                                wrapMode: Text.WordWrap
                                lineHeight: 1.25
                                lineHeightMode: Text.ProportionalHeight
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "blockedPanel"
            visible: !root.isMultiInternetAvailable && !root.isLoadingConnections && root.multiInternetListModel.length === 0
            color: Theme.bar
            radius: Theme.radiusCard
            Layout.fillWidth: true
            Layout.preferredHeight: main.resizeAspectRatio < 1 ? 410 : 589
            EmptyStateComponent {
                objectName: "blockedState"
                anchors.centerIn: parent
                width: parent.width - 48
                iconSource: "\uf05e"
                noResultText: qsTr("This feature is blocked on your system")
                textNotFound: qsTr("Quorvan couldn't access the system resources needed to run it.")
                auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
                onLinkActivatedAction: modalMultiInternet.active = true
            }
        }
    }

    // The dialogs lie above the scrolling area, over the whole page.
    Loader {
        id: modalPrimaryConfirmationLoader
        objectName: "modalPrimaryConfirmationLoader"
        parent: root
        active: false
        visible: active
        width: root.width
        height: root.height
        sourceComponent: ModalComponent {
            id: primaryChangedConfirmation
            objectName: "primaryChangedConfirmation"
            width: 545
            headerText: qsTr("Network priorities changed")
            bodyText: qsTr("Your internet will briefly disconnect for the changes to take effect.") + "\n"
                      + qsTr("If you choose not to apply now, the settings will take effect the next time you restart your PC.")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("I’ll do it later")
            buttonRightText: qsTr("Yes, restart connections")
            isLeftButtonFocused: false
            focus: true
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onLeftButtonClicked: {
                root.showSnack(qsTr("Network priority set!"),
                               qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
                close()
            }
            onRightButtonClicked: {
                MultiInternetController.renewIpAddresses()
                root.showSnack(qsTr("Network priority set!"),
                               qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
                close()
            }
            onClosed: {
                main.overlay = false
                modalPrimaryConfirmationLoader.active = false
            }
        }
    }
    Loader {
        id: interfacesPopupItem
        objectName: "interfacesPopupItem"
        parent: root
        active: false
        visible: active
        width: root.width
        height: root.height
        sourceComponent: InterfacesPopup {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onRequestPrimaryConfirmation: modalPrimaryConfirmationLoader.active = true
            onClosed: {
                interfacesPopupItem.active = false
                root.isLoadingConnections = false
                MultiInternetController.stopInterfacesDiscovery()
                if (!modalPrimaryConfirmationLoader.active)
                    main.overlay = false
            }
        }
    }
    Loader {
        id: modalMultiInternet
        objectName: "modalMultiInternet"
        parent: root
        active: false
        visible: active
        anchors.centerIn: parent
        sourceComponent: MultiInternetErrorModal {
            anchors.centerIn: parent
            onClosed: modalMultiInternet.active = false
        }
    }
}
