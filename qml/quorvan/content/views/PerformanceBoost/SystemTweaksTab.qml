import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The Windows tweaks as cards with switches, and the profiles that switch them together. The
// tweak states live in FpsBoostController; the tab keeps the selected profile and whether a
// change waits for a restart.
Item {
    id: systemTweaksTab

    property bool isDefaultButtonSelected: true
    property bool isHighPerformanceButtonSelected: false
    property bool isCustomButtonSelected: false
    property bool modalRestartComputer: false
    property string actionType: "default"
    // Several tweak states are known only once the controller's status queries end, so the
    // selection follows the values as they arrive until the user makes a choice of his own.
    property bool selectionChosen: false
    property var cardsModel: [
        {icon: "\uf2a8", mainText: qsTr("Turn off Windows performance counters"),
         auxText: qsTr("Disable Windows monitoring to free up CPU resources and improve game performance."),
         notRecommendedText: qsTr("If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC's performance, you might prefer to keep monitoring enabled."),
         mixpanelEvent: "fpsboost_winperfcounter_toggle", key: "disableWinPerfCounters", restartComputer: true, checkPermission: true},
        {icon: "\ue5b9", mainText: qsTr("Maximum performance for games"),
         auxText: qsTr("Prioritizes processing for the game, minimizing the impact of other programs."),
         notRecommendedText: qsTr("If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?"),
         mixpanelEvent: "fpsboost_gameprioritization_toggle", key: "maxGamesPriority", restartComputer: false, checkPermission: true},
        {icon: "\ue479", mainText: qsTr("Minimum priority for background processes"),
         auxText: qsTr("Lowers the priority of background services and frees up more resources for the game."),
         notRecommendedText: qsTr("If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks."),
         mixpanelEvent: "fpsboost_systemservicesdeprioritization_toggle", key: "minSystemPriority", restartComputer: false, checkPermission: true},
        {icon: "\uf690", mainText: qsTr("Turn off Network power-saving"),
         auxText: qsTr("Disables Network power-saving features to improve connection stability."),
         notRecommendedText: qsTr("If you're just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way."),
         mixpanelEvent: "fpsboost_energyefficientethernet_toggle", key: "disableEnergyEffEthernet", restartComputer: false,
         checkPermission: FpsBoostController.energyEffEthernetSupported},
        {icon: "\uf28d", mainText: qsTr("Turn off Game Bar background recordings"),
         auxText: qsTr("Disables automatic recordings and captures to free up resources and improve FPS."),
         notRecommendedText: qsTr("If you enjoy automatically capturing your best plays and don't want to miss any epic clips, you might prefer to keep this feature enabled."),
         mixpanelEvent: "fpsboost_gamebar_toggle", key: "disableGameBar", restartComputer: false,
         checkPermission: FpsBoostController.canDisableGameBar()},
        {icon: "\uf2db", mainText: qsTr("Keep all cores active"),
         auxText: qsTr("Keeps all CPU cores active to ensure maximum performance."),
         notRecommendedText: qsTr("If your goal is to save energy and you're playing something less demanding, you might not need all cores active all the time."),
         mixpanelEvent: "fpsboost_coreparking_toggle", key: "disableCoreParking", restartComputer: true, checkPermission: true},
        {icon: "\ue1e9", mainText: qsTr("Turn off NTFS Last Access Time stamp"),
         auxText: qsTr("Disables recent files logging to improve disk performance."),
         notRecommendedText: qsTr("If you use your PC for work with many files and need the access history for organization or backup, it's better to keep this enabled."),
         mixpanelEvent: "fpsboost_ntfslastaccess_toggle", key: "disableNtfsLastAccess", restartComputer: true, checkPermission: true},
        {icon: "\uf538", mainText: qsTr("Turn off SuperFetch"),
         auxText: qsTr("Disable SuperFetch to free up more RAM for the game."),
         notRecommendedText: qsTr("If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use."),
         mixpanelEvent: "fpsboost_superfetch_toggle", key: "disableSuperFetch", restartComputer: false,
         checkPermission: FpsBoostController.canDisableSuperFetch()},
        {icon: "\ue18b", mainText: qsTr("Turn off Windows file indexing"),
         auxText: qsTr("Disable Windows file indexing, freeing up the disk for other activities."),
         notRecommendedText: qsTr("If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled."),
         mixpanelEvent: "fpsboost_windowssearch_toggle", key: "disableWindowsSearch", restartComputer: false, checkPermission: true},
        {icon: "\uf376", mainText: qsTr("Ultimate performance mode"),
         auxText: qsTr("Enable Ultimate performance power plan."),
         notRecommendedText: qsTr("If you're using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life."),
         mixpanelEvent: "fpsboost_ultimatepowerplan_toggle", key: "enableUltimatePerfPlan", restartComputer: false,
         checkPermission: FpsBoostController.isPowerConfigAvailable()}
    ]

    implicitHeight: gridLayout.implicitHeight

    // A card's text cut to its lines, shown whole in a tool tip while the pointer rests on it.
    component CardText: Label {
        id: cardText
        property alias hoverAreaObjectName: hoverArea.objectName

        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.styleName: "Bold"
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
        Layout.leftMargin: Theme.spaceLoose

        MouseArea {
            id: hoverArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.ArrowCursor
        }
        QuorvanToolTip {
            title: cardText.text
            visible: hoverArea.containsMouse && cardText.truncated
        }
    }

    function availableTweaks() {
        return cardsModel.filter(entry => entry.checkPermission)
    }

    function select(defaultSelected, highSelected, customSelected) {
        isDefaultButtonSelected = defaultSelected
        isHighPerformanceButtonSelected = highSelected
        isCustomButtonSelected = customSelected
    }

    function decideSelection() {
        const available = availableTweaks()
        const allOff = available.every(entry => !FpsBoostController[entry.key])
        const allOn = available.every(entry => !!FpsBoostController[entry.key])
        if (allOff)
            select(true, false, false)
        else if (allOn)
            select(false, true, false)
        else
            select(false, false, true)
    }

    function updateSettingsStatus() {
        FpsBoostController.checkEnergyEfficientEthernet()
        decideSelection()
    }

    function redecideUnlessChosen() {
        if (!selectionChosen)
            decideSelection()
    }

    function showNetworkDialog(action) {
        selectionChosen = true
        actionType = action
        const eee = cardsModel[3]
        const switchesEee = action === "high" ? !FpsBoostController.disableEnergyEffEthernet
                                              : !!FpsBoostController.disableEnergyEffEthernet
        // Only a profile that really switches Energy Efficient Ethernet restarts the adapters.
        if (eee.checkPermission && switchesEee)
            dialogNetworkConfirmation.open()
        else
            execActionBasedOnType(actionType)
    }

    function execActionBasedOnType(action) {
        if (action === "default")
            switchDefaultPerformance()
        else if (action === "high")
            switchHighPerformance()
    }

    function switchHighPerformance() {
        let needsToRestartComputer = false
        for (const entry of availableTweaks()) {
            const on = !!FpsBoostController[entry.key]
            if (!needsToRestartComputer && !on && entry.restartComputer)
                needsToRestartComputer = true
            if (!on)
                FpsBoostController[entry.key] = true
        }
        select(false, true, false)
        modalRestartComputer = needsToRestartComputer
    }

    function switchDefaultPerformance() {
        let needsToRestartComputer = false
        for (const entry of availableTweaks()) {
            const on = !!FpsBoostController[entry.key]
            if (!needsToRestartComputer && on && entry.restartComputer)
                needsToRestartComputer = true
            if (on)
                FpsBoostController[entry.key] = undefined
        }
        select(true, false, false)
        modalRestartComputer = needsToRestartComputer
    }

    onCardsModelChanged: redecideUnlessChosen()

    onModalRestartComputerChanged: {
        if (!modalRestartComputer)
            return
        main.showToast(qsTr("Restart your computer to apply the changes."), "info", 0, false, qsTr("Restart"),
                       qsTr("After restarting, you will be able to enable the in-game overlay."), "\uf06a",
                       function() { FpsBoostController.restartComputer() })
    }

    Component.onCompleted: updateSettingsStatus()

    Connections {
        target: FpsBoostController
        function onDisableEnergyEffEthernetChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onDisableGameBarChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onDisableCoreParkingChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onDisableNtfsLastAccessChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onDisableWinPerfCountersChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onDisableSuperFetchChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onDisableWindowsSearchChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onMaxGamesPriorityChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onMinSystemPriorityChanged() { systemTweaksTab.redecideUnlessChosen() }
        function onEnableUltimatePerfPlanChanged() { systemTweaksTab.redecideUnlessChosen() }
    }

    ModalComponent {
        id: dialogNetworkConfirmation
        objectName: "dialogNetworkConfirmation"
        width: 500
        headerText: qsTr("Network restart")
        bodyText: qsTr("Your internet connection will be temporarily restarted to apply these changes.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, restart")
        isLeftButtonFocused: false
        focus: true
        closePolicy: Popup.NoAutoClose
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            systemTweaksTab.execActionBasedOnType(systemTweaksTab.actionType)
            close()
        }
        onOpenedChanged: main.overlay = opened
    }

    // A column with a positioned grid rather than one grid layout: the cards are recreated when
    // the tweak list changes, and Qt 6.4's layouts may crash when a repeater's model changes.
    Column {
        id: gridLayout
        objectName: "gridLayout"

        readonly property int columns: main.resizeAspectRatio < 1 ? 2 : 3
        readonly property real cardWidth: (width - (columns - 1) * cards.columnSpacing) / columns

        width: systemTweaksTab.width
        spacing: Theme.spaceFrame

        Rectangle {
            id: boostButtonsRect
            objectName: "boostButtonsRect"
            width: gridLayout.width
            height: 92
            color: Theme.bar
            radius: Theme.radiusCard

            PerformanceBoostButtonsRow {
                id: buttonsRow
                objectName: "buttonsRow"
                isDefaultButtonSelected: systemTweaksTab.isDefaultButtonSelected
                isHighPerformanceButtonSelected: systemTweaksTab.isHighPerformanceButtonSelected
                isCustomButtonSelected: systemTweaksTab.isCustomButtonSelected
                settingsItens: systemTweaksTab.cardsModel
            }
        }

        Grid {
            id: cards
            objectName: "cards"
            columns: gridLayout.columns
            columnSpacing: 24
            rowSpacing: 24

            Repeater {
                id: gridView
                objectName: "gridView"
                model: systemTweaksTab.cardsModel

                delegate: Rectangle {
                    id: card
                    objectName: "card_" + modelData.key
                    required property var modelData

                    width: gridLayout.cardWidth
                    height: 218
                    color: Theme.bar
                    radius: Theme.radiusRow

                    ColumnLayout {
                        id: cardColumn
                        anchors.fill: parent

                        RowLayout {
                            Layout.preferredWidth: cardColumn.width
                            Layout.preferredHeight: 0.1 * cardColumn.height
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 25
                            Layout.leftMargin: Theme.spaceLoose

                            Text {
                                objectName: "cardIcon"
                                text: card.modelData.icon
                                color: Theme.textMuted
                                font.family: main.fontAwesome
                                font.pixelSize: 32
                                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                            }

                            ToggleSwitch {
                                id: toggle
                                objectName: "cardSwitch"
                                Layout.preferredHeight: 20
                                Layout.minimumWidth: 36
                                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                                // An unavailable tweak is shown off whatever the controller says.
                                controller: card.modelData.checkPermission ? FpsBoostController : null
                                propertyAsyncHandler: card.modelData.key
                                message: ""
                                isChecked: card.modelData.checkPermission ? !!FpsBoostController[card.modelData.key] : false
                                enabled: card.modelData.checkPermission
                                confirmationMessage: card.modelData.key === "disableEnergyEffEthernet"
                                    ? qsTr("Your internet connection will be temporarily restarted to apply these changes.") : ""
                                confirmationSubMessage: card.modelData.key === "disableEnergyEffEthernet"
                                    ? qsTr("Do you want to continue?") : ""
                                onChange: {
                                    if (card.modelData.mixpanelEvent !== "")
                                        AppController.track(card.modelData.mixpanelEvent, {"enabled": !toggle.isChecked})
                                    systemTweaksTab.selectionChosen = true
                                    systemTweaksTab.select(false, false, true)
                                    if (card.modelData.restartComputer)
                                        systemTweaksTab.modalRestartComputer = true
                                }

                                Text {
                                    id: settingInfo
                                    objectName: "settingInfo"
                                    text: "\uf06a"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Theme.fontBody
                                    font.bold: true
                                    anchors.top: parent.top
                                    anchors.topMargin: 1
                                    anchors.right: parent.left
                                    anchors.rightMargin: Theme.spaceLoose
                                    visible: card.modelData.restartComputer || !card.modelData.checkPermission
                                    color: card.modelData.restartComputer ? Theme.available : Theme.errorFg

                                    QuorvanToolTip {
                                        objectName: "settingInfoToolTip"
                                        visible: settingInfoHoverHandler.hovered
                                        title: card.modelData.restartComputer ? qsTr("You will need to restart your computer")
                                                                               : qsTr("Feature unavailable")
                                        description: ""
                                    }
                                    HoverHandler {
                                        id: settingInfoHoverHandler
                                        objectName: "settingInfoHoverHandler"
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                            }
                        }

                        CardText {
                            id: mainTextLabel
                            objectName: "mainTextLabel"
                            text: card.modelData.mainText
                            color: Theme.textLight
                            font.weight: 500
                            font.pixelSize: Theme.fontLarge
                            maximumLineCount: 1
                            Layout.preferredWidth: 0.9 * cardColumn.width
                            hoverAreaObjectName: "mainTextMouseArea"
                        }

                        CardText {
                            id: auxTextLabel
                            objectName: "auxTextLabel"
                            text: card.modelData.auxText
                            color: Theme.textMuted
                            font.weight: 400
                            font.pixelSize: Theme.fontBody
                            maximumLineCount: 2
                            Layout.preferredWidth: 0.9 * cardColumn.width
                            hoverAreaObjectName: "auxTextMouseArea"
                        }

                        Text {
                            id: warningText
                            objectName: "warningText"
                            text: qsTr("Not recommended if...")
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            font.weight: Font.Medium
                            font.underline: true
                            wrapMode: Text.WordWrap
                            color: warningTextMouseArea.containsMouse ? Theme.accent : Theme.textLight
                            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                            Layout.leftMargin: Theme.spaceLoose
                            Layout.bottomMargin: Theme.spaceLoose

                            MouseArea {
                                id: warningTextMouseArea
                                objectName: "warningTextMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: dialog.open()
                            }

                            ModalComponent {
                                id: dialog
                                objectName: "dialog"
                                headerText: qsTr("Not recommended if...")
                                subBodyText: card.modelData.notRecommendedText
                                buttonLeftText: ""
                                buttonRightText: ""
                                isCloseButtonVisible: true
                                // Escape reaches a popup only while it has the focus.
                                focus: true
                                width: 667
                                height: dialogSubBodyText.lineCount > 2 ? 150 : 130
                                onOpenedChanged: main.overlay = opened
                            }
                        }
                    }
                }
            }
        }
    }
}
