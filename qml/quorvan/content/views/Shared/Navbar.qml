import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan
import AppsModel 1.0

// The top bar: the optimisation switch, the game search, the window's drag area and its buttons.
Rectangle {
    id: navbarComponent

    readonly property bool isProxyRunning: AppController.proxyRunning
    // A start or stop was asked for and has not shown yet: clicks wait for it, so a quick second
    // click cannot stop what is still starting. A start that fails at once, a change of the
    // proxy's state or the guard's end clears it.
    property bool switchPending: false
    property string searchedText: ""
    property bool gameIsNotFound: false
    readonly property int maxSearchLength: 50

    color: main.isUiVisible ? Theme.bar : Theme.transparent
    visible: main.isUiVisible
    radius: main.radiusWindow

    function onSwitchClicked() {
        if (switchPending)
            return
        switchPending = true
        pendingGuard.restart()
        if (!isProxyRunning) {
            if (!AppController.startProxy())
                switchPending = false
        } else if (pagesLoader.currentPage === "RegionSelection") {
            AppController.stopProxy()
            pagesLoader.goBack()
        } else {
            AppController.stopProxy()
        }
    }

    onIsProxyRunningChanged: switchPending = false

    // The search box's lens and clear cross: a glyph that acts on a click.
    component SearchGlyph: Text {
        id: glyph
        signal activated()

        color: Theme.textLight
        font.family: main.fontAwesome
        font.pixelSize: Math.max(Theme.fontIcon * main.resizeAspectRatio, Theme.fontLarge)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: glyph.activated()
        }
    }

    // The game a result row asked for while unapplied route settings wait for the user's word.
    property var pendingGame: null

    function navigateToGame(game) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage",
                             {"appId": game.appId, "gameName": game.gameName, "gameIcon": game.gameIcon,
                              "category": Scripts.getCategories(game.gameCategory)})
    }

    function openGame(appId, gameName, gameIcon, gameCategory) {
        const game = {"appId": appId, "gameName": gameName, "gameIcon": gameIcon, "gameCategory": gameCategory}
        if (main.resetRouteSettings) {
            pendingGame = game
            dialogConfirmation.open()
        } else {
            navigateToGame(game)
        }
        popupSearchGame.close()
    }

    ModalComponentSetRoutesConfirmation {
        id: dialogConfirmation
        objectName: "navbarConfirmation"
        onRightButtonSetRoutesClicked: {
            main.resetRouteSettings = false
            main.continentSetted = false
            close()
            const game = navbarComponent.pendingGame
            navbarComponent.pendingGame = null
            if (game)
                navbarComponent.navigateToGame(game)
        }
        onLeftButtonClicked: {
            navbarComponent.pendingGame = null
            close()
        }
    }

    AppsModel { id: appsModel }

    Timer {
        id: pendingGuard
        interval: 15000
        onTriggered: navbarComponent.switchPending = false
    }

    MouseArea {
        anchors.fill: parent
        onClicked: forceActiveFocus()
        DragHandler {
            id: dragMainWindow
            onActiveChanged: if (active) main.startSystemMove()
        }
    }
    WindowButtons {
        id: actionButtons
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceInset
        anchors.verticalCenter: parent.verticalCenter
    }
    RowLayout {
        id: rootLayout
        // Anchored, so that a mirrored bar keeps the row on the side across from the window
        // buttons, as the left-to-right one does.
        anchors.left: parent.left
        width: parent.width - actionButtons.width
        height: parent.height
        spacing: Theme.spaceWide * main.resizeAspectRatio

        RowLayout {
            spacing: 0
            visible: main.isUiVisible
            Layout.preferredWidth: implicitWidth
            Layout.rightMargin: Theme.spaceWide

            ToggleSwitch {
                id: proxySwitch
                objectName: "proxySwitch"
                Layout.leftMargin: 25
                Layout.rightMargin: 25
                disableAutoToggle: true
                // Named, as the application's font is, so that its words are measured in the face
                // that draws them.
                font.family: Theme.fontFamily
                isChecked: navbarComponent.isProxyRunning
                message: checked ? onWord.text : offWord.text
                // Room for the longer of its two words, whichever shows, and at least for eight
                // and a half letters' widths, which hold the English and the Arabic words alike:
                // the search box beside it stays put when the switch turns, and stands in the
                // mirrored window where it stands in the left-to-right one.
                readonly property real wordRoom: Math.max(onWord.advanceWidth, offWord.advanceWidth,
                                                          8.5 * font.pixelSize)
                Layout.preferredWidth: leftPadding + rightPadding + indicator.width + spacing + Math.ceil(wordRoom)
                onChange: navbarComponent.onSwitchClicked()

                TextMetrics {
                    id: onWord
                    font: proxySwitch.font
                    text: qsTr("Quorvan ON")
                }
                TextMetrics {
                    id: offWord
                    font: proxySwitch.font
                    text: qsTr("Quorvan OFF")
                }
            }
        }
        Item { Layout.fillWidth: true }

        // No spacer for the Russian words beside an open side bar: nothing opens the side bar,
        // and the switch keeps room for its longer word itself.
        ColumnLayout {
            id: columnPopupSearch
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: main.resizeAspectRatio !== 1 ? 5 : (sidebar.state === "open" ? 10 : 30 * main.resizeAspectRatio)

            TextField {
                id: textFieldSearchNavbar
                objectName: "searchField"
                placeholderText: qsTr("Search")
                placeholderTextColor: Theme.textDim
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Regular"
                font.pixelSize: Theme.fontBody
                verticalAlignment: Text.AlignVCenter
                hoverEnabled: true
                // The search glyph leads and the clear button trails, on whichever side the
                // reading direction puts them; right to left the glyph sits at its box's far side.
                leftPadding: Theme.rightToLeft ? closeIconButton.width + 10 : searchIconButton.width + 5
                rightPadding: Theme.rightToLeft ? searchIconButton.width + 20 : closeIconButton.width + 10
                Layout.preferredHeight: 40 * main.resizeAspectRatio
                Layout.preferredWidth: 300 * main.resizeAspectRatio
                Behavior on Layout.preferredWidth {
                    NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                }
                background: TextFieldGround {}

                onTextChanged: {
                    if (text.length > navbarComponent.maxSearchLength) {
                        text = text.substring(0, navbarComponent.maxSearchLength)
                        return
                    }
                    navbarComponent.searchedText = text
                    appsModel.filter = navbarComponent.searchedText
                    navbarComponent.gameIsNotFound = appsModel.rowCount() === 0
                    if (text.trim() === "") {
                        popupSearchGame.close()
                        closeIconButton.visible = false
                    } else {
                        popupSearchGame.y = textFieldSearchNavbar.height + 10
                        popupSearchGame.open()
                        closeIconButton.visible = true
                    }
                }
                onFocusChanged: if (focus) AppController.track("topbar_search_client")
                onActiveFocusChanged: {
                    if (!activeFocus) {
                        closeIconButton.visible = false
                        text = ""
                    }
                }

                SearchGlyph {
                    id: searchIconButton
                    width: 40
                    height: 40
                    anchors { left: parent.left; top: parent.top; leftMargin: 10 * main.resizeAspectRatio; topMargin: 10 * main.resizeAspectRatio }
                    text: "\uf002"
                    onActivated: {
                        closeIconButton.visible = true
                        textFieldSearchNavbar.forceActiveFocus()
                    }
                }
                SearchGlyph {
                    id: closeIconButton
                    objectName: "searchClear"
                    anchors { right: parent.right; top: parent.top; rightMargin: 10 * main.resizeAspectRatio; topMargin: 10 * main.resizeAspectRatio }
                    visible: textFieldSearchNavbar.activeFocus || navbarComponent.searchedText !== ""
                    text: "\uf00d"
                    onActivated: {
                        closeIconButton.visible = false
                        textFieldSearchNavbar.text = ""
                        textFieldSearchNavbar.focus = false
                    }
                }
            }

            // The column takes its share of the bar's free width (a layout grows no wider than a
            // child that fills), so the results below the field are as wide as the column.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 0
            }

            Popup {
                id: popupSearchGame
                objectName: "searchPopup"
                x: 0
                width: columnPopupSearch.width
                height: 250
                closePolicy: Popup.NoAutoClose
                background: Rectangle { radius: 6; color: Theme.input }

                // The pop-up's own content: items given to it join its content item.
                Item {
                    anchors.fill: parent

                    EmptyStateComponent {
                        objectName: "searchNotFound"
                        z: 10
                        anchors.fill: parent
                        anchors.margins: 30
                        visible: navbarComponent.gameIsNotFound
                        iconSource: "\uf002"
                        noResultText: qsTr("No results")
                        textNotFound: qsTr("We could not find \"%1\".").arg(navbarComponent.searchedText)
                        sentenceFormat: Text.PlainText
                        auxTextNotFound: qsTr("Did not find what you wanted? <br> <a href=\"#\"> Request Game </a>")
                        onLinkActivatedAction: {
                            pagesLoader.navigate("../content/views/Shared/RequestGamePage.qml", "RequestGamePage")
                            popupSearchGame.close()
                        }
                    }

                    ListView {
                        id: listView
                        objectName: "searchResults"
                        width: parent.width
                        height: navbarComponent.gameIsNotFound ? parent.height - 36 * main.resizeAspectRatio : parent.height
                        model: appsModel
                        clip: true
                        ScrollBar.vertical: ScrollBar {
                            policy: listView.count > 4 * main.resizeAspectRatio ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                            snapMode: ScrollBar.SnapAlways
                        }
                        onCountChanged: if (appsModel.rowCount() > 0) positionViewAtIndex(0, ListView.Beginning)

                        delegate: Rectangle {
                            id: row
                            required property var model
                            width: popupSearchGame.width
                            height: 48
                            color: rowArea.containsMouse ? Theme.border : Theme.transparent

                            MouseArea {
                                id: rowArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: navbarComponent.openGame(row.model.id, row.model.name, row.model.icon, row.model.category)
                            }
                            AppIcon {
                                id: appGameIcon
                                objectName: "searchResultIcon"
                                iconSource: row.model.icon || ""
                                width: 20
                                height: 20
                                anchors { left: parent.left; top: parent.top; leftMargin: 14; topMargin: 14 }
                                visible: !navbarComponent.gameIsNotFound
                            }
                            Text {
                                objectName: "searchResultName"
                                text: row.model.name || ""
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font.pixelSize: Theme.fontBody
                                elide: Text.ElideRight
                                // Set, the alignment turns with the window: a Latin name in the
                                // mirrored window starts by its icon, not at the row's far side.
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                width: main.resizeAspectRatio < 1 ? row.width * 0.75 : row.width
                                anchors { left: appGameIcon.right; top: parent.top; leftMargin: 8; topMargin: 14 }
                                visible: !navbarComponent.gameIsNotFound
                            }
                        }
                    }
                }
            }
        }
    }

    // The tour shades the bar and swallows its clicks, the switch's and the search's too.
    TourShade {
        id: sidebarBackground
        objectName: "navbarTourShade"
        anchors.fill: parent
    }
}
