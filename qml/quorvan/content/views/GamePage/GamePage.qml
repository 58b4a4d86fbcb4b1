import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The parts of the controls' backgrounds and contents are named: other parts of the page and the
// guided tour refer to them.
// qmllint disable deferred-property-id

// The page of one game: the server card with the route choice and the game's switches, the
// header's apply and reset actions, the advanced route settings and the route diagram. It keeps
// no state beyond the screen: values come from the game page's controller and the window,
// changes go straight back to them.
Quorvan_Page {
    id: gamePageItem
    objectName: "GamePage"
    // As the other pages: it stands still while the window shows its content whole, where the
    // frame's default scrolled a page that fit by the room kept under its end.
    scrollEnabled: contentCut

    // Opening values (the navigator's data replaces these defaults).
    property string gameName: main.isTutorialRunning ? qsTr("Tutorial Game") : ""
    property string gameIcon: main.isTutorialRunning ? "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png" : ""
    property string category: ""
    property int communityServerId: 0

    // Derived from the controller and the window.
    readonly property bool isConnected: main.isTutorialRunning ? showDisconnectGame : GamePageController.appEnabled
    // Follows the game for the page's whole life, also after a reset or a disable: a game that
    // is switched on again while the page is open offers its disable button again, where a flag
    // cleared once would leave it with no way to turn it off here.
    readonly property bool showDisableButton: isConnected && !main.resetRouteSettings
    readonly property bool isRouteSelected: main.isTutorialRunning ? showDisconnectGame : GamePageController.hasRoute
    readonly property var automaticServerData: GamePageController.autoFsContinent
    readonly property var manualServerData: GamePageController.fsName
    readonly property bool isAutoSelection: GamePageController.automaticFs
    readonly property var communityServers: GamePageController.communityServers
    readonly property bool routeSet: !!GamePageController.routes && GamePageController.routes.length > 0
    readonly property bool movingGradientAnimation: main.resetRouteSettings || !showDisableButton
    readonly property bool enableApplyButton: main.isTutorialRunning
        || (GamePageController.canApplyRoutes
            && (GamePageController.autoFsContinent !== "" || GamePageController.fsName !== ""
                || (isAutoSelection && diagram.visible))
            && routeSet)
    readonly property bool showEmptyState: !GamePageController.canApplyRoutes
        && (GamePageController.autoFsContinent !== "" || GamePageController.fsName !== "")
    readonly property var regions: [
        {"regionName": qsTr("All regions"), "regionCode": ""},
        {"regionName": qsTr("Africa"), "regionCode": "AF"},
        {"regionName": qsTr("Asia"), "regionCode": "AS"},
        {"regionName": qsTr("North America"), "regionCode": "NA"},
        {"regionName": qsTr("South America"), "regionCode": "SA"},
        {"regionName": qsTr("Europe"), "regionCode": "EU"},
        {"regionName": qsTr("Oceania"), "regionCode": "OC"}
    ]

    // Plain state.
    property bool showDisconnectGame: false
    // The tour's choice of tab, handed over with the page; the page follows its own controller.
    property bool selectAutomatic: false
    property bool selectManual: false
    property int fakeSessionTime: 4320
    property bool isOptimizeRoutesNetworkMap: false
    property bool preventCsPreselection: false

    function getContinentName(continent) {
        for (const region of regions) {
            if (region.regionCode === continent)
                return region.regionName
        }
        return ""
    }

    function updateRouteText() {
        const choose = qsTr("Choose a region or server")
        if (main.isTutorialRunning)
            return choose
        if (manualServerData !== "" && !isAutoSelection)
            return manualServerData
        if (GamePageController.autoFsRegion !== 0 && GamePageController.regionSelectionAvailable)
            return String(Scripts.getRegion("name") || "")
        if (automaticServerData !== "" && isAutoSelection)
            return getContinentName(automaticServerData)
        if (GamePageController.communityServerId > 0) {
            const servers = communityServers || []
            for (const server of servers) {
                // Loose on purpose: ids arrive as numbers or as numeric text.
                if (server && server.id == GamePageController.communityServerId)
                    return String(server.name || "")
            }
            return ""
        }
        if (!diagram.visible)
            return choose
        if (isAutoSelection)
            return getContinentName(GamePageController.autoFsContinent)
        return choose
    }

    function onUpdateOnBoardingDisableButton(newValue) {
        if (newValue !== null && newValue !== undefined)
            showDisconnectGame = newValue
    }

    // The tour's timer: minutes and seconds of a count of seconds, whatever the time zone.
    function formatFakeSessionTime(seconds) {
        const pad = n => (n < 10 ? "0" : "") + n
        return pad(Math.floor(seconds / 60) % 60) + ":" + pad(seconds % 60)
    }

    function applyRoutes() {
        if (main.isTutorialRunning)
            return
        if (!AppController.proxyRunning) {
            modalProxyDisabled.active = true
            return
        }
        // Only a choice the controller stored is applied: otherwise the page stays with its
        // pending change and says why, where going on would report "Routes applied successfully!"
        // for routes that were never set. So the pending flag is cleared after the call.
        if (!GamePageController.applyRoutes()) {
            main.showToast(qsTr("Choose a region or server first."), "error", 5, true)
            return
        }
        // Read before the navigation replaces this page.
        const auto = isAutoSelection
        const continent = GamePageController.autoFsContinent
        const fsName = GamePageController.fsName
        const appId = gamePageItem.appId
        main.resetRouteSettings = false
        main.continentSetted = false
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage")
        main.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                       qsTr("Start the game and enjoy a stable connection."))
        if (auto)
            AppController.trackApp("gamepage_autoroutes_applied", appId, {"continent": continent !== "" ? continent : "World"})
        else
            AppController.trackApp("gamepage_manualroutes_applied", appId, {"fs_id": main.finalServerId, "fs_name": fsName})
    }

    function resetRoutes() {
        modalConfirmation.close()
        preventCsPreselection = true
        // A reset is final for this page: the community server it was opened for is not chosen
        // again at a later load, which would mark the settings changed right after the user
        // cleared them.
        preSelectCommunityServer.enabled = false
        GamePageController.resetSettings()
        main.continentSetted = false
        main.resetRouteSettings = false
        GamePageController.toggleApp(false)
        popupAdvConfigs.resetComboBoxValues()
        // Without a game nothing was reset or disabled: a success message would say otherwise.
        if (GamePageController.appId >= 0) {
            main.showToast(qsTr("Settings reset sucessfully."), "success", 5, true)
            AppController.trackApp("gamepage_resetconfig_click", appId)
        }
    }

    function disableApp() {
        if (main.isTutorialRunning)
            return
        const disableRoutes = function() {
            GamePageController.toggleApp(false)
            if (GamePageController.appId >= 0)
                main.showToast(qsTr("Routes disabled successfully."), "success", 5, true)
        }
        if (main.isAppActive(gameName)) {
            modalDisconnectionWarningDialog.active = true
            modalDisconnectionWarningDialog.item.acceptCb = disableRoutes
        } else {
            disableRoutes()
        }
    }

    function overlayToggled(on) {
        AppController.track("TL_overlay_click", {"enabled": on})
        if (!on)
            GamePageController.overlayEnabled = false
        else if (!SysMonController.available)
            modalOverlay.active = true
        else
            GamePageController.overlayEnabled = true
        // The switch shows what the overlay can do, not where the click left it.
        overlaySwitch.checked = Qt.binding(() => overlaySwitch.isChecked)
    }

    title: gameName
    headerImage: "Connections.png"
    isSubpage: true
    subpageGameIcon: gameIcon
    onBackButtonClicked: {
        if (main.resetRouteSettings)
            dialogConfirmation.open()
        else
            pagesLoader.goBack()
    }

    Component.onCompleted: {
        GamePageController.recheckIPv6Availability()
        main.updateOnBoardingDisableButton.connect(onUpdateOnBoardingDisableButton)
    }
    Component.onDestruction: main.updateOnBoardingDisableButton.disconnect(onUpdateOnBoardingDisableButton)

    headerButtons: RowLayout {
        id: headerRowLayout

        Button {
            id: buttonResetConfigs
            objectName: "buttonResetConfigs"
            hoverEnabled: true
            Layout.preferredWidth: resetConfigsText.implicitWidth + 30
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 11
            Layout.topMargin: Theme.spaceSmall
            onClicked: modalConfirmation.open()
            background: Rectangle {
                id: rectangleResetConfigs
                radius: Theme.radiusSmall
                color: buttonResetConfigs.hovered ? Theme.input : Theme.transparent
                border.color: Theme.track
                Behavior on color { ColorAnimation { duration: 100 } }
                Text {
                    id: resetConfigsText
                    anchors.centerIn: parent
                    text: qsTr("Reset settings")
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: 500
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }

        Button {
            id: applyRoutesButton
            objectName: "step7"
            enabled: gamePageItem.enableApplyButton
            hoverEnabled: true
            Layout.preferredWidth: applyRouteIconButton.width + applyRouteToolButtonText.width + 36
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.spaceSmall
            onClicked: gamePageItem.applyRoutes()

            contentItem: Item {
                Text {
                    id: applyRouteIconButton
                    anchors.verticalCenter: parent.verticalCenter
                    // 15 px in from the button's leading edge; the text follows it.
                    x: Theme.rightToLeft ? parent.width - width - (15 - applyRoutesButton.rightPadding)
                                         : 15 - applyRoutesButton.leftPadding
                    text: "\uf04b"
                    color: Theme.textLight
                    opacity: applyRoutesButton.enabled ? 1 : 0.4
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontBody
                    font.weight: 500
                }
                Text {
                    id: applyRouteToolButtonText
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: applyRouteIconButton.right
                    anchors.leftMargin: Theme.spaceCompact
                    text: qsTr("Apply routes")
                    color: Theme.textLight
                    opacity: applyRoutesButton.enabled ? 1 : 0.4
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: 500
                }
            }
            background: Rectangle {
                id: gradientBorder
                radius: Theme.radiusSmall
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        id: stop1
                        position: 0
                        color: applyRoutesButton.enabled ? Theme.applyRingDark : Theme.highlight
                    }
                    GradientStop {
                        id: stop2
                        position: 0.5
                        color: applyRoutesButton.enabled ? Theme.applyRingLight : Theme.highlight
                    }
                    GradientStop {
                        id: stop3
                        position: 1
                        color: applyRoutesButton.enabled ? Theme.applyRingDark : Theme.highlight
                    }
                }
                // The ring's sweep, 1 s from one end to the other in steps of 12 a second: the
                // same look on a 2-pixel ring for a fifth of the frames.
                Timer {
                    property int step: 0
                    readonly property int steps: 12
                    interval: 1000 / steps
                    repeat: true
                    running: gamePageItem.movingGradientAnimation && gamePageItem.visible && !main.blur
                             && gamePageItem.Window.visibility !== Window.Minimized
                             && gamePageItem.Window.visibility !== Window.Hidden
                    onTriggered: {
                        step = (step + 1) % steps
                        const phase = step / steps
                        stop1.position = -0.5 + 1.5 * phase
                        stop2.position = -0.5 + 2 * phase
                        stop3.position = 2 * phase
                    }
                }
                Rectangle {
                    id: innerRectGradient
                    anchors.centerIn: parent
                    width: gamePageItem.movingGradientAnimation ? parent.width - 4 : parent.width
                    height: gamePageItem.movingGradientAnimation ? parent.height - 4 : parent.height
                    radius: 3
                    color: !applyRoutesButton.enabled ? Theme.highlight
                         : applyRoutesButton.hovered ? Theme.errorRed : Theme.applyFill
                    Behavior on color { ColorAnimation { duration: 100 } }
                }
            }
            HoverHandler {
                id: applyRoutesButtonHoverHandler
                cursorShape: Qt.PointingHandCursor
            }
            QuorvanToolTip {
                objectName: "applyRoutesToolTip"
                title: qsTr("Choose a region or server first.")
                visible: applyRoutesButtonHoverHandler.hovered
                         && (!applyRoutesButton.enabled || !GamePageController.canApplyRoutes)
            }
        }
    }

    ColumnLayout {
        id: containerRoot
        width: parent ? parent.width : 0
        spacing: 0

        Rectangle {
            objectName: "serverCard"
            color: Theme.bar
            radius: Theme.radiusSmall
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 160
            Layout.topMargin: Theme.spaceSmall
            Layout.bottomMargin: Theme.spaceFrame
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                id: columnHeader
                anchors.fill: parent
                anchors.margins: Theme.spaceFrame
                spacing: 0

                RowLayout {
                    id: firstLineHeader
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    spacing: Theme.spaceCompact

                    Label {
                        text: qsTr("Server")
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Text {
                        id: helpIconText
                        text: "\uf059"
                        font.family: main.fontAwesome
                        font.pixelSize: Theme.fontLarge
                        color: helpIconTextHoverHandler.hovered ? Theme.textLight : Theme.track
                        Layout.alignment: Qt.AlignVCenter
                        HoverHandler {
                            id: helpIconTextHoverHandler
                            cursorShape: Qt.PointingHandCursor
                        }
                        QuorvanToolTip {
                            visible: helpIconTextHoverHandler.hovered
                            title: qsTr("Choose the continent or region closest to the game server for best performance.")
                        }
                    }
                    Item { Layout.fillWidth: true }

                    ToggleSwitch {
                        id: overlaySwitch
                        objectName: "overlaySwitch"
                        visible: GamePageController.supportsOverlay
                        isChecked: GamePageController.overlayEnabled && SysMonController.available
                        Layout.preferredWidth: 40 * main.resizeAspectRatio
                        Layout.preferredHeight: 20 * main.resizeAspectRatio
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        onChange: gamePageItem.overlayToggled(checked)
                    }
                    Text {
                        objectName: "overlayLabel"
                        text: "Overlay"
                        visible: GamePageController.supportsOverlay
                        Layout.leftMargin: Theme.spaceCompact
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        font.family: Theme.fontFamily
                        font.weight: 700
                        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                        color: Theme.overlayLabel
                    }
                    Rectangle {
                        objectName: "betaBadge"
                        visible: GamePageController.supportsOverlay
                        Layout.preferredHeight: 24 * main.resizeAspectRatio
                        Layout.preferredWidth: betaLabel.width + 20 * main.resizeAspectRatio
                        Layout.leftMargin: Theme.spaceTight
                        color: Theme.betaBadge
                        radius: height / 2
                        Text {
                            id: betaLabel
                            anchors.centerIn: parent
                            text: "Beta"
                            color: Theme.betaText
                            font.family: Theme.fontFamily
                            font.weight: 700
                            font.bold: true
                            font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                        }
                    }
                    Text {
                        id: overlayInfo
                        text: "\uf059"
                        visible: GamePageController.supportsOverlay
                        Layout.leftMargin: Theme.spaceTight
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        font.family: main.fontAwesome
                        font.bold: true
                        font.pixelSize: Math.max(Theme.fontTitle * main.resizeAspectRatio, Theme.fontLarge)
                        color: overlayInfoHoverHandler.hovered ? Theme.textLight : Theme.track
                        QuorvanToolTip {
                            visible: overlayInfoHoverHandler.hovered
                            title: qsTr("Show connection and hardware performance data")
                            description: qsTr("Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.")
                        }
                        HoverHandler {
                            id: overlayInfoHoverHandler
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                    Rectangle {
                        id: timerButton
                        objectName: "timerButton"
                        visible: GamePageController.appSessionTime !== ""
                        Layout.preferredWidth: 84
                        Layout.preferredHeight: 44
                        Layout.leftMargin: Theme.spaceFrame
                        Layout.rightMargin: -7
                        Layout.alignment: Qt.AlignRight | Qt.AlignTop
                        radius: Theme.radiusSmall
                        color: Theme.input
                        Text {
                            id: greenDot
                            text: "\uf111"
                            color: Theme.green
                            font.family: main.fontAwesome
                            font.pixelSize: 6
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            id: textTimer
                            objectName: "textTimer"
                            text: main.isTutorialRunning && gamePageItem.showDisconnectGame
                                  ? gamePageItem.formatFakeSessionTime(gamePageItem.fakeSessionTime)
                                  : GamePageController.appSessionTime
                            font.family: Theme.fontFamily
                            font.weight: 500
                            font.pixelSize: Theme.fontBody
                            color: Theme.textLight
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: greenDot.right
                            anchors.leftMargin: Theme.spaceCompact
                        }
                        HoverHandler { cursorShape: Qt.ArrowCursor }
                    }
                    Rectangle {
                        id: backgroundDisableRectangle
                        objectName: "step8"
                        visible: main.isTutorialRunning || gamePageItem.showDisableButton
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignRight | Qt.AlignTop
                        radius: Theme.radiusSmall
                        color: disableButtonMouseArea.containsMouse ? Theme.border : Theme.input
                        Text {
                            id: disableButton
                            anchors.centerIn: parent
                            text: "\uf011"
                            color: Theme.textLight
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontBody
                        }
                        MouseArea {
                            id: disableButtonMouseArea
                            objectName: "disableButtonMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: gamePageItem.disableApp()
                        }
                        QuorvanToolTip {
                            visible: disableButtonMouseArea.containsMouse
                            title: qsTr("Disables the optimization setting. May cause disconnection.")
                        }
                    }
                }

                RowLayout {
                    id: secondLineHeader
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    spacing: Theme.spaceWide

                    Button {
                        id: routeSelection
                        objectName: "step3"
                        hoverEnabled: true
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: routeSelectionIcon.width + routesConfigLabelText.width
                                               + (automaticRectangleLabel.visible ? automaticRectangleLabel.width : 0) + 44
                        Layout.alignment: Qt.AlignVCenter
                        onClicked: pagesLoader.navigate("views/GamePage/RegionSelection", "RegionSelection",
                                                        {"appId": gamePageItem.appId, "gameName": gamePageItem.gameName,
                                                         "category": gamePageItem.category})
                        background: Rectangle {
                            radius: Theme.radiusSmall
                            color: routeSelection.hovered ? Theme.border : Theme.input
                            RowLayout {
                                id: routeSelectionContent
                                anchors.fill: parent
                                anchors.leftMargin: 14
                                anchors.rightMargin: 14
                                spacing: Theme.spaceCompact
                                Text {
                                    id: routeSelectionIcon
                                    text: "\uf0ac"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.textLight
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                Text {
                                    id: routesConfigLabelText
                                    objectName: "routesConfigLabelText"
                                    property real secondLineElemSum: redirectLoginText.width + optimizeroutesButton.width
                                                                              + advancedConfigurationsButton.width
                                    text: gamePageItem.updateRouteText()
                                    textFormat: Text.PlainText
                                    font.family: Theme.fontFamily
                                    font.bold: true
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.textLight
                                    elide: Text.ElideRight
                                    Layout.alignment: Qt.AlignVCenter
                                    // In the compact window a crowded row leaves the label less room.
                                    readonly property real maximumLabelWidth: main.resizeAspectRatio < 1 && secondLineElemSum > 530
                                        ? (automaticRectangleLabel.visible ? 77 : 150) : Number.POSITIVE_INFINITY
                                    Layout.maximumWidth: maximumLabelWidth
                                }
                                Rectangle {
                                    id: automaticRectangleLabel
                                    objectName: "automaticRectangleLabel"
                                    visible: !main.isTutorialRunning
                                             && (gamePageItem.isAutoSelection || GamePageController.communityServerId > 0)
                                             && diagram.visible
                                    color: Theme.panel
                                    radius: Theme.radiusBox
                                    Layout.preferredHeight: 26
                                    Layout.preferredWidth: visible ? automaticLabel.implicitWidth + 12 : 0
                                    Layout.alignment: Qt.AlignVCenter
                                    Label {
                                        id: automaticLabel
                                        objectName: "automaticLabel"
                                        anchors.centerIn: parent
                                        text: GamePageController.communityServerId > 0 ? qsTr("Community") : qsTr("Automatic")
                                        font.family: Theme.fontFamily
                                        font.bold: true
                                        font.pixelSize: Theme.fontSmall
                                        color: Theme.textLight
                                    }
                                }
                            }
                        }
                        HoverHandler {
                            id: routeSelectionHoverHandler
                            cursorShape: Qt.PointingHandCursor
                        }
                        QuorvanToolTip {
                            objectName: "routeSelectionToolTip"
                            visible: routeSelectionHoverHandler.hovered && routesConfigLabelText.truncated
                            title: routesConfigLabelText.text
                        }
                    }

                    Button {
                        id: buttonServerUnavailable
                        objectName: "buttonServerUnavailable"
                        visible: GamePageController.serverUnavailable
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        horizontalPadding: 14
                        verticalPadding: 10
                        background: Rectangle {
                            radius: Theme.radiusSmall
                            color: Theme.errorRedBg
                        }
                        contentItem: Row {
                            spacing: Theme.spaceCompact
                            Text {
                                id: serverUnavailableIcon
                                anchors.verticalCenter: parent.verticalCenter
                                text: "\ue250"
                                font.family: main.fontAwesome
                                font.pixelSize: Theme.fontBody
                                color: Theme.errorRed
                                MouseArea {
                                    id: toolButtonServerUnavailable
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                }
                                QuorvanToolTip {
                                    objectName: "serverUnavailableToolTip"
                                    title: qsTr("Server Unavailable")
                                    visible: main.resizeAspectRatio < 1 && toolButtonServerUnavailable.containsMouse
                                }
                            }
                            Text {
                                id: textEmptyState
                                objectName: "textServerUnavailable"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: main.resizeAspectRatio >= 1
                                text: qsTr("Server unavailable")
                                color: Theme.errorRed
                                font.family: Theme.fontFamily
                                font.bold: true
                                font.pixelSize: Theme.fontBody
                            }
                        }
                    }

                    Item { Layout.fillWidth: true }

                    ToggleSwitch {
                        id: toggleButton
                        objectName: "redirectLoginSwitch"
                        visible: GamePageController.proxifyLauncherAvailable
                        isChecked: GamePageController.proxifyLauncher
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 20
                        Layout.rightMargin: -6
                        Layout.alignment: Qt.AlignVCenter
                        onCheckedChanged: GamePageController.proxifyLauncher = checked
                    }
                    Text {
                        id: redirectLoginText
                        visible: GamePageController.proxifyLauncherAvailable
                        text: qsTr("Redirect login")
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        Layout.alignment: Qt.AlignVCenter
                    }
                    MenuSeparatorCustom {
                        visible: GamePageController.proxifyLauncherAvailable
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 20
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Button {
                        id: optimizeroutesButton
                        objectName: "step6"
                        enabled: diagram.visible || main.isTutorialRunning
                        hoverEnabled: true
                        opacity: enabled ? 1 : 0.5
                        Layout.preferredWidth: optimizeContent.implicitWidth + 28
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignVCenter
                        onClicked: dialogOptimize.open()
                        contentItem: Item {}
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        background: Rectangle {
                            radius: Theme.radiusSmall
                            border.color: Theme.track
                            color: optimizeroutesButton.enabled && optimizeroutesButton.hovered ? Theme.track : Theme.transparent
                            Behavior on color { ColorAnimation { duration: 100 } }
                            Row {
                                id: optimizeContent
                                anchors.centerIn: parent
                                spacing: Theme.spaceCompact
                                Image {
                                    id: toolButtonOptimize
                                    anchors.verticalCenter: parent.verticalCenter
                                    source: "qrc:/qt/qml/quorvan/content/assets/images/icons/arrows-rotate-gear.svg"
                                    width: 24
                                    height: 24
                                    sourceSize.width: 24
                                    sourceSize.height: 24
                                    opacity: optimizeroutesButton.enabled ? 1 : 0.4
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTr("Re-optimize")
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    font.bold: true
                                    font.weight: 600
                                    color: optimizeroutesButton.enabled ? Theme.textLight : Theme.track
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: advancedConfigurationsButton
                        objectName: "step5"
                        radius: Theme.radiusSmall
                        border.color: Theme.track
                        color: mouseAreaAdvConfig.containsMouse ? Theme.highlight : Theme.transparent
                        Behavior on color { ColorAnimation { duration: 100 } }
                        implicitWidth: rowAdvancedCongigurations.implicitWidth + 28
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignRight | Qt.AlignTop
                        MouseArea {
                            id: mouseAreaAdvConfig
                            objectName: "mouseAreaAdvConfig"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                if (!main.isTutorialRunning)
                                    popupAdvConfigs.openClosePopUp()
                            }
                        }
                        Row {
                            id: rowAdvancedCongigurations
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            anchors.topMargin: 12
                            anchors.bottomMargin: 12
                            spacing: Theme.spaceWide
                            Text {
                                id: advConfigToolButtonSettings
                                anchors.verticalCenter: parent.verticalCenter
                                text: "\uf085"
                                font.family: main.fontAwesome
                                font.pixelSize: Theme.fontBody
                                color: Theme.textLight
                            }
                            Text {
                                id: labelTextAdvConfig
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Advanced settings")
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                                font.weight: 500
                                color: Theme.textLight
                            }
                        }
                    }

                    ModalComponent {
                        id: dialogOptimize
                        objectName: "dialogOptimize"
                        headerText: qsTr("Re-optimize all routes")
                        bodyText: qsTr("Do you really want to optimize all routes again? This action may take a few seconds.")
                        width: 500
                        buttonLeftText: qsTr("Cancel")
                        buttonRightText: qsTr("Yes, re-optimize")
                        onRightButtonClicked: {
                            // Without a game nothing is optimised, so nothing is to be confirmed.
                            if (GamePageController.appId >= 0)
                                gamePageItem.isOptimizeRoutesNetworkMap = true
                            GamePageController.optimizeRoutes()
                            close()
                        }
                        onLeftButtonClicked: close()
                        onOpenedChanged: {
                            main.overlay = opened
                            if (!main.blur)
                                main.isToastAutoHideVisible = false
                        }
                    }

                    AdvancedConfigurationPopUp {
                        id: popupAdvConfigs
                        objectName: "popupAdvConfigs"
                        // Its outer edge on the button's: the right one, or in a mirrored window, where
                        // the button ends the row at the left, the left one (the right one would put
                        // the pop-up past the window's edge).
                        x: Theme.rightToLeft ? advancedConfigurationsButton.x
                                             : advancedConfigurationsButton.x + advancedConfigurationsButton.width - width
                        y: advancedConfigurationsButton.y + advancedConfigurationsButton.height + 5 * main.resizeAspectRatio
                        // Its rows scroll in the room under the button, down to its margin at the
                        // window's bottom.
                        onAboutToShow: room = Math.max(120 * main.resizeAspectRatio,
                                                       main.height - bottomMargin - advancedConfigurationsButton.mapToItem(
                                                           null, 0, advancedConfigurationsButton.height).y
                                                       - 5 * main.resizeAspectRatio)
                        // The press outside that closes the pop-up must not open it again on the button.
                        onClosed: {
                            mouseAreaAdvConfig.enabled = false
                            resetPreventionTimer.start()
                        }
                        Timer {
                            id: resetPreventionTimer
                            interval: 50
                            repeat: false
                            onTriggered: {
                                mouseAreaAdvConfig.enabled = true
                                stop()
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: mainlyRect
            objectName: "mainlyRect"
            readonly property bool isQuorvanOn: AppController.proxyRunning
            Layout.preferredWidth: containerRoot.width
            Layout.bottomMargin: 40
            // The diagram sizes itself; the area takes its height, or the empty panel's.
            Layout.preferredHeight: diagram.visible ? diagram.implicitHeight : emptyRectangle.panelHeight

            ColumnLayout {
                id: columnLayoutGamePage
                width: mainlyRect.width
                height: mainlyRect.height
                spacing: 0

                DiagramPage {
                    id: diagram
                    objectName: "diagram"
                    appId: gamePageItem.appId
                    gameName: gamePageItem.gameName
                    gameIcon: gamePageItem.gameIcon
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    visible: GamePageController.communityServerId > 0
                             || (!gamePageItem.showEmptyState
                                 && ((main.isTutorialRunning && gamePageItem.showDisconnectGame)
                                     || (gamePageItem.isRouteSelected && mainlyRect.isQuorvanOn)
                                     || (gamePageItem.manualServerData !== "" && !gamePageItem.isAutoSelection)
                                     || (gamePageItem.automaticServerData !== "" && gamePageItem.isAutoSelection)
                                     || main.continentSetted
                                     || (GamePageController.fsAvailable && GamePageController.hasRoute)))
                }

                Rectangle {
                    id: emptyRectangle
                    objectName: "emptyRectangle"
                    readonly property real resizeAspectRatioEmptyState: main.resizeAspectRatio < 1 ? 0.535 : 1
                    readonly property bool isNoRouteSelected: !gamePageItem.showDisableButton
                    color: Theme.bar
                    readonly property real panelHeight: 402 * resizeAspectRatioEmptyState
                    Layout.preferredWidth: columnLayoutGamePage.width
                    Layout.preferredHeight: panelHeight
                    visible: !diagram.visible
                             && (gamePageItem.showEmptyState || isNoRouteSelected || buttonServerUnavailable.visible)

                    EmptyStateComponent {
                        id: emptyStateServerUnavailable
                        objectName: "emptyStateServerUnavailable"
                        width: parent.width
                        anchors.centerIn: parent
                        visible: buttonServerUnavailable.visible
                        iconSource: "\ue250"
                        noResultText: qsTr("Server unavaliable")
                        textNotFound: qsTr("Select another server to improve gameplay")
                        auxTextNotFound: qsTr("Not what you hoped for? <a href=\"#\"> Help Center </a>")
                        onLinkActivatedAction: pagesLoader.navigate("views/Help/Help", "Help")
                    }
                    EmptyStateComponent {
                        id: emptyStateNoRouteSelected
                        objectName: "emptyStateNoRouteSelected"
                        width: parent.width
                        anchors.centerIn: parent
                        visible: emptyRectangle.isNoRouteSelected && !emptyStateServerUnavailable.visible
                        iconSource: "\uf0ac"
                        noResultText: qsTr("No game route yet")
                        textNotFound: qsTr("Select route to improve gameplay. Diagram will appear.")
                        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
                        onLinkActivatedAction: main.startTutorial()
                    }
                }
            }
        }
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapCompleted(success) {
            // A failed run optimised nothing: only a successful one is confirmed.
            if (gamePageItem.isOptimizeRoutesNetworkMap && success)
                main.showToast(qsTr("Successfully optimized routes."), "success", 5, true)
            gamePageItem.isOptimizeRoutesNetworkMap = false
        }
    }

    Connections {
        id: preSelectCommunityServer
        objectName: "preSelectCommunityServer"
        target: GamePageController
        function onFsInfoLoaded() {
            if (gamePageItem.communityServerId > 0 && !gamePageItem.preventCsPreselection) {
                if (GamePageController.communityServerId !== gamePageItem.communityServerId) {
                    GamePageController.communityServerId = gamePageItem.communityServerId
                    main.resetRouteSettings = true
                }
                preSelectCommunityServer.enabled = false
            }
            gamePageItem.preventCsPreselection = false
        }
    }

    ModalComponentSetRoutesConfirmation {
        id: dialogConfirmation
        objectName: "dialogConfirmation"
        onRightButtonSetRoutesClicked: {
            main.continentSetted = false
            main.resetRouteSettings = false
            close()
            pagesLoader.goBack()
        }
        onLeftButtonClicked: close()
    }

    ModalComponent {
        id: modalConfirmation
        objectName: "modalConfirmation"
        width: 500
        headerText: qsTr("Reset app settings")
        bodyText: qsTr("This will reset the route settings for this application, clearing any applied routes and advanced configurations.")
        subBodyText: qsTr("Do you want to continue? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        onLeftButtonClicked: close()
        onRightButtonClicked: gamePageItem.resetRoutes()
        onOpenedChanged: main.overlay = opened
    }

    Loader {
        id: modalOverlay
        objectName: "modalOverlay"
        active: false
        visible: active
        sourceComponent: ModalOverlay {
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onClosed: modalOverlay.active = false
        }
    }

    Loader {
        id: modalProxyDisabled
        objectName: "modalProxyDisabled"
        active: false
        visible: active
        sourceComponent: ModalProxyDisabled {
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onClosed: modalProxyDisabled.active = false
        }
    }
}
