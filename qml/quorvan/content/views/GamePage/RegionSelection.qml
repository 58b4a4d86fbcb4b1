import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvan

// Where a game's route is chosen: automatically in a region, a continent or the world, a final
// server by hand, or a community server. Switching between the ways writes nothing; a pick in
// the shown list is written to the game page's controller and marked as not yet applied, and the
// game page applies it.
Quorvan_Page {
    id: regionSelection
    objectName: "RegionSelection"

    enum TypeSelectionEnum {
        Auto = 0,
        Manual = 1,
        Community = 2
    }

    // The tour shows the page without a game of its own: it names the game page's tutorial game.
    property string gameName: main.isTutorialRunning ? qsTranslate("GamePage", "Tutorial Game") : ""
    property string category: ""
    // The guided tour passes these when it shows the page; nothing here depends on them.
    property bool selectAutomatic: false
    property bool selectManual: false
    property bool showDisconnectGame: false

    property var availableFsRegions: GamePageController.availableFsRegions
    property var communityServers: GamePageController.communityServers
    property var tabItems: initTabsState()

    // The continent codes offered when the game has no regions of its own; "" is the world.
    property var regions: [
        {"regionCode": ""}, {"regionCode": "AF"}, {"regionCode": "AS"}, {"regionCode": "NA"},
        {"regionCode": "SA"}, {"regionCode": "EU"}, {"regionCode": "OC"}
    ]
    property var filteredFsRegions: []
    property var continentFiltered: []

    property var faqTexts: ({
        "auto": {
            "title": qsTr("Automatic server selection"),
            "primaryText": qsTr("Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally."),
            "secondaryText": whenToUse(qsTr("For reduced latency and improved stability without needing to know the game server location."))
        },
        "manual": {
            "title": qsTr("Manual server selection"),
            "primaryText": qsTr("You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency."),
            "secondaryText": whenToUse(qsTr("For reduced latency and improved stability, or to force a specific region by selecting a nearby server."))
        },
        "community": {
            "title": qsTr("Community server selection"),
            "primaryText": qsTr("Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region."),
            "secondaryText": whenToUse(qsTr("For reduced latency and improved stability when connecting to a Community server."))
        }
    })

    // One way's entry in the side column: its texts from faqTexts, opened one at a time.
    component Answer: DropDownFAQ {
        property string option
        property int kind
        primaryText: regionSelection.faqText(option, "primaryText")
        secondaryText: regionSelection.faqText(option, "secondaryText")
        Layout.preferredWidth: 272
        Layout.topMargin: Theme.spaceLoose
        Layout.alignment: Qt.AlignTop
        onOpenInfo: regionSelection.toggleDropdown(kind)
    }

    function whenToUse(answer) {
        return "<font color='" + Theme.textLight + "'><b>" + qsTr("When to use it?") + "</b></font> " + answer
    }
    function faqText(key, field) {
        const entry = faqTexts ? faqTexts[key] : undefined
        const value = entry ? entry[field] : undefined
        return typeof value === "string" ? value : ""
    }
    function listLength(list) {
        return list && list.length > 0 ? list.length : 0
    }

    function getTabByType(type) {
        const items = tabItems || []
        for (let i = 0; i < items.length; ++i) {
            if (items[i].type === type)
                return items[i]
        }
        return null
    }
    function isTabSelected(type) {
        const tab = getTabByType(type)
        return tab ? tab.selected : false
    }
    function isTabVisible(type) {
        const tab = getTabByType(type)
        return tab ? tab.visible : false
    }
    function isTabEnabled(type) {
        const tab = getTabByType(type)
        return tab ? tab.enabled : false
    }

    function initTabsState() {
        const tutorial = main.isTutorialRunning
        const c = GamePageController
        const fs = c.fsSelectionController
        const autoEnabled = tutorial || c.continentSelectionAvailable || c.worldwideSelectionAvailable
        const autoSelected = tutorial ? false : (c.automaticFs && c.communityServerId === 0 && autoEnabled)
        const manualEnabled = listLength(fs ? fs.continents : null) > 0
        const manualSelected = manualEnabled && !c.automaticFs && c.communityServerId === 0
        const communityAvailable = listLength(c.communityServers) > 0
        const communitySelected = c.communityServerId > 0 || !(autoSelected || manualSelected)
        return [
            {"index": 0, "type": "automatic", "title": qsTr("Automatic server selection"),
             "auxText": qsTr("Choose the region you're going to play, and we will find our closest server."),
             "selected": !!autoSelected, "enabled": !!autoEnabled, "visible": true},
            {"index": 1, "type": "manual", "title": qsTr("Manual server selection"),
             "auxText": qsTr("Select one of our servers close to the server you're going to play."),
             "selected": !!manualSelected, "enabled": manualEnabled, "visible": true},
            {"index": 2, "type": "community", "title": qsTr("Community server selection"),
             "auxText": qsTr("Select one of those listed community servers that you want to connect."),
             "selected": communitySelected, "enabled": communityAvailable, "visible": communityAvailable}
        ]
    }

    function rebuildCards() {
        tabsRepeater.model = []
        tabsRepeater.model = tabItems
    }

    function sortTabItems() {
        const items = tabItems
        items.sort((a, b) => {
            if (a.enabled && !b.enabled)
                return -1
            if (!a.enabled && b.enabled)
                return 1
            return a.index - b.index
        })
        tabItems = items
        rebuildCards()
    }

    function setTabSelected(type, selected) {
        for (const tab of tabItems)
            tab.selected = tab.type === type ? selected : false
        rebuildCards()
        serversDropdownAuto.visible = isTabSelected("automatic")
        serversDropdown.visible = isTabSelected("manual")
        serversDropdownCommunity.visible = isTabSelected("community")
    }

    function formatAvailableRegions() {
        const c = GamePageController
        const available = Array.from(availableFsRegions || [])
        let entries
        let firsts
        if (main.isTutorialRunning) {
            // The tour's game has no regions of its own: it shows the world and every continent.
            entries = regions.map(r => r.regionCode === "" ? {"regionCode": "WD", "id": 0, "name": ""}
                                                          : {"regionCode": r.regionCode, "id": r.regionCode, "name": ""})
            firsts = entries
        } else if (c.regionSelectionAvailable && available.length > 0) {
            entries = available.map(r => ({"regionCode": Scripts.textOf(r.continent), "id": r.id, "name": Scripts.textOf(r.name)}))
            const seen = {}
            firsts = entries.filter(entry => {
                if (seen[entry.regionCode])
                    return false
                seen[entry.regionCode] = true
                return true
            })
        } else {
            entries = regions.filter(r => r.regionCode !== "" || c.worldwideSelectionAvailable)
                .map(r => r.regionCode === "" ? {"regionCode": "WD", "id": 0, "name": ""}
                                               : {"regionCode": r.regionCode, "id": r.regionCode, "name": ""})
            firsts = entries.filter(entry => entry.regionCode === "WD"
                                     || (c.continentSelectionAvailable && c.isContinentAvailable(entry.regionCode)))
        }
        filteredFsRegions = entries
        continentFiltered = firsts
    }
    // By ascending ping, as the rows read it: a ping of 0 (none measured yet, shown "0 ms") comes
    // first; a server without a ping counts as 0. A copy: the controller's list keeps its order.
    function sortedCommunityServers() {
        const pingOf = server => {
            const ping = Number(server ? server.ping : 0)
            return Number.isFinite(ping) ? ping : 0
        }
        return Array.from(communityServers || []).sort((a, b) => {
            const pa = pingOf(a)
            const pb = pingOf(b)
            return pa === pb ? 0 : (pa < pb ? -1 : 1)
        })
    }

    function toggleDropdown(dropdownType) {
        automaticDropdown.rectTextDropdown.visible = dropdownType === RegionSelection.TypeSelectionEnum.Auto
                ? !automaticDropdown.rectTextDropdown.visible : false
        manualDropdown.rectTextDropdown.visible = dropdownType === RegionSelection.TypeSelectionEnum.Manual
                ? !manualDropdown.rectTextDropdown.visible : false
        communityDropdown.rectTextDropdown.visible = dropdownType === RegionSelection.TypeSelectionEnum.Community
                ? !communityDropdown.rectTextDropdown.visible : false
    }

    function markChanged() {
        if (!main.resetRouteSettings)
            main.resetRouteSettings = true
    }

    isSubpage: true
    onBackButtonClicked: pagesLoader.goBack()
    title: qsTr("Select a route for %1").arg(gameName)
    headerImage: "Connections.png"
    scrollEnabled: contentCut

    Component.onCompleted: {
        formatAvailableRegions()
        sortTabItems()
    }

    headerButtons: Item {
        objectName: "whatsDifferenceButton"
        visible: main.resizeAspectRatio < 1
        width: whatsDifferenceLabel.width + 40
        height: whatsDifferenceLabel.height + 4
        // The frame puts its header buttons at the row's very end; this one keeps 10 from it, so
        // that the question mark beyond its label stays inside the row.
        transform: Translate { x: Theme.rightToLeft ? 10 : -10 }

        DifferenceHeading {
            id: whatsDifferenceLabel
            objectName: "whatsDifferenceWords"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("What's the difference?")
        }
        FontMetrics {
            id: latinWords
            font.family: "Ubuntu"
            font.pixelSize: whatsDifferenceLabel.font.pixelSize
            font.weight: whatsDifferenceLabel.font.weight
        }
        Text {
            objectName: "whatsDifferenceGlyph"
            // After the words in their reading direction: at their left in a mirrored window.
            x: Theme.rightToLeft ? whatsDifferenceLabel.x - width - 10 : whatsDifferenceLabel.x + whatsDifferenceLabel.width + 10
            // 4 below the top beside the Latin words. A taller face (Arabic's) sets its words'
            // baseline lower in their line; the glyph goes down as far, to stay level with them.
            y: 4 + whatsDifferenceLabel.baselineOffset - latinWords.ascent
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: Theme.fontBody
            color: Theme.textLight
        }
        MouseArea {
            objectName: "whatsDifferenceMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: whatsTheDifferenceDialog.open()
        }
        ModalWhatsTheDifference {
            id: whatsTheDifferenceDialog
            objectName: "whatsTheDifferenceDialog"
            faqTexts: regionSelection.faqTexts
            onOpenedChanged: {
                main.overlay = opened
                if (!main.overlay)
                    main.isToastAutoHideVisible = false
            }
        }
    }

    RowLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: Theme.spaceFrame

        ColumnLayout {
            id: tabSelection
            objectName: "step4"
            spacing: Theme.spaceFrame
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
            Layout.preferredWidth: 320 * main.resizeAspectRatio
            Layout.minimumWidth: Layout.preferredWidth
            // Its cards fill it; it keeps its own width.
            Layout.fillWidth: false

            // A positioner between the layout and the repeater: the cards are rebuilt whenever
            // the selection changes.
            Column {
                spacing: Theme.spaceFrame
                Layout.fillWidth: true
                Repeater {
                    id: tabsRepeater
                    objectName: "tabsRepeater"
                    model: regionSelection.tabItems
                    CardServerSelection {
                        id: cardDelegate
                        required property var modelData
                        objectName: "card_" + modelData.type
                        width: tabSelection.width
                        selected: modelData.selected
                        enabled: modelData.enabled
                        visible: modelData.visible
                        type: modelData.type
                        cardTitle: modelData.title
                        cardAuxText: modelData.auxText
                        onMouseAreaClicked: regionSelection.setTabSelected(cardDelegate.type, true)
                    }
                }
            }
            Rectangle {
                objectName: "noAutomaticNotice"
                visible: !regionSelection.isTabEnabled("automatic")
                color: Theme.bar
                border.color: Theme.transparent
                border.width: 1
                radius: Theme.radiusSmall
                Layout.preferredWidth: tabSelection.width
                Layout.preferredHeight: 60 * main.resizeAspectRatio

                RowLayout {
                    anchors.fill: parent
                    anchors.rightMargin: Theme.spaceLoose
                    Text {
                        Layout.alignment: Qt.AlignLeft
                        Layout.leftMargin: Theme.spaceNormal
                        text: "\uf06a"
                        color: Theme.textLight
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontCaption)
                    }
                    Label {
                        id: warningOnlyManualLabel
                        objectName: "warningOnlyManualLabel"
                        Layout.preferredWidth: parent.width * 0.9
                        wrapMode: Text.WordWrap
                        text: qsTr("This %1 does not have automatic choice.").arg(regionSelection.category)
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: 400
                        color: Theme.textMuted
                    }
                }
            }
        }

        ColumnLayout {
            id: tabSelectionView
            objectName: "tabSelectionView"
            property real resizeAspectRatioServersDropdown: main.resizeAspectRatio < 1 ? 0.685 : 1
            spacing: Theme.spaceNormal
            // Where the page is narrower than the three columns (a 1440-wide window is), the lists
            // give up width: the side columns keep theirs and the FAQ panel stays clear of the
            // page's margin and its scroll bar, on either side of a mirrored window.
            Layout.preferredWidth: 640 * main.resizeAspectRatio
            Layout.maximumWidth: Layout.preferredWidth
            Layout.minimumWidth: 320 * main.resizeAspectRatio
            Layout.fillWidth: true
            Layout.preferredHeight: 591 * resizeAspectRatioServersDropdown
            Layout.alignment: Qt.AlignTop

            ServersDropdown {
                id: serversDropdownAuto
                objectName: "serversDropdownAuto"
                serverType: "auto"
                // During the tour the automatic way's list stands, its card offered but not chosen.
                visible: regionSelection.isTabSelected("automatic") || main.isTutorialRunning
                availableFsRegionsContinents: regionSelection.filteredFsRegions
                continentFiltered: GamePageController.regionSelectionAvailable
                                   && regionSelection.listLength(GamePageController.availableFsRegions) > 0
                                   && !GamePageController.groupRegionsByContinent
                                   ? regionSelection.filteredFsRegions : regionSelection.continentFiltered
                Layout.fillWidth: true
                Layout.preferredHeight: tabSelectionView.height
                Layout.alignment: Qt.AlignTop
                onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                    GamePageController.automaticFs = true
                    GamePageController.autoFsContinent = String(serverId)
                    regionSelection.markChanged()
                    GamePageController.setSelectedStaticFs(-1)
                    main.continentSetted = true
                    // Only a region's id is one: a continent code or the world is not.
                    if (GamePageController.regionSelectionAvailable && typeof serverId === "number")
                        GamePageController.autoFsRegion = serverId
                    if (!stayOnCurrentView)
                        pagesLoader.goBack()
                }
            }
            ServersDropdown {
                id: serversDropdown
                objectName: "serversDropdown"
                serverType: "manual"
                visible: regionSelection.isTabSelected("manual")
                Layout.fillWidth: true
                Layout.preferredHeight: tabSelectionView.height - rectAttention.height - rectAttention.anchors.topMargin
                Layout.alignment: Qt.AlignTop
                onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                    main.finalServerId = serverId
                    GamePageController.automaticFs = !regionSelection.isTabSelected("manual")
                    regionSelection.markChanged()
                    GamePageController.setSelectedStaticFs(serverId)
                    GamePageController.autoFsContinent = ""
                    if (!stayOnCurrentView)
                        pagesLoader.goBack()
                }

                Rectangle {
                    id: rectAttention
                    objectName: "rectAttention"
                    // As wide as the list, taken from the column the list fills: the list's own
                    // width arrives in the column's layout pass, and the banner's wrapped height
                    // (which sets the list's height) would then miss that pass and leave the
                    // compact list 32 px short.
                    width: tabSelectionView.width
                    height: warningLabel.height + 27
                    color: Theme.attentionBg
                    radius: Theme.radiusSmall
                    anchors.top: parent.bottom
                    anchors.topMargin: Theme.spaceCompact

                    RowLayout {
                        anchors.fill: parent
                        spacing: 0
                        Text {
                            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                            Layout.leftMargin: Theme.spaceWide
                            Layout.topMargin: Theme.spaceWide
                            text: "\uf06a"
                            color: warningLabel.color
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontBody
                        }
                        Label {
                            id: warningLabel
                            objectName: "warningLabel"
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spaceWide
                            // Paddings do not turn with the mirrored window: the room stays at
                            // the banner's far edge, and the lines start on the glyph's side.
                            rightPadding: Theme.rightToLeft ? 0 : 16
                            leftPadding: Theme.rightToLeft ? 16 : 0
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.WordWrap
                            text: qsTr("<b>Attention.</b> To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.")
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                            color: Theme.warningFg
                        }
                    }
                }
            }
            ServersDropdown {
                id: serversDropdownCommunity
                objectName: "serversDropdownCommunity"
                serverType: "community"
                visible: regionSelection.isTabSelected("community") && !main.isTutorialRunning
                continents: regionSelection.sortedCommunityServers()
                Layout.fillWidth: true
                Layout.preferredHeight: 534
                Layout.alignment: Qt.AlignTop
                Component.onCompleted: GamePageController.updateCommunityServersPing()
                onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                    main.finalServerId = serverId
                    GamePageController.autoFsContinent = String(serverId)
                    GamePageController.automaticFs = !regionSelection.isTabSelected("manual")
                    regionSelection.markChanged()
                    if (!stayOnCurrentView)
                        pagesLoader.goBack()
                }
            }
        }

        Rectangle {
            id: rectangleFAQ
            objectName: "rectangleFAQ"
            visible: main.resizeAspectRatio === 1
            color: Theme.bar
            radius: Theme.radiusSmall
            Layout.preferredWidth: 320
            Layout.minimumWidth: Layout.preferredWidth
            Layout.preferredHeight: columnFAQ.implicitHeight + 60
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                id: columnFAQ
                anchors.fill: parent
                anchors.margins: Theme.spaceFrame * main.resizeAspectRatio
                spacing: 0

                RowLayout {
                    spacing: Theme.spaceNormal
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignTop
                    Text {
                        text: "\uf059"
                        color: Theme.textDim
                        font.family: main.fontAwesome
                        font.pixelSize: Theme.fontBody
                    }
                    Label {
                        id: labelWhatsDifference
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("What's the difference?")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 500
                        color: Theme.white
                    }
                }
                Answer {
                    id: automaticDropdown
                    objectName: "automaticDropdown"
                    option: "auto"
                    kind: RegionSelection.TypeSelectionEnum.Auto
                    title: qsTr("Automatic")
                }
                Answer {
                    id: manualDropdown
                    objectName: "manualDropdown"
                    option: "manual"
                    kind: RegionSelection.TypeSelectionEnum.Manual
                    title: qsTr("Manual")
                }
                Answer {
                    id: communityDropdown
                    objectName: "communityDropdown"
                    option: "community"
                    kind: RegionSelection.TypeSelectionEnum.Community
                    title: qsTr("Community")
                    visible: regionSelection.listLength(regionSelection.communityServers) > 0
                }
                FindOutMoreLabel {
                    id: labelFindOutMore
                    objectName: "labelFindOutMore"
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 22
                    Layout.leftMargin: Theme.spaceHair
                    Layout.preferredWidth: parent.width
                    knowledgeBaseUrl: whatsTheDifferenceDialog.knowledgeBaseUrl
                    lead: qsTr("Find out more ")
                    linkText: qsTr("FAQ")
                }
            }
        }
    }
}
