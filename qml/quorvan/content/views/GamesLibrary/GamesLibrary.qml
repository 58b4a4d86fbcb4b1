import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import quorvan

// The parts of the controls' backgrounds and contents are named: other parts refer to them.
// qmllint disable deferred-property-id

// Every game and program the client supports, as a grid narrowed by a search and a category,
// with an index of initial letters; and the way to ask for a game that is missing.
Quorvan_Page {
    id: gamesLibraryScreen

    objectName: "GamesLibrary"
    title: qsTr("Library")
    headerImage: "Library.png"
    scrollEnabled: false

    // The tour's page flags: declared so that the tour may set them, unused here.
    property bool showDisconnectGame: false
    property bool selectManual: false
    property bool selectAutomatic: false

    // Written only by searchStatus(): a search text that leaves no game.
    property bool searchNotFound: false
    readonly property bool isTutorialActive: main.isTutorialStarted && main.isTutorialRunning

    // An entry of a card's menu: its text on the menu's colour, lit under the pointer.
    component MenuEntry: MenuItem {
        id: menuEntry
        property string label
        property alias labelName: entryText.objectName

        contentItem: Item {}
        background: Rectangle {
            id: entryBackground
            implicitHeight: menuEntry.height
            color: Theme.input
            radius: Theme.radiusRow
            RowLayout {
                anchors.fill: parent
                spacing: 0
                Text {
                    id: entryText
                    text: menuEntry.label
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font.pixelSize: Theme.fontBody
                    Layout.leftMargin: Theme.spaceLoose
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                hoverEnabled: true
                propagateComposedEvents: true
                acceptedButtons: Qt.NoButton
                onEntered: entryBackground.color = Theme.menuHover
                onExited: entryBackground.color = Theme.input
            }
        }
    }

    function searchStatus() {
        searchNotFound = appsModel.rowCount() === 0 && textFieldSearchLibrary.text !== ""
    }

    function openRequestPage() {
        pagesLoader.navigate("../content/views/Shared/RequestGamePage.qml", "RequestGamePage")
    }

    // A category key the translations do not know is shown as it stands.
    function categoryName(key) {
        return Scripts.categoryLabel(key)
    }

    function openGamePage(appId, name, icon, category) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage",
                             {"appId": appId, "gameName": name, "gameIcon": icon,
                              "category": gamesLibraryScreen.categoryName(category)})
    }

    AppsModel {
        id: appsModel
        objectName: "appsModel"
    }

    Connections {
        target: appsModel
        function onFilterChanged() {
            gamesLibraryScreen.searchStatus()
        }
        function onCategoryChanged() {
            // "All", or the chosen category clicked again: the search goes too.
            if (appsModel.category === "")
                textFieldSearchLibrary.text = ""
            gamesLibraryScreen.searchStatus()
        }
    }

    headerButtons: Button {
        id: buttonRequest
        objectName: "buttonRequest"
        width: buttonRequestText.implicitWidth + 28
        height: 44
        contentItem: Text {
            id: buttonRequestText
            text: qsTr("Request game")
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 600
            font.pixelSize: Theme.fontLarge
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            id: buttonRequestRectangle
            objectName: "buttonRequestRectangle"
            color: requestGameButtonHoverHandler.hovered ? Theme.highlight : Theme.input
            border.width: 1
            border.color: Theme.transparent
            radius: Theme.radiusSmall
        }
        HoverHandler {
            id: requestGameButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        onClicked: {
            AppController.track("game_request_initiated")
            gamesLibraryScreen.openRequestPage()
        }
    }

    ColumnLayout {
        id: gamesLibraryContent
        objectName: "gamesLibraryContent"
        width: parent ? parent.width : 0
        height: gamesLibraryScreen.contentAreaHeight
        spacing: 0

        RowLayout {
            id: rootLibraryContainerRow
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 32 * main.resizeAspectRatio

            ColumnLayout {
                objectName: "libraryLeftColumn"
                Layout.minimumWidth: 170 * main.resizeAspectRatio
                Layout.maximumWidth: 170 * main.resizeAspectRatio
                Layout.fillHeight: true
                spacing: 40 * main.resizeAspectRatio

                SideMenu {
                    id: sideMenuLibrary
                    objectName: "sideMenuLibrary"
                    Layout.fillWidth: true
                    Layout.preferredHeight: height
                    Layout.alignment: Qt.AlignTop
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14

                    TextField {
                        id: textFieldSearchLibrary
                        objectName: "textFieldSearchLibrary"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        enabled: !main.isTutorialRunning
                        // Padding does not mirror: the room for the icon moves with it.
                        leftPadding: Theme.rightToLeft ? undefined : searchIconText.width * 1.5
                        rightPadding: Theme.rightToLeft ? searchIconText.width * 1.5 : undefined
                        color: Theme.white
                        placeholderText: qsTr("Search for a game, category or theme")
                        placeholderTextColor: Theme.textDim
                        font.family: Theme.fontFamily
                        font.styleName: "Regular"
                        font.pixelSize: Theme.fontBody
                        verticalAlignment: TextInput.AlignVCenter
                        background: Rectangle {
                            id: textFieldSearchLibraryRectangle
                            color: Theme.input
                            border.color: Theme.input
                            radius: Theme.radiusRow
                        }

                        Behavior on implicitWidth {
                            NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                        }

                        onTextChanged: {
                            // Cut to 50 characters: the cut raises this handler again, which then filters.
                            if (text.length > 50) {
                                text = text.substring(0, 50)
                                return
                            }
                            appsModel.filter = text
                            appsModel.filterSearchTags = true
                            appsModel.updateAlphabeticalIndexes()
                        }

                        Text {
                            id: searchIconText
                            objectName: "searchIconText"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.leftMargin: Theme.spaceNormal * main.resizeAspectRatio
                            anchors.topMargin: 13
                            width: 24
                            height: parent.height
                            text: "\uf002"
                            // Set, so that a mirrored window draws the glyph at its box's outer side as the
                            // unmirrored one does: a glyph alone has no direction and would keep to the box's
                            // left, over the words beside it.
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.textLight
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontTitle
                        }
                    }
                }

                Rectangle {
                    id: emptyStatePanel
                    objectName: "libraryEmptyState"
                    visible: gamesLibraryScreen.searchNotFound
                    Layout.preferredWidth: textFieldSearchLibrary.width
                    Layout.preferredHeight: main.resizeAspectRatio < 1 ? 200 : 220
                    color: Theme.bar
                    radius: 10

                    EmptyStateComponent {
                        objectName: "libraryEmptyStateComponent"
                        anchors.centerIn: parent
                        width: parent.width
                        height: parent.height * 0.6
                        visible: parent.visible
                        iconSource: "\uf002"
                        noResultText: qsTr("No results")
                        // The search text is the user's: escaped, so that it shows as typed.
                        textNotFound: qsTr("We could not find \"%1\".").arg(Scripts.escapeHtml(textFieldSearchLibrary.text))
                        auxTextNotFound: qsTr("Did not find what you wanted? <a href=\"#\"> Request Game </a>")
                        onLinkActivatedAction: gamesLibraryScreen.openRequestPage()
                    }
                }

                RowLayout {
                    id: gamesRow
                    objectName: "gamesRow"
                    spacing: 0
                    Layout.topMargin: Theme.spaceWide * main.resizeAspectRatio
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Rectangle {
                        id: gameModelImageColumnTutorial
                        objectName: "step2"
                        visible: gamesLibraryScreen.isTutorialActive
                        radius: Theme.radiusCard
                        color: Theme.transparent
                        Layout.preferredWidth: 130
                        Layout.preferredHeight: 130
                        Layout.alignment: Qt.AlignTop

                        Image {
                            id: gameImageTutorial
                            source: "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png"
                            width: 53 * main.resizeAspectRatio
                            height: width
                            anchors.top: parent.top
                            anchors.topMargin: 12
                            anchors.horizontalCenter: parent.horizontalCenter

                            Text {
                                id: modelNameTextTutorial
                                objectName: "modelNameTextTutorial"
                                text: "Tutorial Game"
                                width: gameModelImageColumnTutorial.width
                                anchors.top: parent.bottom
                                anchors.topMargin: Theme.spaceNormal
                                anchors.horizontalCenter: parent.horizontalCenter
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontBody
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                        MouseArea {
                            id: appMouseAreaTutorial
                            objectName: "appMouseAreaTutorial"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                        }
                        Text {
                            id: threeDotsButtonTutorial
                            anchors.top: parent.top
                            anchors.topMargin: Theme.spaceInset
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spaceInset
                            text: "\uf142"
                            color: Theme.textLight
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(Theme.fontIcon * main.resizeAspectRatio, Theme.fontLarge)
                        }
                    }

                    GridView {
                        id: gamesRepeater
                        objectName: "gamesRepeater"
                        property string lastLoadedLetter: ""

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        cellWidth: 130
                        cellHeight: 130
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: gamesLibraryScreen.isTutorialActive ? [] : appsModel
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                        Component.onCompleted: appsModel.updateAlphabeticalIndexes()

                        delegate: Rectangle {
                            id: gameModelImageColumn
                            required property int index
                            required property var model
                            property bool menuOpened: false
                            readonly property int yoff: Math.round(y - gamesRepeater.contentY)
                            readonly property bool isFullyVisible: yoff > gamesRepeater.y + gamesRepeater.height - 260
                                                                   && yoff < gamesRepeater.y + gamesRepeater.height - 130
                            readonly property string disableLabel: qsTr("Disable %1").arg(gamesLibraryScreen.categoryName(model.category))

                            objectName: "gameCard_" + model.id
                            width: 130
                            height: 130
                            radius: Theme.radiusCard
                            color: threeDotsMousearea.containsMouse || menuOpened ? Theme.bar
                                 : appMouseArea.containsMouse ? Theme.border : Theme.transparent

                            function openGame() {
                                gamesLibraryScreen.openGamePage(model.id, model.name, model.icon, model.category)
                            }

                            onIsFullyVisibleChanged: {
                                if (!gamesRepeater.flicking)
                                    return
                                const name = model.name === undefined || model.name === null ? "" : String(model.name)
                                const letter = name.charAt(0).toUpperCase()
                                if (letter !== gamesRepeater.lastLoadedLetter && !model.enabled) {
                                    gamesRepeater.lastLoadedLetter = letter
                                    alphabeticalIndexListView.updateCurrentLetterIndex(letter)
                                }
                            }

                            AppIcon {
                                id: gameImage
                                objectName: "gameImage"
                                iconSource: gameModelImageColumn.model.icon === undefined ? "" : gameModelImageColumn.model.icon
                                width: 53 * main.resizeAspectRatio
                                height: width
                                anchors.top: parent.top
                                anchors.topMargin: 12
                                anchors.horizontalCenter: parent.horizontalCenter

                                Rectangle {
                                    objectName: "enabledMarker"
                                    visible: gameModelImageColumn.model.enabled === true
                                    width: 16 * main.resizeAspectRatio
                                    height: width
                                    radius: width / 2
                                    color: Theme.greenLight
                                    border.width: 2
                                    border.color: Theme.black
                                    anchors.top: parent.top
                                    anchors.right: parent.right
                                    anchors.topMargin: -5
                                    anchors.rightMargin: -5
                                }
                                Text {
                                    id: modelNameText
                                    objectName: "modelNameText"
                                    text: gameModelImageColumn.model.name === undefined ? "" : gameModelImageColumn.model.name
                                    textFormat: Text.PlainText
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontBody
                                    width: gameModelImageColumn.width
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignHCenter
                                    anchors.top: parent.bottom
                                    anchors.topMargin: Theme.spaceNormal
                                    anchors.horizontalCenter: parent.horizontalCenter
                                }
                            }
                            MouseArea {
                                id: appMouseArea
                                objectName: "appMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    if (!main.isTutorialRunning && !gameModelImageColumn.menuOpened)
                                        gameModelImageColumn.openGame()
                                    gameModelImageColumn.menuOpened = false
                                }
                            }
                            Rectangle {
                                objectName: "threeDotsBox"
                                width: 10
                                height: 15
                                color: Theme.transparent
                                anchors.top: parent.top
                                anchors.topMargin: Theme.spaceInset
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.spaceInset

                                Text {
                                    id: threeDotsButton
                                    objectName: "threeDotsButton"
                                    anchors.centerIn: parent
                                    text: "\uf142"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Math.max(Theme.fontIcon * main.resizeAspectRatio, Theme.fontLarge)
                                    color: rectThreeDotsMousearea.containsMouse ? Theme.accent : Theme.textLight

                                    MouseArea {
                                        id: threeDotsMousearea
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                                MouseArea {
                                    id: rectThreeDotsMousearea
                                    objectName: "rectThreeDotsMousearea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        menuThreeDots.popup()
                                        gameModelImageColumn.menuOpened = true
                                    }
                                }
                            }

                            Menu {
                                id: menuThreeDots
                                objectName: "menuThreeDots"
                                padding: 0
                                onClosed: gameModelImageColumn.menuOpened = false

                                background: Rectangle {
                                    objectName: "menuBackground"
                                    implicitWidth: controlDisconnect.label.length < 15 ? 170 : 9 * controlDisconnect.label.length
                                    color: Theme.input
                                    radius: Theme.radiusRow
                                }

                                MenuEntry {
                                    id: controlDisconnect
                                    objectName: "controlDisconnect"
                                    height: gameModelImageColumn.model.enabled === true ? 48 : 0
                                    implicitHeight: height
                                    visible: height > 0
                                    labelName: "appText"
                                    label: gameModelImageColumn.disableLabel
                                    onTriggered: {
                                        // A refused write (the game left the registry) changes nothing.
                                        gameModelImageColumn.model.enabled = false
                                        menuThreeDots.close()
                                    }
                                }
                                MenuEntry {
                                    objectName: "configureItem"
                                    height: 48
                                    implicitHeight: 48
                                    labelName: "configureText"
                                    label: qsTr("Configure")
                                    onTriggered: {
                                        if (!main.isTutorialRunning)
                                            gameModelImageColumn.openGame()
                                        menuThreeDots.close()
                                        gameModelImageColumn.menuOpened = false
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "indexColumn"
                        Layout.preferredWidth: 12
                        Layout.fillHeight: true

                        Item { Layout.fillHeight: true }
                        ListView {
                            id: alphabeticalIndexListView
                            objectName: "alphabeticalIndexListView"

                            readonly property var letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
                                                            "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X",
                                                            "Y", "Z"]

                            function updateCurrentLetterIndex(letter) {
                                const text = String(letter)
                                // Digits, signs and blanks sort before "A": they are "#"; whatever is
                                // not a Latin capital marks no letter.
                                currentIndex = text < "A" ? 0 : letters.indexOf(text)
                            }

                            model: letters
                            interactive: false
                            highlightFollowsCurrentItem: true
                            cacheBuffer: 0
                            spacing: Theme.spaceHair * main.resizeAspectRatio
                            visible: !gamesLibraryScreen.searchNotFound
                            Layout.fillHeight: true
                            Layout.minimumHeight: contentHeight
                            Layout.maximumHeight: contentHeight
                            Layout.preferredWidth: 20
                            Layout.alignment: Qt.AlignCenter

                            highlight: Rectangle {
                                color: Theme.textDim
                                radius: alphabeticalIndexListView.width / 2
                            }
                            delegate: Text {
                                id: letterText
                                required property int index
                                required property string modelData
                                readonly property bool isCurrent: ListView.isCurrentItem
                                // The letter's size as a real number: the font takes whole pixels
                                // (13.5 draws at 14), the row's height takes the size itself.
                                readonly property real letterSize: isCurrent ? Theme.fontTitle * main.resizeAspectRatio
                                                                             : Math.max(Theme.fontBody * main.resizeAspectRatio,
                                                                                        Theme.fontSmall)

                                objectName: "indexLetter_" + modelData
                                text: modelData
                                width: alphabeticalIndexListView.width
                                height: (letterSize + 4) * main.resizeAspectRatio
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: indexMouseArea.containsMouse ? Theme.accent : isCurrent ? Theme.textLight : Theme.textDim
                                font.pixelSize: letterSize

                                MouseArea {
                                    id: indexMouseArea
                                    objectName: "indexMouseArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        alphabeticalIndexListView.currentIndex = letterText.index
                                        const row = appsModel.getAlphabeticalIndex(letterText.modelData)
                                        gamesRepeater.positionViewAtIndex(row, GridView.Beginning)
                                    }
                                }
                            }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
            }
        }
    }
}
