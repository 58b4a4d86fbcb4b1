import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The parts of the controls' backgrounds and contents are named: other parts of the page and the
// guided tour refer to them.
// qmllint disable deferred-property-id

// Where the user picks the end of a game's traffic: a continent or region for the automatic
// choice, a final server by hand, or a community server, with a search over the list shown.
// The region selection places three, which share the game page controller's one final-server
// selection controller.
Item {
    id: root

    property var controller: GamePageController.fsSelectionController
    property string serverType: ""
    property bool isSearchingMode: false
    property bool isEmptyState: false
    property var availableFsRegionsContinents
    property var continentFiltered
    property var continents: Array.isArray(availableFsRegionsContinents) ? (continentFiltered || [])
        : controller && controller.continents ? controller.continents : []
    property var modelFilterRegions
    property var mockedContinentsModel: [
        {"regionCode": "NA"}, {"regionCode": "EU"}, {"regionCode": "AS"},
        {"regionCode": "SA"}, {"regionCode": "AF"}, {"regionCode": "OC"}
    ]
    property string currentCountryCode: main.isTutorialRunning ? "US" : ""
    // The longest search text kept.
    readonly property int maxSearchLength: 50

    signal serverSelectionChanged(var serverName, var serverId, var stayOnCurrentView)
    signal hoverStateChanged(var isHovered, var regionCode)

    implicitWidth: 360

    function goToContinents() {
        if (controller === null || controller === undefined)
            return
        controller.selectedContinent = ""
        stack.currentIndex = 0
    }

    function getRegionName(name, regionCode) {
        const result = !name || GamePageController.groupRegionsByContinent
            ? LocationHelper.codeToContinentName(regionCode) : name
        return result ? String(result) : ""
    }

    function getRegionText() {
        const regions = GamePageController.availableFsRegions
        if (GamePageController.regionSelectionAvailable && regions && regions.length > 0 && serverType === "auto")
            return qsTr("CUSTOM REGIONS")
        if (serverType === "auto")
            return qsTr("REGIONS")
        return qsTr("SERVERS")
    }

    function resetSearchForAServer() {
        if (controller)
            controller.serversFilter = ""
        stack.currentIndex = 0
        if (controller)
            controller.selectedContinent = ""
        isSearchingMode = false
        isEmptyState = false
    }

    function communityServers() {
        const servers = GamePageController.communityServers
        return servers ? Array.from(servers) : []
    }

    function search(text) {
        const input = text.toLowerCase()
        if (text === "") {
            if (serverType === "community")
                continents = communityServers()
            else if (serverType === "auto")
                continents = continentFiltered || []
            resetSearchForAServer()
            return
        }
        isSearchingMode = true
        if (serverType === "community") {
            continents = communityServers().filter(server => String(server.name || "").toLowerCase().includes(input))
            isEmptyState = continents.length === 0
        } else if (serverType === "auto") {
            // On the continent's name of the entry's code, in the interface's language.
            continents = Array.from(continentFiltered || [])
                .filter(entry => getRegionName("", entry.regionCode).toLowerCase().includes(input))
            isEmptyState = continents.length === 0
        } else if (serverType === "manual") {
            if (controller)
                controller.serversFilter = text
            stack.currentIndex = 1
            modelFilterRegions = []
            isEmptyState = serversListView.count === 0
        }
    }

    function continentClicked(row) {
        if (serverType === "community") {
            GamePageController.communityServerId = row.id
            serverSelectionChanged(row.name, row.id, false)
            return
        }
        GamePageController.communityServerId = 0
        const selectionId = row.id === "WD" ? "" : row.id
        const continentCode = row.regionCode === "WD" ? "" : row.regionCode
        const regionsGiven = Array.isArray(availableFsRegionsContinents)
        const auto = serverType === "auto"
        // One choice per click: a bare continent of the ungrouped list is the same choice twice.
        if (!GamePageController.groupRegionsByContinent && regionsGiven && auto)
            serverSelectionChanged(row.name, selectionId, false)
        else if (!row.name && auto)
            serverSelectionChanged("", selectionId, false)
        if (controller)
            controller.selectedContinent = continentCode
        if (regionsGiven && auto) {
            modelFilterRegions = availableFsRegionsContinents.filter(
                entry => String(entry.regionCode).includes(row.regionCode))
            stack.currentIndex = 2
        } else {
            stack.currentIndex = 1
        }
    }

    onVisibleChanged: resetSearchForAServer()

    Rectangle {
        id: serversRectangleRoot
        width: root.width
        height: root.height
        color: Theme.bar
        radius: Theme.radiusRow

        ColumnLayout {
            anchors.fill: parent

            TextField {
                id: textFieldSearchRoutes
                objectName: "textFieldSearchRoutes"
                Layout.margins: 12
                Layout.fillWidth: true
                implicitHeight: 44
                verticalAlignment: TextInput.AlignVCenter
                placeholderText: root.serverType === "auto" ? qsTr("Search for a region") : qsTr("Search for a server")
                placeholderTextColor: Theme.textDim
                font.family: Theme.fontFamily
                font.styleName: "Regular"
                font.pixelSize: Theme.fontBody
                color: Theme.white
                // Padding does not mirror: the room for the icon moves with it.
                leftPadding: Theme.rightToLeft ? undefined : searchIconButton.width
                rightPadding: Theme.rightToLeft ? searchIconButton.width : undefined
                Behavior on implicitWidth { NumberAnimation { duration: 130; easing.type: Easing.InOutQuad } }
                onTextChanged: {
                    if (text.length > root.maxSearchLength) {
                        text = text.substring(0, root.maxSearchLength)
                        return
                    }
                    root.search(text)
                }
                background: Rectangle {
                    id: textFieldSearchRoutesRectangle
                    radius: Theme.radiusRow
                    color: Theme.input
                    border.color: Theme.input
                }
                Text {
                    id: searchIconButton
                    objectName: "searchRoutesGlyph"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: Theme.spaceNormal * main.resizeAspectRatio
                    anchors.topMargin: 12
                    width: 40
                    height: 40
                    text: "\uf002"
                    // Set, so that a mirrored window draws the glyph at its box's outer side as the
                    // unmirrored one does: a glyph alone has no direction and would keep to the box's
                    // left, over the words beside it.
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontLarge
                }
            }

            Item {
                objectName: "headerRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                Layout.bottomMargin: -10

                RowLayout {
                    width: parent.width
                    height: parent.height
                    spacing: 0

                    Text {
                        id: chevronTextIcon
                        objectName: "chevronTextIcon"
                        visible: stack.currentIndex > 0 && !root.isSearchingMode
                        text: Theme.directional("\uf053")
                        color: Theme.textLight
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(Theme.fontTitle * main.resizeAspectRatio, Theme.fontBody)
                        Layout.leftMargin: Theme.spaceLoose
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.goToContinents()
                        }
                    }
                    Label {
                        objectName: "captionLabel"
                        visible: !root.isSearchingMode
                        text: stack.currentIndex > 0
                              ? LocationHelper.codeToContinentName(root.controller ? root.controller.selectedContinent : undefined)
                              : root.getRegionText()
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        color: Theme.textMuted
                        verticalAlignment: Text.AlignVCenter
                        Layout.leftMargin: stack.currentIndex === 1 ? 13 : Theme.spaceLoose
                        Layout.preferredWidth: parent.width - (chevronTextIcon.width + 10)
                        Layout.bottomMargin: Theme.spaceSmall
                    }
                    Label {
                        objectName: "resultsLabel"
                        visible: root.isSearchingMode
                        text: qsTr("RESULTS")
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        color: Theme.textMuted
                        verticalAlignment: Text.AlignVCenter
                        Layout.leftMargin: Theme.spaceLoose
                        Layout.preferredWidth: parent.width - (chevronTextIcon.width + 10)
                        Layout.bottomMargin: Theme.spaceSmall
                    }
                }
                MouseArea {
                    objectName: "headerMouseArea"
                    anchors.fill: parent
                    onClicked: root.goToContinents()
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }

            EmptyStateComponent {
                objectName: "searchEmptyState"
                Layout.preferredHeight: 125
                Layout.preferredWidth: parent.width
                Layout.alignment: Qt.AlignHCenter
                visible: root.isEmptyState && root.isSearchingMode
                iconSource: "\uf002"
                noResultText: qsTr("No results")
                textNotFound: qsTr("We could not find \"%1\".").arg(Scripts.escapeHtml(textFieldSearchRoutes.text))
                auxTextNotFound: qsTr("Not what you hoped for? <a href=\"#\"> Help Center </a>")
                onLinkActivatedAction: pagesLoader.navigate("views/Help/Help", "Help")
            }

            StackLayout {
                id: stack
                objectName: "stack"
                Layout.fillHeight: true
                Layout.fillWidth: true

                ListView {
                    id: continentsListView
                    objectName: "continentsListView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    // The tour's sample shows only while the tour runs: a drop-down made during
                    // the tour lists the real continents once it ends, where a sample assigned for
                    // good would stay on the page with nothing behind it.
                    model: main.isTutorialRunning ? root.mockedContinentsModel : root.continents
                    ScrollBar.vertical: ScrollBar {
                        width: 10
                        policy: continentsListView.contentHeight > continentsListView.height
                                ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                        // While the page lays itself out the list is briefly shorter than its rows;
                        // the bar turned on for that moment would linger, fading, over rows that fit.
                        visible: size < 1
                    }
                    delegate: Rectangle {
                        id: rectContinent
                        required property var modelData
                        readonly property bool isCommunity: root.serverType === "community"
                        readonly property string rowName: modelData && modelData.name ? String(modelData.name) : ""
                        objectName: "continentRow"
                        height: 45
                        width: serversRectangleRoot.width
                        color: mouseareaContinent.containsMouse ? Theme.border : Theme.transparent

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: rectContinent.isCommunity ? Theme.spaceWide : 0

                            Label {
                                id: labelContinent
                                objectName: "labelContinent"
                                text: rectContinent.isCommunity ? rectContinent.rowName
                                      : root.getRegionName(rectContinent.rowName, rectContinent.modelData.regionCode)
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font.pixelSize: Theme.fontBody
                                font.weight: 400
                                // A name longer than its share takes the free room after it (the
                                // spacer's), so it reads whole wherever the row has room; only a
                                // name longer than the row is cut, before the ping or chevron.
                                elide: Text.ElideRight
                                // At the cell's start in a mirrored window too (see the servers').
                                horizontalAlignment: Text.AlignLeft
                                Layout.bottomMargin: Theme.spaceHair
                                Layout.leftMargin: rectContinent.isCommunity ? 8 + 30 : 16
                                Layout.preferredWidth: rectContinent.modelData.regionCode === "WD" ? implicitWidth + 10
                                    : Math.max(parent.width * (main.resizeAspectRatio < 1 ? 0.22 : 0.17),
                                               Math.min(implicitWidth, room))
                                readonly property real room: parent.width - Layout.leftMargin - Theme.spaceCompact
                                    - parent.spacing
                                    - (pingLoader.active ? pingLoader.implicitWidth + pingLoader.Layout.rightMargin
                                                           + parent.spacing : 0)
                                    - (chevronContinent.active ? chevronContinent.implicitWidth
                                                                 + chevronContinent.Layout.rightMargin + parent.spacing : 0)

                                Loader {
                                    id: providerImageLoader
                                    active: rectContinent.isCommunity
                                    visible: active
                                    width: 30
                                    height: 30
                                    anchors.right: parent.left
                                    anchors.rightMargin: Theme.spaceCompact
                                    anchors.verticalCenter: parent.verticalCenter
                                    sourceComponent: Image {
                                        readonly property string picture: String(rectContinent.modelData.providerImage || "")
                                        // Pictures from elsewhere come only over https, through the image cache.
                                        source: /^https:\/\//i.test(picture) ? "image://cache/" + picture : ""
                                        sourceSize.width: 30
                                        sourceSize.height: 30
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                                Loader {
                                    id: labelRecommended
                                    active: rectContinent.modelData.regionCode === "WD"
                                    anchors.left: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    sourceComponent: Label {
                                        text: qsTr("(Recommended)")
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontBody
                                        font.weight: 400
                                    }
                                }
                            }
                            Item { Layout.fillWidth: true }
                            Loader {
                                id: pingLoader
                                objectName: "pingLoader"
                                active: rectContinent.isCommunity
                                visible: active
                                Layout.alignment: Qt.AlignRight
                                Layout.rightMargin: Theme.spaceWide
                                sourceComponent: Label {
                                    objectName: "communityPing"
                                    // A measured 0 is a figure like any other; only a ping the
                                    // service never gave reads as a dash.
                                    readonly property var ping: rectContinent.modelData.ping
                                    text: typeof ping === "number" && ping >= 0 ? ping + " ms" : "-"
                                    color: Theme.textMuted
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSmall
                                    font.weight: 400
                                }
                            }
                            Loader {
                                id: chevronContinent
                                objectName: "chevronContinent"
                                active: (rectContinent.rowName !== "" && GamePageController.groupRegionsByContinent
                                         && !rectContinent.isCommunity) || root.serverType === "manual"
                                visible: active
                                Layout.rightMargin: Theme.spaceWide
                                sourceComponent: Text {
                                    text: Theme.directional("\uf054")
                                    font.family: main.fontAwesome
                                    color: Theme.textLight
                                    font.pixelSize: Math.max(Theme.fontTitle * main.resizeAspectRatio, Theme.fontBody)
                                }
                            }
                        }
                        MouseArea {
                            id: mouseareaContinent
                            objectName: "mouseareaContinent"
                            anchors.fill: parent
                            anchors.bottomMargin: Theme.spaceHair
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.continentClicked(rectContinent.modelData)
                            onContainsMouseChanged: root.hoverStateChanged(containsMouse, rectContinent.modelData.regionCode)
                        }
                    }
                }

                ListView {
                    id: serversListView
                    objectName: "serversListView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: root.controller && root.controller.servers ? root.controller.servers : []
                    onCountChanged: root.isEmptyState = root.isSearchingMode && count === 0
                    ScrollBar.vertical: ScrollBar {
                        id: verticalScrollBar
                        width: 10
                        policy: serversListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }
                    delegate: Rectangle {
                        id: serverRow
                        required property var model
                        readonly property string display: String(model.display || "")
                        readonly property var serverId: model.id
                        readonly property string countryCode: String(model.countryCode || "")
                        readonly property string ping: String(model.ping || "-")
                        readonly property bool isUpdatePingButton: !!model.isUpdatePingButton
                        objectName: "serverRow"
                        height: 48
                        width: serversRectangleRoot.width
                        color: Theme.transparent

                        RowLayout {
                            width: serversListView.width
                            height: 48
                            spacing: Theme.spaceCompact
                            Rectangle {
                                color: Theme.transparent
                                radius: 50
                                Layout.preferredWidth: 17
                                Layout.preferredHeight: 17
                                Layout.leftMargin: Theme.spaceLoose
                                // A checkout without the flags keeps the default icon.
                                AppIcon {
                                    id: gameImage
                                    anchors.fill: parent
                                    iconSource: /^[A-Z]{2}$/.test(serverRow.countryCode)
                                            ? "qrc:/qt/qml/quorvan/content/assets/images/flags/" + serverRow.countryCode + ".png" : ""
                                    sourceSize.width: 17
                                    sourceSize.height: 17
                                }
                            }
                            Label {
                                id: labelServers
                                objectName: "labelServers"
                                Layout.fillWidth: true
                                // Set, so that a mirrored row keeps a Latin name beside its flag:
                                // the name's own direction would put it at the cell's far side.
                                horizontalAlignment: Text.AlignLeft
                                text: serverRow.display
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font.pixelSize: Theme.fontBody
                                font.weight: 400
                            }
                            Label {
                                id: labelPing
                                objectName: "labelPing"
                                Layout.alignment: Qt.AlignRight
                                Layout.leftMargin: Theme.spaceSmall
                                // At least its words' width: a longer unit ("مللي ثانية") is not
                                // cut at the list's edge.
                                Layout.preferredWidth: Math.max(serverRow.isUpdatePingButton ? 85 : 50, implicitWidth)
                                // A ping keeps off the list's edge the room a short one ("36 ms")
                                // leaves in its column, the button the room English's leaves in
                                // its own; longer words ("مللي ثانية", "تحديث زمن الاستجابة")
                                // fill the column and take that room as a margin.
                                Layout.rightMargin: Math.max(
                                    serverRow.isUpdatePingButton && AppController.applicationLanguage === "ru_RU" ? 30 : 0,
                                    (serverRow.isUpdatePingButton ? 15 : 26) - (Layout.preferredWidth - implicitWidth))
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontSmall
                                font.weight: 400
                                font.underline: serverRow.isUpdatePingButton
                                text: serverRow.isUpdatePingButton ? qsTr("Update ping")
                                      : serverRow.ping !== "-" ? qsTr("%1 ms").arg(serverRow.ping) : "-"
                            }
                        }
                        MouseArea {
                            id: mouseAreaServers
                            objectName: "mouseAreaServers"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            onEntered: serverRow.color = Theme.border
                            onExited: serverRow.color = Theme.transparent
                            onClicked: {
                                root.currentCountryCode = serverRow.countryCode
                                root.serverSelectionChanged(serverRow.display, serverRow.serverId, serverRow.isUpdatePingButton)
                            }
                        }
                    }
                }

                ListView {
                    id: availableFsRegionsContinentsListView
                    objectName: "availableFsRegionsContinentsListView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: root.modelFilterRegions || []
                    onCountChanged: root.isEmptyState = root.isSearchingMode && count === 0
                    ScrollBar.vertical: ScrollBar {
                        width: 10
                        policy: availableFsRegionsContinentsListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }
                    delegate: Rectangle {
                        id: regionRow
                        required property var modelData
                        objectName: "regionRow"
                        height: 48
                        width: serversRectangleRoot.width
                        color: Theme.transparent
                        RowLayout {
                            width: availableFsRegionsContinentsListView.width
                            height: 48
                            spacing: Theme.spaceCompact
                            Label {
                                objectName: "labelRegion"
                                Layout.leftMargin: Theme.spaceLoose
                                Layout.fillWidth: true
                                // At the row's start in a mirrored window too (see the servers').
                                horizontalAlignment: Text.AlignLeft
                                text: String(regionRow.modelData.name || "")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font.pixelSize: Theme.fontBody
                                font.weight: 400
                            }
                        }
                        MouseArea {
                            objectName: "mouseAreaRegion"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            onEntered: regionRow.color = Theme.border
                            onExited: regionRow.color = Theme.transparent
                            onClicked: root.serverSelectionChanged(regionRow.modelData.name, regionRow.modelData.id, false)
                        }
                    }
                }
            }
        }
    }
}
