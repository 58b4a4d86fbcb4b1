import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import CommunityServersModel
import quorvan

// The parts of the controls' backgrounds and contents are named: other parts refer to them.
// qmllint disable deferred-property-id

// The player-hosted servers of the supported games as cards: searched, narrowed by genre,
// sorted, marked as favourites, and the way into optimising a game on one of them.
Quorvan_Page {
    id: communityServers

    objectName: "CommunityServers"
    title: qsTr("Community Servers")
    headerImage: "CommunityServers.png"
    newFeature: true
    isSubpage: false
    radius: main.radiusWindow
    clip: true
    color: Theme.panel
    scrollEnabled: contentCut

    property bool isEmptyState: false
    property var serverRegions: []
    readonly property string fallbackPicture: "qrc:/qt/qml/quorvan/content/assets/images/communityServers/default_server.png"
    readonly property string productLogo: "qrc:/qt/qml/quorvan/content/assets/images/logo-quorvan.svg"
    property var gameGenres: [
        {"key": "All", "text": qsTr("All")},
        {"key": "Adventure", "text": qsTr("Adventure")},
        {"key": "Arcade", "text": qsTr("Arcade")},
        {"key": "ARPG", "text": qsTr("ARPG")},
        {"key": "BattleRoyale", "text": qsTr("Battle Royale")},
        {"key": "Card", "text": qsTr("Card")},
        {"key": "CoOp", "text": qsTr("Co-Op")},
        {"key": "FPS", "text": qsTr("FPS")},
        {"key": "Fight", "text": qsTr("Fight")},
        {"key": "HackAndSlash", "text": qsTr("Hack and Slash")},
        {"key": "Horror", "text": qsTr("Horror")},
        {"key": "MMORPG", "text": qsTr("MMORPG")},
        {"key": "Moba", "text": qsTr("Moba")},
        {"key": "Racing", "text": qsTr("Racing")},
        {"key": "RPG", "text": qsTr("RPG")},
        {"key": "RTS", "text": qsTr("RTS")},
        {"key": "Sandbox", "text": qsTr("Sandbox")},
        {"key": "Shooter", "text": qsTr("Shooter")},
        {"key": "Simulation", "text": qsTr("Simulation")},
        {"key": "Soulslike", "text": qsTr("Soulslike")},
        {"key": "Sport", "text": qsTr("Sport")},
        {"key": "Strategy", "text": qsTr("Strategy")},
        {"key": "Survivor", "text": qsTr("Survivor")},
        {"key": "TowerDefense", "text": qsTr("Tower Defense")},
        {"key": "TCG", "text": qsTr("TCG")},
        {"key": "TPS", "text": qsTr("TPS")},
        {"key": "Turn", "text": qsTr("Turn")},
        {"key": "VR", "text": qsTr("VR")}
    ]

    // Pictures named by the servers' own records come only over https, through the image cache;
    // anything else shows our own picture.
    function pictureSource(address, fallback) {
        const text = address === undefined || address === null ? "" : String(address)
        return /^https:\/\//i.test(text) ? "image://cache/" + text : fallback
    }

    function scanRegions() {
        const regions = []
        for (let i = 0; i < communityServersModel.rowCount(); ++i) {
            const value = communityServersModel.data(communityServersModel.index(i, 0), CommunityServersModel.Region)
            if (!regions.includes(value))
                regions.push(value)
        }
        serverRegions = regions
    }

    // `delta` runs from the chips' first towards their last, whichever side the row starts at.
    function smoothScroll(delta) {
        const end = Math.max(carousel.contentWidth - carousel.width, 0)
        const target = Math.max(Math.min(carousel.startOffset + delta, end), 0)
        scrollAnimation.stop()
        scrollAnimation.to = Theme.rightToLeft ? end - target : target
        scrollAnimation.start()
    }

    Component.onCompleted: {
        if (LoginController.isDevMode())
            communityServersModel.loadMockedData()
        // qmllint disable type
        Qt.callLater(communityServers.scanRegions)
        // qmllint enable type
    }

    CommunityServersModel {
        id: communityServersModel
        objectName: "communityServersModel"

        function updateEmptyState() {
            communityServers.isEmptyState = communityServersModel.rowCount() === 0
        }

        Component.onCompleted: {
            updateEmptyState()
            sortRole = CommunityServersModel.CreatedAt
            sortAscending = false
        }
        onRowsInserted: updateEmptyState()
        onRowsRemoved: updateEmptyState()
        // A new list (a sign-in, a sign-out) is a reset, not insertions.
        onModelReset: {
            updateEmptyState()
            communityServers.scanRegions()
        }
    }

    headerButtons: Button {
        id: howItWorksButton
        visible: false
        height: 44
        width: howItWorksButtonText.implicitWidth + helpIconButton.implicitWidth + 40
        background: Rectangle { radius: 4; color: Theme.transparent }
        contentItem: RowLayout {
            spacing: Theme.spaceNormal
            Text {
                id: howItWorksButtonText
                text: qsTr("How it works")
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: 600
                Layout.alignment: Qt.AlignCenter
                Layout.leftMargin: Theme.spaceInset
            }
            Text {
                id: helpIconButton
                text: "\uf059"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontBody
                color: Theme.textLight
                Layout.alignment: Qt.AlignCenter
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: false
            cursorShape: Qt.PointingHandCursor
            onClicked: howItWorksButton.clicked()
        }
    }

    ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: Theme.spaceFrame

        Rectangle {
            id: filterBar
            objectName: "filterBar"
            color: Theme.bar
            radius: Theme.radiusCard
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            RowLayout {
                id: filterRow
                anchors.fill: parent
                anchors.margins: Theme.spaceFrame
                spacing: Theme.spaceWide

                Text {
                    text: qsTr("Explore and play")
                    font.pixelSize: Theme.fontTitle
                    font.weight: 600
                    font.family: Theme.fontFamily
                    color: Theme.textLight
                }
                Text {
                    id: helpExploreButton
                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontLarge
                    color: Theme.track
                    MouseArea {
                        id: mouseAreaHelpExploreButton
                        objectName: "mouseAreaHelpExploreButton"
                        anchors.fill: parent
                        enabled: true
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvanToolTip {
                        title: qsTr("Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.")
                        visible: mouseAreaHelpExploreButton.containsMouse
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                TextField {
                    id: textFieldSearch
                    objectName: "textFieldSearch"
                    Layout.preferredWidth: 320
                    Layout.preferredHeight: 44
                    placeholderText: qsTr("Search")
                    placeholderTextColor: Theme.textDim
                    color: Theme.white
                    font.pixelSize: Theme.fontBody
                    font.family: Theme.fontFamily
                    font.styleName: "Regular"
                    verticalAlignment: Text.AlignVCenter
                    // Padding does not mirror: the room for the icon moves with it.
                    leftPadding: Theme.rightToLeft ? undefined : searchIconText.width * 1.5
                    rightPadding: Theme.rightToLeft ? searchIconText.width * 1.5 : undefined
                    background: Rectangle {
                        id: textFieldSearchRectangle
                        radius: Theme.radiusRow
                        color: textFieldSearch.hovered ? Theme.highlight : Theme.input
                        border.color: textFieldSearch.activeFocus ? Theme.textDim : Theme.input
                    }
                    Behavior on implicitWidth {
                        NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                    }
                    onTextChanged: communityServersModel.search = text
                    onFocusChanged: if (focus) AppController.track("click_cs_search")

                    SearchGlyph {
                        id: searchIconText
                        // The glyph keeps to the field's edge in its box, in a mirrored window too.
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                Rectangle {
                    id: separator
                    width: 1
                    height: 22
                    color: Theme.separator
                }
                ToolbarButton {
                    id: filterButton
                    objectName: "filterButton"
                    visible: false
                    glyph: "\ue17c"
                    label: qsTr("Filter")
                    Layout.preferredWidth: labelWidth + glyphWidth + 40
                    onClicked: filterPopup.visible ? filterPopup.close() : filterPopup.open()
                    Rectangle {
                        objectName: "filterBadge"
                        width: 16
                        height: 16
                        radius: height / 2
                        color: Theme.buttonRed
                        visible: communityServersModel.regions.length !== 0
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: -6
                        anchors.rightMargin: -6
                        Text {
                            objectName: "filterBadgeText"
                            anchors.centerIn: parent
                            text: communityServersModel.regions.length !== 0 ? "1" : ""
                            font.pixelSize: Theme.fontBody
                            color: Theme.textLight
                        }
                    }
                }
                Popup {
                    id: filterPopup
                    objectName: "filterPopup"
                    x: filterButton.x
                    y: filterButton.y + filterButton.height + 8
                    width: 260
                    height: 330
                    background: Rectangle {
                        color: Theme.input
                        radius: Theme.radiusCard
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 0
                            Text {
                                text: "Filter"
                                font.pixelSize: Theme.fontLarge
                                font.bold: true
                                color: Theme.textLight
                                Layout.topMargin: Theme.spaceWide
                                Layout.leftMargin: Theme.spaceFrame
                                Layout.bottomMargin: Theme.spaceWide
                            }
                            MenuSeparatorCustom { Layout.fillWidth: true }
                            Item {
                                Layout.leftMargin: Theme.spaceFrame
                                Layout.topMargin: Theme.spaceInset
                                Layout.preferredHeight: 30
                                Layout.fillWidth: true
                                Text {
                                    text: "Region"
                                    font.pixelSize: Theme.fontBody
                                    font.weight: 600
                                    color: Theme.textLight
                                }
                            }
                            ColumnLayout {
                                spacing: 0
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                                Flow {
                                    id: regionsFlow
                                    objectName: "regionsFlow"
                                    property string region: ""
                                    spacing: Theme.spaceCompact
                                    Layout.preferredWidth: 220
                                    Layout.leftMargin: Theme.spaceFrame
                                    Layout.preferredHeight: childrenRect.height
                                    Repeater {
                                        model: communityServers.serverRegions
                                        delegate: ChipComponent {
                                            required property var modelData
                                            text: modelData
                                            multiSelect: false
                                            isSelected: regionsFlow.region === modelData
                                            onClicked: regionsFlow.region = modelData
                                        }
                                    }
                                }
                            }
                            Item { Layout.preferredHeight: 20 }
                            MenuSeparatorCustom { Layout.fillWidth: true }
                            RowLayout {
                                id: filterActionButtons
                                Layout.fillWidth: true
                                Layout.margins: Theme.spaceWide
                                spacing: Theme.spaceWide
                                Item { Layout.fillWidth: true }
                                Button {
                                    id: clearButton
                                    objectName: "clearButton"
                                    Layout.preferredHeight: 44
                                    Layout.preferredWidth: clearButtonText.contentWidth + 40
                                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                                    background: Rectangle {
                                        radius: Theme.radiusSmall
                                        color: clearButton.hovered ? Theme.highlight : Theme.transparent
                                        Text {
                                            id: clearButtonText
                                            anchors.centerIn: parent
                                            text: qsTr("Clear")
                                            font.pixelSize: Theme.fontLarge
                                            font.weight: 600
                                            color: Theme.textLight
                                        }
                                    }
                                    onClicked: {
                                        regionsFlow.region = ""
                                        communityServersModel.regions = []
                                        filterPopup.close()
                                    }
                                }
                                Button {
                                    id: doneButton
                                    objectName: "doneButton"
                                    Layout.preferredHeight: 44
                                    Layout.preferredWidth: doneButtonText.contentWidth + 28
                                    HoverHandler {
                                        id: doneButtonHover
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    background: Rectangle {
                                        radius: Theme.radiusSmall
                                        color: doneButtonHover.hovered ? Theme.accent : Theme.buttonRed
                                        opacity: doneButton.enabled && doneButton.pressed ? 0.6 : 1
                                        Text {
                                            id: doneButtonText
                                            anchors.centerIn: parent
                                            text: qsTr("Done")
                                            font.pixelSize: Theme.fontLarge
                                            font.weight: 600
                                            font.family: Theme.fontFamily
                                            color: Theme.textLight
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                        }
                                    }
                                    onClicked: {
                                        communityServersModel.regions = regionsFlow.region !== "" ? [regionsFlow.region] : []
                                        filterPopup.close()
                                    }
                                }
                            }
                        }
                    }
                }
                ToolbarButton {
                    id: sortButton
                    objectName: "sortButton"
                    property string selectedText: qsTr("Newest")
                    glyph: "\uf884"
                    label: qsTr(sortButton.selectedText)
                    labelName: "sortButtonText"
                    Layout.preferredWidth: labelWidth + 70
                    onClicked: sortFilterPopup.visible ? sortFilterPopup.close() : sortFilterPopup.open()
                }
                Popup {
                    id: sortFilterPopup
                    objectName: "sortFilterPopup"
                    x: sortButton.x
                    y: sortButton.y + sortButton.height + 8
                    width: sortButton.width
                    height: 240
                    padding: 0
                    background: Rectangle {
                        id: popupFiltersRectangle
                        color: Theme.input
                        radius: Theme.radiusSmall
                        clip: true
                        ListView {
                            id: listView
                            objectName: "sortList"
                            anchors.fill: parent
                            clip: true
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                            model: [
                                {"id": "newest", "name": qsTr("Newest"), "role": CommunityServersModel.CreatedAt, "ascending": false},
                                {"id": "recent", "name": qsTr("Recent"), "role": CommunityServersModel.CreatedAt, "ascending": true},
                                {"id": "favorites", "name": qsTr("Favorites"), "role": CommunityServersModel.Favorite, "ascending": false},
                                {"id": "a-z", "name": qsTr("A-Z"), "role": CommunityServersModel.Name, "ascending": true},
                                {"id": "z-a", "name": qsTr("Z-A"), "role": CommunityServersModel.Name, "ascending": false}
                            ]
                            delegate: Rectangle {
                                id: delegateFilter
                                required property var modelData
                                objectName: "sortOption_" + modelData.id
                                height: 48
                                width: sortFilterPopup.width
                                radius: Theme.radiusSmall
                                color: sortButtonMouseArea.containsMouse ? Theme.highlight : Theme.input
                                Text {
                                    id: modelDataName
                                    text: delegateFilter.modelData.name
                                    font.pixelSize: Theme.fontBody
                                    font.weight: 600
                                    color: Theme.textLight
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.left: parent.left
                                    anchors.leftMargin: 14
                                }
                                Text {
                                    id: checkmarkIcon
                                    objectName: "checkmarkIcon"
                                    text: "\uf00c"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Theme.fontLarge
                                    color: Theme.textLight
                                    visible: delegateFilter.modelData.name === sortButton.selectedText
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: 14
                                }
                                MouseArea {
                                    id: sortButtonMouseArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        sortButton.selectedText = delegateFilter.modelData.name
                                        communityServersModel.sortRole = delegateFilter.modelData.role
                                        communityServersModel.sort(0, delegateFilter.modelData.ascending
                                                                   ? Qt.AscendingOrder : Qt.DescendingOrder)
                                        sortFilterPopup.close()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            id: genderFilter
            objectName: "genderFilter"
            Layout.fillWidth: true

            CarouselArrow {
                id: arrowText
                objectName: "arrowLeft"
                text: Theme.directional("\uf104")
                visible: carousel.startOffset > 0
                onClicked: communityServers.smoothScroll(-450)
            }
            Flickable {
                id: carousel
                objectName: "carousel"
                contentWidth: chipRowLayout.width
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                Layout.fillWidth: true
                Layout.preferredHeight: 44

                // How far the view stands from the chips' first. A flickable does not mirror: in a
                // mirrored window the chips start at the content's right end, and the view starts
                // there.
                readonly property real startOffset: Theme.rightToLeft
                                                    ? Math.max(contentWidth - width, 0) - contentX : contentX
                // An arrow that comes or goes changes the row's width at its right end: a mirrored
                // row keeps its distance from the start (a scroll under way keeps its goal).
                property real lastWidth: 0
                onContentWidthChanged: {
                    if (Theme.rightToLeft)
                        contentX = Math.max(contentWidth - width, 0)
                }
                onWidthChanged: {
                    const change = width - lastWidth
                    lastWidth = width
                    if (!Theme.rightToLeft || contentWidth <= width)
                        return
                    if (scrollAnimation.running) {
                        scrollAnimation.stop()
                        scrollAnimation.to -= change
                        contentX -= change
                        scrollAnimation.start()
                    } else {
                        contentX = Math.max(contentX - change, 0)
                    }
                }

                NumberAnimation {
                    id: scrollAnimation
                    target: carousel
                    property: "contentX"
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
                RowLayout {
                    id: chipRowLayout
                    spacing: Theme.spaceWide
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: communityServers.gameGenres
                        delegate: ChipComponent {
                            required property var modelData
                            required property int index
                            readonly property string filterValue: modelData.key === "All" ? "" : modelData.key
                            objectName: "genre_" + modelData.key
                            text: modelData.text
                            isSelected: communityServersModel.genre === filterValue
                            Layout.leftMargin: index === 0 ? Theme.spaceLoose : 0
                            onClicked: {
                                communityServersModel.genre = filterValue
                                AppController.track("click_cs_genre_filter", {"genre": modelData.key})
                            }
                        }
                    }
                }
            }
            CarouselArrow {
                id: arrowTextright
                objectName: "arrowRight"
                text: Theme.directional("\uf105")
                visible: carousel.startOffset + carousel.width < carousel.contentWidth
                onClicked: communityServers.smoothScroll(450)
            }
        }

        Rectangle {
            id: emptyState
            objectName: "emptyState"
            readonly property real resizeAspectRatioEmptyState: main.resizeAspectRatio < 1 ? 0.535 : 1
            visible: communityServers.isEmptyState
            color: Theme.bar
            radius: Theme.radiusCard
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumWidth: 1200 * resizeAspectRatioEmptyState

            EmptyStateComponent {
                anchors.centerIn: parent
                visible: emptyState.visible
                width: emptyState.width
                height: 165 * main.resizeAspectRatio
                iconSource: "\uf002"
                noResultText: qsTr("No results")
                textNotFound: qsTr("Nothing matched your search or filters.")
                auxTextNotFound: qsTr("Explore other options. <a href=\"#\">View all games</a>")
                onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml",
                                                            "GamesLibrary", null, true)
            }
        }

        Flow {
            id: cardContainer
            objectName: "cardContainer"
            spacing: Theme.spaceFrame
            layoutDirection: Qt.LeftToRight
            visible: !communityServers.isEmptyState
            Layout.fillWidth: true

            Repeater {
                id: cardRepeater
                objectName: "cardRepeater"
                model: communityServersModel
                delegate: Item {
                    id: card
                    required property var model
                    required property int index
                    objectName: "serverCard_" + model.id
                    width: 300
                    height: 374

                    Rectangle {
                        id: blurredBorder
                        visible: card.model.optimized
                        width: card.model.optimized ? card.width + 1 : 0
                        height: card.model.optimized ? card.height + 1 : 0
                        color: Theme.green
                        radius: Theme.radiusCard
                    }
                    // The green glow around the optimised server's card: Qt 6.4 has no MultiEffect
                    // (it came with 6.5), so Qt5Compat's FastBlur blurs the shape at MultiEffect's
                    // blurMax of 14.
                    FastBlur {
                        id: blurBorderEffect
                        objectName: "blurBorderEffect"
                        anchors.fill: blurredBorder
                        source: blurredBorder
                        radius: 14
                        transparentBorder: true
                        visible: blurredBorder.visible
                    }
                    Rectangle {
                        id: content
                        objectName: "cardFace"
                        anchors.fill: parent
                        anchors.centerIn: parent
                        color: Theme.bar
                        radius: Theme.radiusCard
                        border.color: blurredBorder.visible ? Theme.green : Theme.transparent
                        border.width: blurredBorder.visible ? 1 : 0

                        ColumnLayout {
                            id: textContainer
                            anchors.fill: parent
                            anchors.margins: Theme.spaceFrame
                            spacing: Theme.spaceFrame

                            Image {
                                id: imgCard
                                objectName: "imgCard"
                                source: communityServers.pictureSource(card.model.image, communityServers.fallbackPicture)
                                sourceSize.width: 277
                                sourceSize.height: 144
                                fillMode: Image.PreserveAspectCrop
                                clip: true
                                Layout.fillWidth: true
                                Layout.maximumWidth: 277
                                Layout.maximumHeight: 144
                                Layout.preferredHeight: 144
                                Layout.alignment: Qt.AlignCenter
                                // The software renderer draws no shader: the item shows unmasked rather than not at all.
                                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                                layer.effect: OpacityMaskComponent { maskSource: mask }
                                onStatusChanged: if (status === Image.Error) source = communityServers.fallbackPicture

                                Rectangle {
                                    id: mask
                                    anchors.fill: parent
                                    visible: false
                                    radius: Theme.radiusSmall
                                    clip: true
                                    layer.enabled: true
                                    layer.smooth: true
                                }
                                Rectangle {
                                    id: gradientOverlay
                                    anchors.fill: parent
                                    opacity: 0.8
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: Theme.transparent }
                                        GradientStop { position: 1; color: Theme.black }
                                    }
                                }
                                Text {
                                    id: favoritesIcon
                                    objectName: "favoritesIcon"
                                    text: "\uf004"
                                    font.pixelSize: Theme.fontIcon
                                    color: card.model.favorite ? Theme.buttonRed : Theme.textMuted
                                    font.family: card.model.favorite ? main.fontAwesome : main.fontAwesomeClassicRegular
                                    anchors.right: parent.right
                                    anchors.rightMargin: Theme.spaceNormal
                                    anchors.top: parent.top
                                    anchors.topMargin: Theme.spaceCompact
                                    MouseArea {
                                        id: favoritesIconMouseArea
                                        objectName: "favoritesIconMouseArea"
                                        anchors.fill: parent
                                        enabled: true
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            const row = communityServersModel.index(card.index, 0)
                                            const value = communityServersModel.data(row, CommunityServersModel.Favorite)
                                            communityServersModel.setData(row, !value, CommunityServersModel.Favorite)
                                        }
                                    }
                                }
                            }
                            Column {
                                spacing: Theme.spaceCompact
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.alignment: Qt.AlignCenter

                                RowLayout {
                                    width: parent.width
                                    Text {
                                        id: titleText
                                        objectName: "titleText"
                                        // A long name shows whole on hover, and so does a shorter one that a
                                        // longer language's status tag leaves too little room.
                                        readonly property bool longOrCut: text.length > 25 || truncated
                                        text: card.model.name === undefined ? "" : card.model.name
                                        textFormat: Text.PlainText
                                        color: Theme.textLight
                                        font.pixelSize: Theme.fontLarge
                                        font.bold: true
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft
                                        maximumLineCount: 1
                                        Layout.fillWidth: true
                                        MouseArea {
                                            id: titleTextMouseArea
                                            objectName: "titleTextMouseArea"
                                            anchors.fill: parent
                                            enabled: true
                                            hoverEnabled: true
                                            cursorShape: titleText.longOrCut ? Qt.PointingHandCursor : Qt.ArrowCursor
                                        }
                                        QuorvanToolTip {
                                            objectName: "titleToolTip"
                                            title: titleText.text
                                            visible: titleTextMouseArea.containsMouse && titleText.longOrCut
                                        }
                                    }
                                    StatusTag {
                                        objectName: "statusTag"
                                        status: card.model.optimized ? "optimized" : card.model.online ? "available" : "unavailable"
                                        Layout.alignment: Qt.AlignRight
                                        // A longer word widens the tag; the title elides for it.
                                        Layout.minimumWidth: implicitWidth
                                    }
                                }
                                Text {
                                    id: gameName
                                    objectName: "gameName"
                                    text: card.model.gameName === undefined ? "" : card.model.gameName
                                    textFormat: Text.PlainText
                                    // A column does not mirror: the game stands under the title's
                                    // start in a mirrored window too.
                                    x: Theme.rightToLeft ? parent.width - width : 0
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontBody
                                    Text {
                                        id: moreInfoIcon
                                        text: "\uf05a"
                                        color: Theme.track
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontLarge
                                        visible: false
                                        anchors.left: parent.right
                                        anchors.leftMargin: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        MouseArea {
                                            id: mouseAreaMoreInfoButton
                                            anchors.fill: parent
                                            enabled: true
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                        QuorvanToolTip {
                                            title: card.model.gameDescription === undefined ? "" : card.model.gameDescription
                                            visible: mouseAreaMoreInfoButton.containsMouse
                                        }
                                    }
                                }
                            }
                            Row {
                                spacing: Theme.spaceCompact
                                Image {
                                    objectName: "providerLogo"
                                    anchors.verticalCenter: parent.verticalCenter
                                    height: 16
                                    source: communityServers.pictureSource(card.model.providerImage, communityServers.productLogo)
                                    sourceSize.height: 16
                                    fillMode: Image.PreserveAspectFit
                                    onStatusChanged: if (status === Image.Error) source = communityServers.productLogo
                                }
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 1
                                    height: 14
                                    color: Theme.separator
                                }
                                Button {
                                    id: websiteButton
                                    objectName: "websiteButton"
                                    anchors.verticalCenter: parent.verticalCenter
                                    height: 18
                                    width: websiteButtonText.implicitWidth + icon.implicitWidth + 16
                                    padding: 0
                                    background: Rectangle { color: Theme.transparent }
                                    contentItem: RowLayout {
                                        spacing: Theme.spaceTight
                                        Text {
                                            id: websiteButtonText
                                            text: qsTr("Official website")
                                            font.pixelSize: Theme.fontSmall
                                            font.weight: 600
                                            color: websiteButton.hovered ? Theme.textLight : Theme.textMuted
                                            Layout.alignment: Qt.AlignCenter
                                        }
                                        Text {
                                            id: icon
                                            text: "\uf08e"
                                            font.family: main.fontAwesome
                                            font.pixelSize: Theme.fontBody
                                            color: websiteButtonText.color
                                            Layout.alignment: Qt.AlignCenter
                                        }
                                    }
                                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                                    // The address comes from the server's record: the application
                                    // opens web addresses only, never files or other schemes.
                                    onClicked: AppController.openUrl(card.model.website === undefined ? "" : String(card.model.website))
                                }
                            }
                            Button {
                                id: optimizeRoutesButton
                                objectName: "optimizeRoutesButton"
                                visible: !card.model.optimized
                                enabled: card.model.online
                                Layout.fillWidth: true
                                Layout.preferredHeight: 40
                                background: Rectangle {
                                    radius: Theme.radiusSmall
                                    color: !optimizeRoutesButton.enabled ? Theme.highlight
                                                                          : optimizeButtonHover.hovered ? Theme.accent : Theme.buttonRed
                                    opacity: optimizeRoutesButton.enabled && optimizeRoutesButton.pressed ? 0.6 : 1
                                    RowLayout {
                                        anchors.centerIn: parent
                                        Text {
                                            id: optimizeRouteToolButtonText
                                            text: qsTr("Optimize server")
                                            font.family: Theme.fontFamily
                                            font.pixelSize: Theme.fontLarge
                                            font.weight: 600
                                            color: optimizeRoutesButton.enabled ? Theme.textLight : Theme.disabledLabel
                                        }
                                        Text {
                                            id: optimizeRouteIconButton
                                            text: "\ue027"
                                            font.family: main.fontAwesome
                                            font.pixelSize: Theme.fontBody
                                            color: optimizeRouteToolButtonText.color
                                        }
                                    }
                                    HoverHandler {
                                        id: optimizeButtonHover
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                                onClicked: communityServers.openGame(card.model, "optimize")
                            }
                            Button {
                                id: configureRoutesButton
                                objectName: "configureRoutesButton"
                                visible: card.model.optimized
                                Layout.fillWidth: true
                                Layout.preferredHeight: 40
                                // The label stands at a fixed place from the button's own edge,
                                // whatever the style's padding.
                                padding: 0
                                horizontalPadding: 0
                                HoverHandler {
                                    id: configureButtonHover
                                    cursorShape: Qt.PointingHandCursor
                                }
                                contentItem: Item {
                                    Text {
                                        id: configureRouteToolButtonText
                                        objectName: "configureRouteToolButtonText"
                                        text: qsTr("Configure")
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontLarge
                                        font.weight: 600
                                        color: Theme.textLight
                                        anchors.verticalCenter: parent.verticalCenter
                                        anchors.left: parent.left
                                        anchors.leftMargin: 80
                                    }
                                    Text {
                                        id: configureRouteIconButton
                                        text: "\ue3d6"
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontBody
                                        color: Theme.textLight
                                        anchors.verticalCenter: configureRouteToolButtonText.verticalCenter
                                        anchors.left: configureRouteToolButtonText.right
                                        anchors.leftMargin: Theme.spaceNormal
                                    }
                                }
                                background: Rectangle {
                                    radius: Theme.radiusSmall
                                    color: configureButtonHover.hovered ? Theme.highlight : Theme.input
                                    opacity: configureRoutesButton.enabled && configureRoutesButton.pressed ? 0.6 : 1
                                }
                                onClicked: communityServers.openGame(card.model, "configure")
                            }
                        }
                    }
                }
            }
        }
    }

    // Both card buttons lead to the game page with this server handed over as the game's
    // community server; the game page's own controls optimise from there.
    function openGame(row, buttonStatus) {
        AppController.trackApp("click_cs_optimize_game", row.appId,
                               {"server_name": row.name, "server_id": row.id, "button_status": buttonStatus})
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                                 "appId": row.appId,
                                 "gameName": row.appName,
                                 "gameIcon": row.appIcon,
                                 "category": row.appCategory,
                                 "communityServerId": row.id
                             })
    }

    // An arrow at an end of the genre carousel: a click scrolls the chips.
    component CarouselArrow: Text {
        id: arrow
        signal clicked()
        font.family: main.fontAwesome
        font.pixelSize: Theme.fontIcon * main.resizeAspectRatio
        color: Theme.textMuted
        Layout.alignment: Qt.AlignCenter
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: arrow.clicked()
        }
    }

    // The tool bar's buttons: a glyph and a label on the field colour, lit under the pointer.
    component ToolbarButton: Button {
        id: toolbarButton
        property string glyph: ""
        property string label: ""
        property string labelName: ""
        readonly property real glyphWidth: glyphText.contentWidth
        readonly property real labelWidth: labelText.contentWidth
        Layout.fillHeight: true
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: toolbarButton.enabled && toolbarButton.hovered ? Theme.highlight : Theme.input
            opacity: toolbarButton.enabled && toolbarButton.pressed ? 0.6 : 1
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceLoose
                anchors.rightMargin: Theme.spaceLoose
                spacing: Theme.spaceCompact
                Text {
                    id: glyphText
                    text: toolbarButton.glyph
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontLarge
                    font.weight: 700
                    color: Theme.textLight
                    Layout.alignment: Qt.AlignCenter
                }
                Text {
                    id: labelText
                    objectName: toolbarButton.labelName
                    text: toolbarButton.label
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: 700
                    color: Theme.textLight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Layout.alignment: Qt.AlignCenter
                }
            }
        }
    }
}
