import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// A recent game in the connection bar: its icon, name and kind of route, a switch for its
// optimisation (asking first when live connections would close), a close button that takes it
// off the list, and a click that opens its page.
//
// Every change goes through RecentAppsController, whose list is rebuilt after each one, so the
// bar may destroy this card in the middle of one of its own handlers: the handlers read what they
// need before calling the controller and touch only those copies afterwards.
Rectangle {
    id: listViewDelegate

    required property var modelData

    readonly property var entry: modelData ? modelData : ({})
    readonly property bool isDiscordApp: entry.id === 106
    readonly property bool entryEnabled: entry.enabled === true
    property var routeType: ({
        "auto": qsTr("Automatic"),
        "manual": qsTr("Manual"),
        "community_server": qsTr("Community Server")
    })
    // The game the exit animation removes, also when the card goes before the animation ends.
    property int pendingRemovalId: -1

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    function plain(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function openGamePage() {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage",
                             {"appId": entry.id, "gameName": entry.name, "gameIcon": entry.icon,
                              "category": Scripts.getCategories(entry.category) || ""})
    }

    function settingUpRoutesGamePage(id) {
        configureRoutesClicked(id)
        openGamePage()
    }

    // Applies the user's choice; the signal and the analytics go out once it took: sent before
    // the warning, "app_enabled" would report a game switched off that the user's "No" kept on,
    // or one switched on that the controller refused (no final server chosen yet).
    function applyState(enabled) {
        const card = listViewDelegate
        const id = entry.id
        const recent = RecentAppsController
        const app = AppController
        const page = Scripts.getCurrentPage()
        const toggle = toggleSwitchSetting
        if (recent.setAppEnabled(id, enabled)) {
            card.appToggled(id, enabled)
            app.trackApp("app_enabled", id, {"enabled": enabled, "page": page})
            return
        }
        toggle.checked = false
        card.openGamePage()
    }

    // The user flipped the switch; it shows the entry's state until the controller changes it.
    function switchToggled() {
        const wanted = !entryEnabled
        if (!wanted && main.isAppActive(plain(entry.name))) {
            const card = listViewDelegate
            modalDisconnectionWarningDialog.active = true
            modalDisconnectionWarningDialog.item.acceptCb = () => card.applyState(false)
            return
        }
        applyState(wanted)
    }

    function closeGame() {
        const card = listViewDelegate
        const id = entry.id
        const recent = RecentAppsController
        const app = AppController
        const toggle = toggleSwitchSetting
        const anim = exitAnim
        if (!recent.setAppEnabled(id, false))
            toggle.checked = false
        if (toggle.checked) {
            recent.removeApp(id)
            card.visible = false
        } else {
            card.pendingRemovalId = id
            anim.start()
        }
        app.trackApp("home_recentapp_deleteapp", id)
    }

    function closeClicked() {
        if (main.isAppActive(plain(entry.name))) {
            const card = listViewDelegate
            modalDisconnectionWarningDialog.active = true
            modalDisconnectionWarningDialog.item.acceptCb = () => card.closeGame()
            return
        }
        closeGame()
    }

    function finishRemoval() {
        const id = pendingRemovalId
        if (id < 0)
            return
        pendingRemovalId = -1
        RecentAppsController.removeApp(id)
    }
    // The bar rebuilt the cards during the exit: the removal still follows, once the bar is done.
    function finishRemovalLater() {
        const id = pendingRemovalId
        if (id < 0)
            return
        pendingRemovalId = -1
        const recent = RecentAppsController
        Promise.resolve().then(() => recent.removeApp(id))
    }

    color: externalMouseArea.containsMouse ? Theme.input : Theme.bar
    radius: Theme.radiusRow

    Component.onDestruction: finishRemovalLater()

    Loader {
        objectName: "discordBackground"
        anchors.fill: parent
        active: listViewDelegate.isDiscordApp
        visible: listViewDelegate.isDiscordApp
        sourceComponent: Image {
            objectName: "discordBackgroundImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: externalMouseArea.containsMouse
                    ? "qrc:/qt/qml/quorvan/content/assets/images/connectionsDiscordBackgroundHovered.png"
                    : "qrc:/qt/qml/quorvan/content/assets/images/connectionsDiscordBackground.png"
        }
    }

    Text {
        id: closeButton
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.spaceCompact
        anchors.rightMargin: Theme.spaceCompact
        z: 1
        text: "\uf00d"
        font.family: main.fontAwesome
        font.pixelSize: Theme.fontIcon
        color: closeMouseArea.containsMouse ? Theme.textLight : Theme.textMuted
        MouseArea {
            id: closeMouseArea
            objectName: "closeMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            propagateComposedEvents: false
            hoverEnabled: true
            onClicked: listViewDelegate.closeClicked()
        }
    }

    RowLayout {
        id: contentRow
        anchors.fill: parent

        Item {
            Layout.preferredWidth: contentRow.width * 0.73
            Layout.fillHeight: true

            MouseArea {
                id: externalMouseArea
                objectName: "cardBody"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                hoverEnabled: true
                onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.entry.id)
            }
            RowLayout {
                id: leftRow
                anchors.fill: parent

                Rectangle {
                    id: iconContainer
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 60
                    Layout.leftMargin: Theme.spaceLoose
                    color: Theme.transparent
                    radius: Theme.radiusSmall
                    clip: true
                    // The software renderer draws no shader: the item shows unmasked rather than not at all.
                    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                    layer.effect: RoundedCornersMask {
                        radius: Theme.radiusRow
                    }

                    AppIcon {
                        id: gameImage
                        objectName: "cardIcon"
                        anchors.centerIn: parent
                        width: iconContainer.width * 0.85
                        height: iconContainer.height
                        iconSource: listViewDelegate.plain(listViewDelegate.entry.icon)
                    }
                    MouseArea {
                        id: appIconMouseArea
                        objectName: "appIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.entry.id)
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                    QuorvanToolTip {
                        objectName: "iconToolTip"
                        visible: appIconMouseArea.containsMouse
                        title: listViewDelegate.plain(listViewDelegate.entry.name)
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: leftRow.height * 0.6
                    spacing: 0

                    Text {
                        id: tcxt
                        objectName: "cardName"
                        Layout.preferredWidth: 140
                        Layout.alignment: Qt.AlignLeft
                        Layout.leftMargin: 7
                        Layout.rightMargin: Theme.spaceSmall
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: 500
                        color: Theme.textBright
                        // A game's name is the catalogue's text, never markup.
                        textFormat: Text.PlainText
                        // Set, so that the mirrored card turns it: a Latin name starts by the
                        // icon as the route text under it does.
                        horizontalAlignment: Text.AlignLeft
                        text: listViewDelegate.plain(listViewDelegate.entry.name)
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        onLineLaidOut: {
                            if (lineCount > maximumLineCount) {
                                textFormat = Text.PlainText
                                elide = Text.ElideRight
                            }
                        }
                    }
                    Text {
                        objectName: "routeText"
                        // From 0.9 of the icon's width to the switch, both measured from the card's
                        // start: in the mirrored card the switch's x less the icon's came out below
                        // zero and elided the text away. The icon's place is its margin, not its x,
                        // which the mirrored row moves with this column's width.
                        Layout.preferredWidth: Math.max(0, (contentRow.LayoutMirroring.enabled
                                                            ? contentRow.width - toggleSwitchSetting.x - toggleSwitchSetting.width
                                                            : toggleSwitchSetting.x)
                                                        - (iconContainer.Layout.leftMargin + iconContainer.width * 0.9))
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.leftMargin: 7
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.weight: 400
                        color: Theme.textMuted
                        text: listViewDelegate.plain(listViewDelegate.routeType[listViewDelegate.entry.routeSelection])
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                }
            }
        }
        ToggleSwitch {
            id: toggleSwitchSetting
            objectName: "toggleSwitchSetting"
            Layout.preferredWidth: indicator.width
            Layout.preferredHeight: indicator.height
            Layout.rightMargin: Theme.spaceFrame
            Layout.alignment: Qt.AlignRight
            text: ""
            disableAutoToggle: true
            isChecked: listViewDelegate.entryEnabled
            enabled: AppController.proxyRunning
            onChange: listViewDelegate.switchToggled()
        }
    }

    SequentialAnimation {
        id: exitAnim
        PropertyAnimation { target: listViewDelegate; property: "opacity"; to: 0; duration: 300 }
        PropertyAnimation { target: listViewDelegate; property: "scale"; to: 0.9; duration: 300 }
        onStopped: {
            listViewDelegate.finishRemoval()
            listViewDelegate.visible = false
        }
    }
}
