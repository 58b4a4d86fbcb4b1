import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the controls' backgrounds and contents are named: the tests reach them.
// qmllint disable deferred-property-id

// Where the user ticks the continents (or the game's own regions) whose servers are to be
// pinged, and starts the run, which the modal follows. The library opened by "Change game"
// changes the game in place. The ticks are a set of region ids kept here, so that rows the list
// has not made (or has dropped while scrolling) keep theirs.
Quorvan_Page {
    id: continentSelection

    objectName: "ContinentSelection"
    title: qsTr("Where do you want to check the ping?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: false
    isSubpage: true
    onBackButtonClicked: pagesLoader.goBack()

    property string gameName: ""
    property string gameIcon: ""
    property string category: ""
    property int timestamp: 0
    readonly property bool hasCustomRegions: GamesPingController.hasCustomRegions(appId)
    // An opener may hand a list; the page keeps to the controller's list of the current game,
    // which also follows a game changed in place.
    property var availableContinents
    readonly property var regionsOfGame: hasCustomRegions ? GamesPingController.getCustomRegions(appId)
                                                           : GamesPingController.getContinents(appId)
    readonly property var filteredRegions: buildRegions(regionsOfGame, hasCustomRegions)
    readonly property int availableContinentsCount: filteredRegions ? filteredRegions.length : 0
    readonly property bool isEmptyStateContinents: availableContinentsCount === 0
    property bool isAnyCheckBoxChecked: false
    property bool hasSucessfullyPing: true
    // The ids of the ticked rows.
    property var selectedIds: []

    // A custom region without an id or without a server that answers pings is never measured:
    // it is not offered.
    function buildRegions(list, custom) {
        if (!Array.isArray(list))
            return []
        const regions = []
        for (const entry of list) {
            if (entry === null || typeof entry !== "object")
                continue
            const cities = Array.isArray(entry.cities) ? entry.cities.map(Scripts.textOf) : []
            if (custom) {
                const id = Number(entry.id)
                if (!Number.isInteger(id) || id === 0 || cities.length === 0)
                    continue
                regions.push({"region": Scripts.textOf(entry.name), "locations": cities.join(", "), "id": id})
            } else {
                regions.push({"region": LocationHelper.codeToContinentName(entry.continent),
                              "locations": cities.join(", "), "id": Scripts.textOf(entry.continent)})
            }
        }
        return regions
    }

    // Another game in place: nothing of the former game's ticks stays.
    onFilteredRegionsChanged: {
        selectedIds = []
        isAnyCheckBoxChecked = false
        if (selectAllCheckbox)
            selectAllCheckbox.checked = false
    }

    function isSelected(id) {
        return selectedIds.indexOf(id) !== -1
    }

    function setSelected(id, value) {
        const others = selectedIds.filter(other => other !== id)
        selectedIds = value ? others.concat([id]) : others
        isAnyCheckBoxChecked = selectedIds.length > 0
        if (!value && selectAllCheckbox.checked)
            selectAllCheckbox.checked = false
    }

    function startPing() {
        const regions = listView.getSelectedRegions()
        pingGameModal.active = true
        AppController.track("pfg_continue_click", {"region_name": regions.join(",")})
        hasSucessfullyPing = hasCustomRegions ? GamesPingController.pingCustomRegions(appId, regions)
                                              : GamesPingController.pingContinents(appId, regions)
    }

    // The loaders are switched off from their items' own handlers: the unloading waits until
    // those have returned.
    // qmllint disable type
    function unloadLater(loader) {
        Qt.callLater(() => { loader.active = false })
    }
    // qmllint enable type

    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        parent: continentSelection
        active: false
        visible: active
        width: continentSelection.width
        height: continentSelection.height
        z: 2
        sourceComponent: LibraryPopup {
            Component.onCompleted: { main.overlay = true; open() }
            onClosed: { continentSelection.unloadLater(libraryPopup); main.overlay = false }
        }
    }
    Loader {
        id: pingGameModal
        objectName: "pingGameModal"
        parent: continentSelection
        active: false
        visible: active
        anchors.fill: parent
        z: 2
        sourceComponent: PingGameModal {
            gameName: continentSelection.gameName
            gameIcon: continentSelection.gameIcon
            hasError: !continentSelection.hasSucessfullyPing
            Component.onCompleted: { main.overlay = true; open() }
            onClosed: { continentSelection.unloadLater(pingGameModal); main.overlay = false }
        }
    }

    headerButtons: RowLayout {
        id: headerButtonsRowLayout
        objectName: "headerButtonsRowLayout"
        // The whole slot after the title: the help icon beside the title, Continue at the end.
        width: parent ? parent.width : 0
        height: 44
        spacing: Theme.spaceWide

        Text {
            id: helpToolTipButton
            objectName: "helpToolTipButton"
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: Theme.fontTitle
            color: helpToolTipButtonArea.hovered ? Theme.textLight : Theme.track
            Layout.leftMargin: 12
            HoverHandler {
                id: helpToolTipButtonArea
                cursorShape: Qt.PointingHandCursor
            }
            QuorvanToolTip {
                objectName: "helpToolTip"
                title: qsTr("Where do you want to check the ping?")
                description: qsTr("Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.")
                visible: helpToolTipButtonArea.hovered
            }
        }
        Button {
            id: buttonContinue
            objectName: "buttonContinue"
            enabled: continentSelection.isAnyCheckBoxChecked && !continentSelection.isEmptyStateContinents
            implicitWidth: textContinue.width + 50
            Layout.alignment: Qt.AlignRight
            Layout.fillHeight: true
            contentItem: null
            HoverHandler {
                id: hoverHandler
                cursorShape: Qt.PointingHandCursor
            }
            background: Rectangle {
                id: rectangleContinue
                objectName: "rectangleContinue"
                radius: Theme.radiusSmall
                color: !buttonContinue.enabled ? Theme.highlight : hoverHandler.hovered ? Theme.accent : Theme.primary
                Text {
                    id: textContinue
                    objectName: "textContinue"
                    text: qsTr("Continue")
                    color: Theme.textLight
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spaceInset
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: Theme.directional("\uf061")
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontTitle
                    color: Theme.textLight
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    anchors.left: textContinue.right
                    anchors.leftMargin: Theme.spaceNormal
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            onClicked: continentSelection.startPing()
        }
    }

    ColumnLayout {
        id: contentColumn
        width: parent ? parent.width : 0
        height: continentSelection.contentAreaHeight
        spacing: Theme.spaceFrame

        Rectangle {
            id: gameTitleRect
            objectName: "gameTitleRect"
            color: Theme.bar
            radius: Theme.radiusCard
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceFrame
                anchors.rightMargin: Theme.spaceFrame
                spacing: Theme.spaceWide

                AppIcon {
                    id: countryIcon
                    objectName: "gameIconImage"
                    iconSource: continentSelection.gameIcon
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                }
                Text {
                    objectName: "gameNameText"
                    text: continentSelection.gameName
                    textFormat: Text.PlainText
                    color: Theme.textLight
                    font.pixelSize: Theme.fontTitle
                }
                Rectangle {
                    color: Theme.separator
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                }
                Text {
                    objectName: "regionsCountText"
                    text: qsTr("%1 available server regions").arg(continentSelection.availableContinentsCount)
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                    font.weight: 500
                    Layout.alignment: Qt.AlignVCenter
                }
                Item { Layout.fillWidth: true }
                Button {
                    id: buttonChangeGame
                    objectName: "buttonChangeGame"
                    implicitWidth: textChange.width + 40
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredHeight: 44
                    contentItem: null
                    background: Rectangle {
                        id: rectangleChangeGame
                        radius: Theme.radiusSmall
                        border.width: 1
                        border.color: Theme.track
                        color: buttonChangeGameMouseArea.containsMouse ? Theme.border : Theme.transparent
                        Text {
                            id: textChange
                            text: qsTr("Change game")
                            color: Theme.textLight
                            font.pixelSize: Theme.fontLarge
                            font.weight: 600
                            anchors.centerIn: parent
                        }
                    }
                    MouseArea {
                        id: buttonChangeGameMouseArea
                        objectName: "buttonChangeGameMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            libraryPopup.active = true
                            AppController.track("pfg_changegame_click")
                        }
                    }
                }
            }
        }

        // The region check list.
        Rectangle {
            id: regionsRect
            objectName: "regionsRect"
            color: Theme.bar
            radius: Theme.radiusCard
            visible: !continentSelection.isEmptyStateContinents
            Layout.preferredWidth: contentColumn.width
            Layout.preferredHeight: (continentSelection.availableContinentsCount < 3 ? 55 : 40)
                                    + 44 * continentSelection.availableContinentsCount
            // Never past the page's bottom, which the hero picture above already brings closer.
            Layout.maximumHeight: Math.min(continentSelection.height - gameTitleRect.height - headerButtonsRowLayout.height - 120,
                                           contentColumn.height - gameTitleRect.height - contentColumn.spacing)

            ColumnLayout {
                id: tableLayout
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceWide
                anchors.rightMargin: Theme.spaceWide
                anchors.topMargin: Theme.spaceLoose
                spacing: Theme.spaceNormal

                Row {
                    id: headerRow
                    spacing: 0
                    Layout.fillWidth: true
                    Rectangle {
                        color: Theme.transparent
                        width: headerRow.width / 2
                        height: selectAllCheckbox.height
                        CheckBoxComponent {
                            id: selectAllCheckbox
                            objectName: "selectAllCheckbox"
                            // At the cell's start, so that its label beside it follows in a mirrored window.
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            width: 16
                            height: 16
                            Component.onCompleted: indicatorText.font.pixelSize = 11
                            onClickedImpl: function(value) { listView.setAllCheckBoxes(value) }
                            Text {
                                objectName: "selectAllText"
                                text: qsTr("Server region")
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontBody
                                font.weight: 500
                                wrapMode: Text.WordWrap
                                anchors.left: parent.right
                                anchors.leftMargin: 36
                                anchors.verticalCenter: parent.verticalCenter
                                MouseArea {
                                    objectName: "selectAllTextArea"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        selectAllCheckbox.checked = !selectAllCheckbox.checked
                                        selectAllCheckbox.clickedImpl(selectAllCheckbox.checked)
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "locationsHeader"
                        text: qsTr("Server locations")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontBody
                        font.weight: 500
                    }
                }
                MenuSeparatorCustom {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceHair
                }
                ListView {
                    id: listView
                    objectName: "regionListView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: continentSelection.filteredRegions
                    ScrollBar.vertical: ScrollBar {
                        objectName: "regionScrollBar"
                        policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    // Over every row, made or not.
                    function setAllCheckBoxes(checked) {
                        continentSelection.selectedIds = checked ? continentSelection.filteredRegions.map(entry => entry.id) : []
                        continentSelection.isAnyCheckBoxChecked = checked && continentSelection.selectedIds.length > 0
                    }
                    function hasAnyCheckBoxChecked() {
                        return continentSelection.selectedIds.length > 0
                    }
                    function getSelectedRegions() {
                        return continentSelection.filteredRegions.filter(entry => continentSelection.isSelected(entry.id))
                                                                 .map(entry => entry.id)
                    }

                    delegate: Row {
                        id: regionRow
                        required property var modelData
                        required property int index
                        objectName: "regionRow" + index
                        spacing: 0
                        height: 36
                        width: tableLayout.width

                        Rectangle {
                            color: Theme.transparent
                            width: regionRow.width / 2
                            height: regionRow.height
                            CheckBoxComponent {
                                id: continentCheckbox
                                objectName: "continentCheckbox"
                                property var regionId: regionRow.modelData.id
                                // At the cell's start, so that its label beside it follows in a mirrored window.
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                width: 16
                                height: 16
                                autoToggle: false
                                checked: continentSelection.isSelected(regionId)
                                Component.onCompleted: indicatorText.font.pixelSize = 11
                                onClickedImpl: function(value) { continentSelection.setSelected(regionId, value) }
                                Text {
                                    objectName: "regionText"
                                    text: regionRow.modelData.region
                                    textFormat: Text.PlainText
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontBody
                                    font.weight: 400
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                    anchors.left: parent.right
                                    anchors.leftMargin: 36
                                    anchors.verticalCenter: parent.verticalCenter
                                    MouseArea {
                                        objectName: "regionTextArea"
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: continentSelection.setSelected(continentCheckbox.regionId, !continentCheckbox.checked)
                                    }
                                }
                            }
                        }
                        Text {
                            id: locationText
                            objectName: "locationText"
                            text: regionRow.modelData.locations
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                            font.bold: true
                            width: regionRow.width / 2 * 0.95
                            // Set, so that a mirrored window turns it: left to itself, a Latin name
                            // ("Frankfurt") would stand at the cell's far end from its header.
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            HoverHandler {
                                id: locationHoveHandler
                                cursorShape: Qt.ArrowCursor
                            }
                            QuorvanToolTip {
                                objectName: "locationToolTip"
                                title: locationText.text
                                visible: locationText.truncated && locationHoveHandler.hovered
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            id: root
            objectName: "regionsEmptyState"
            color: Theme.bar
            radius: Theme.radiusSmall
            visible: continentSelection.isEmptyStateContinents
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceLoose
            Layout.preferredHeight: contentColumn.height * (main.resizeAspectRatio < 1 ? 0.63 : 0.74)
            EmptyStateComponent {
                anchors.centerIn: parent
                width: parent.width
                iconSource: "\ue36a"
                noResultText: qsTr("Ping measurement unavailable")
                textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
            }
        }
        Item { Layout.fillHeight: true }
    }
}
