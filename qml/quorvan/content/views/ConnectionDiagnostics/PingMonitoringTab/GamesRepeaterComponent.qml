import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel 1.0
import quorvan

// The parts of the controls' backgrounds and contents are named: the tests reach them.
// qmllint disable deferred-property-id

// The games whose servers can be pinged, as tiles, with a search, a category filter and the
// result count. A pick hands the game to the continent selection page (opening it, or changing
// it in place when the library lies over it) and closes the library. It reaches its host's
// `libraryPopup` (and `continentSelection`) by name: it is made inside the host page.
Rectangle {
    id: gamesRepeaterComponent

    objectName: "gamesRepeaterComponent"
    color: Theme.bar
    // Its own: the panel is made before it joins the mirrored window's pop-up layer, and a row
    // laid out by then would not turn when it inherits the mirroring.
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    property bool searchNotFound: false
    // Taken once, when the grid is made: games added later do not lift the unavailable state.
    property bool noPingGamesAvailable: false

    function searchStatus() {
        titlesNumber.numTitles = appsModelGames.rowCount()
        searchNotFound = titlesNumber.numTitles === 0 && textFieldSearchLibrary.text !== ""
    }

    function closeLibrary() {
        libraryPopup.active = false
        main.overlay = false
    }

    function pick(id, name, icon, category) {
        AppController.trackApp("pfg_selectedgame_click", id)
        // The label of a known category; any other passes as the game has it.
        const categoryText = Scripts.categoryLabel(category)
        if (pagesLoader.currentPage === "Diagnostics") {
            pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                                 "ContinentSelection",
                                 {"appId": id, "gameName": name, "gameIcon": icon, "category": categoryText}, null)
        } else {
            continentSelection.appId = id
            continentSelection.gameName = name
            continentSelection.gameIcon = icon
            continentSelection.category = categoryText
        }
        closeLibrary()
    }

    AppsModel {
        id: appsModelGames
        gamePingOnly: true
        sortRole: AppsModel.Enabled
    }

    Component.onCompleted: {
        noPingGamesAvailable = appsModelGames.rowCount() === 0
        titlesNumber.numTitles = appsModelGames.rowCount()
    }

    Connections {
        target: appsModelGames
        function onFilterChanged() { gamesRepeaterComponent.searchStatus() }
        function onCategoryChanged() { gamesRepeaterComponent.searchStatus() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 17

        RowLayout {
            id: headerLibraryRowLayout
            Layout.fillWidth: true
            Text {
                text: qsTr("Library")
                color: Theme.textLight
                font.pixelSize: Theme.fontTitle
                font.weight: 600
            }
            Label {
                id: titlesNumber
                objectName: "titlesNumber"
                property int numTitles: 0
                text: qsTr("%1 results").arg(numTitles)
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
                font.weight: 600
                // Its gap to the title, on the title's side in either direction.
                leftPadding: Theme.rightToLeft ? 0 : 16
                rightPadding: Theme.rightToLeft ? 16 : 0
                visible: !gamesRepeaterComponent.searchNotFound
            }
            Item { Layout.fillWidth: true }
            Text {
                id: closeIconButton
                objectName: "closeIconButton"
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontIcon
                color: Theme.textLight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.topMargin: Theme.spaceNormal
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: gamesRepeaterComponent.closeLibrary()
                }
            }
        }

        RowLayout {
            id: searchLibraryRowLayout
            spacing: Theme.spaceWide
            Layout.fillWidth: true

            SearchField {
                id: textFieldSearchLibrary
                objectName: "textFieldSearchLibrary"
                enabled: !gamesRepeaterComponent.noPingGamesAvailable
                placeholderText: qsTr("Search for a game")
                Layout.fillWidth: true
                background: Rectangle {
                    id: textFieldSearchLibraryRectangle
                    color: Theme.input
                    radius: Theme.radiusRow
                    border.color: Theme.input
                }
                onSearched: text => {
                    appsModelGames.filter = text
                    appsModelGames.filterSearchTags = true
                }
            }
            Rectangle {
                id: divider
                color: Theme.separator
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
            }
            PingSortButton {
                id: sortButton
                glyph: "\uf0dc"
                color: popupFilters.visible ? Theme.track : hovered ? Theme.input : Theme.transparent
                areaEnabled: !gamesRepeaterComponent.noPingGamesAvailable
                onClicked: popupFilters.open()
            }
        }

        Rectangle {
            id: gridFrame
            radius: Theme.radiusRow
            color: Theme.transparent
            border.width: 1
            border.color: Theme.separator
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 7
            Layout.bottomMargin: 12

            GridView {
                id: gamesRepeater
                objectName: "gamesRepeater"
                anchors.fill: parent
                anchors.margins: Theme.spaceLoose
                cellWidth: 130
                cellHeight: 130
                clip: true
                model: appsModelGames
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: Rectangle {
                    id: gameModelImageColumn
                    required property var model
                    readonly property int gameId: model.id
                    readonly property string name: model.name === undefined || model.name === null ? "" : model.name
                    readonly property string icon: model.icon === undefined || model.icon === null ? "" : model.icon
                    readonly property var category: model.category
                    objectName: "gameTile"
                    width: 130
                    height: 130
                    radius: Theme.radiusCard
                    color: appMouseArea.containsMouse ? Theme.border : Theme.transparent

                    AppIcon {
                        id: gameImage
                        iconSource: gameModelImageColumn.icon
                        width: 53
                        height: width
                        anchors.top: parent.top
                        anchors.topMargin: 12
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Text {
                        id: modelNameText
                        objectName: "modelNameText"
                        text: gameModelImageColumn.name
                        textFormat: Text.PlainText
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontBody
                        width: 130
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        anchors.top: gameImage.bottom
                        anchors.topMargin: Theme.spaceNormal
                        anchors.horizontalCenter: gameImage.horizontalCenter
                    }
                    MouseArea {
                        id: appMouseArea
                        objectName: "appMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gamesRepeaterComponent.pick(gameModelImageColumn.gameId, gameModelImageColumn.name,
                                                               gameModelImageColumn.icon, gameModelImageColumn.category)
                    }
                }
            }
            Rectangle {
                color: Theme.transparent
                width: gridFrame.width
                height: main.resizeAspectRatio < 1 ? 200 : 220
                anchors.centerIn: parent

                EmptyStateComponent {
                    objectName: "notFoundState"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    visible: gamesRepeaterComponent.searchNotFound
                    iconSource: "\uf002"
                    noResultText: qsTr("No results")
                    // The typed text is shown as text, never as markup.
                    textNotFound: qsTr("We could not find \"%1\". The game may not be available for ping measurement right now.")
                                  .arg(Scripts.escapeHtml(textFieldSearchLibrary.text))
                }
                EmptyStateComponent {
                    objectName: "unavailableState"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    visible: gamesRepeaterComponent.noPingGamesAvailable
                    iconSource: "\ue36a"
                    noResultText: qsTr("Ping measurement unavailable")
                    textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
                }
            }
        }
    }

    Rectangle {
        id: popupAnchor
        visible: false
        width: 1
        height: 1
        x: sortButton.x + sortButton.width - popupFiltersRectangle.width
        y: sortButton.y
    }

    Popup {
        id: popupFilters
        objectName: "popupFilters"
        property real finalWidth: listView.widestOption
        x: popupAnchor.x
        y: sortButton.y + 125
        padding: 0
        background: Rectangle {
            id: popupFiltersRectangle
            objectName: "popupFiltersRectangle"
            width: popupFilters.finalWidth + 30
            height: 336
            radius: Theme.radiusRow
            color: Theme.input

            OptionList {
                id: listView
                objectName: "categoryListView"
                optionName: "categoryOption"
                anchors.fill: parent
                model: [
                    {"option": qsTr("All programs"), "key": ""},
                    {"option": qsTr("Games"), "key": "game"},
                    {"option": qsTr("Browser"), "key": "browser"},
                    {"option": qsTr("Voice"), "key": "voice"},
                    {"option": qsTr("Launcher"), "key": "launcher"},
                    {"option": qsTr("Streaming"), "key": "streaming"},
                    {"option": qsTr("Emulator"), "key": "emulator"}
                ]
                onChosen: (option, index) => {
                    listView.currentIndex = index
                    appsModelGames.category = option.key
                    // "All programs" clears the search as well.
                    if (appsModelGames.category === "") {
                        textFieldSearchLibrary.text = ""
                        appsModelGames.filter = ""
                    }
                    gamesRepeaterComponent.searchStatus()
                }
            }
        }
    }
}
