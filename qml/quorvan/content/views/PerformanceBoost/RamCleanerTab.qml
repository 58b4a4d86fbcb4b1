import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The RAM cleaner: the memory status card and the allow list, the programs a clean-up leaves
// alone; or, where the cleaner cannot run, the notice that says so.
Item {
    id: ramCleanerTab

    // Set by the status cards: a clean-up runs.
    property bool isCleaning: false
    // The cleaner decides once whether it can run; the answer never changes afterwards.
    readonly property bool cleanerAvailable: RamOptimizer.isAvailable()
    readonly property int exceptionCount: RamOptimizer.exceptions.length

    // The blocked notice is a fixed card: its height is the tab's.
    implicitHeight: cleanerAvailable ? mainColumn.implicitHeight : blockedCard.height

    // A column's heading over the list, at the column's left edge.
    component HeadingText: Text {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.weight: 500
        color: Theme.textMuted
    }
    // A cell of the allow list: the file's own text, cut at its end.
    component CellText: Text {
        textFormat: Text.PlainText
        // Set, so that the mirrored row turns it: a Latin name stays by its icon in Arabic.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.textLight
    }

    // The heading line and the entries' lines stand on one grid: the application, its folder,
    // and the delete button.
    component TableLine: RowLayout {
        width: parent ? parent.width : 0
        height: 48
        spacing: 0
    }
    component ApplicationColumn: Item {
        Layout.preferredWidth: 414
        Layout.fillHeight: true
    }
    component FolderColumn: Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    component ButtonColumn: Item {
        Layout.preferredWidth: 24
        Layout.fillHeight: true
    }

    // Runs here rather than in the row: the row goes with the list it shows, so the message's
    // name is taken before the removal and the notice shown only for a removal that happened.
    // The notice draws its second line as plain text: the name goes in as the file gives it.
    function removeEntry(name, path) {
        if (RamOptimizer.removeExceptions([path]))
            main.showToast(qsTr("Allow list updated!"), "success", 5, true, "",
                           qsTr("%1 was removed.").arg(name))
    }

    Component.onCompleted: {
        if (!cleanerAvailable)
            AppController.track("ram_cleaner_error_displayed")
    }

    Timer {
        objectName: "refreshTimer"
        running: true
        interval: 1000
        repeat: true
        onTriggered: {
            if (ramCleanerTab.cleanerAvailable)
                RamOptimizer.updateStats()
        }
    }

    // The second card stands above the window's dimming cover while a clean-up runs, so that
    // its Cancel stays within reach.
    Popup {
        id: ramCleanerPopup
        objectName: "ramCleanerPopup"
        x: ramStatusCard.x
        y: ramStatusCard.y
        width: ramStatusCard.width
        height: ramStatusCard.height
        padding: 0
        closePolicy: Popup.NoAutoClose
        visible: ramCleanerTab.isCleaning
        background: RamStatusCard {
            objectName: "popupStatusCard"
        }
    }

    Rectangle {
        id: blockedCard
        objectName: "blockedCard"
        width: ramCleanerTab.width
        height: 492
        color: Theme.bar
        radius: Theme.radiusCard
        visible: !ramCleanerTab.cleanerAvailable

        EmptyStateComponent {
            objectName: "blockedNotice"
            anchors.centerIn: parent
            width: blockedCard.width - 48
            iconSource: "\uf05e"
            noResultText: qsTr("This feature is blocked on your system")
            textNotFound: qsTr("Quorvan couldn't access the system resources needed to run it.")
            auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
            onLinkActivatedAction: {
                AppController.track("ram_cleaner_error_info_click")
                modalRamCleaner.active = true
            }
        }
    }

    Column {
        id: mainColumn
        objectName: "mainColumn"
        anchors.fill: parent
        spacing: Theme.spaceFrame
        visible: ramCleanerTab.cleanerAvailable

        RamStatusCard {
            id: ramStatusCard
            objectName: "ramStatusCard"
            width: mainColumn.width
            height: 188
        }

        Rectangle {
            id: allowListCard
            objectName: "allowListCard"
            width: mainColumn.width
            height: ramCleanerTab.exceptionCount > 0 ? allowListColumn.implicitHeight + 48 : 328
            color: Theme.bar
            radius: Theme.radiusCard

            ColumnLayout {
                id: allowListColumn
                objectName: "allowListColumn"
                anchors.fill: parent
                anchors.margins: Theme.spaceFrame
                spacing: Theme.spaceFrame

                RowLayout {
                    // At the card's top whether or not the list has entries: the empty card is
                    // taller than its column, and a centred row would stand lower in it.
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spaceWide

                    Text {
                        objectName: "allowListTitle"
                        text: qsTr("Allow list")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 700
                        font.bold: true
                        color: Theme.textLight
                    }
                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        color: Theme.dividerDark
                    }
                    Text {
                        text: qsTr("Don't clean these apps")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        color: Theme.textMuted
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "addAppButton"
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: addAppButtonContent.implicitWidth + 28
                        onClicked: addAppDrawer.active = true

                        background: Rectangle {
                            radius: Theme.radiusSmall
                            border.width: 1
                            border.color: Theme.track
                            color: addAppButtonHoverHandler.hovered ? Theme.input : Theme.transparent
                        }
                        // Drawn over the background; the button's own content stays empty.
                        RowLayout {
                            id: addAppButtonContent
                            objectName: "addAppButtonContent"
                            anchors.centerIn: parent
                            spacing: Theme.spaceCompact

                            Text {
                                text: "\uf067"
                                font.family: main.fontAwesome
                                font.pixelSize: Theme.fontLarge
                                color: Theme.textLight
                                Layout.alignment: Qt.AlignCenter
                            }
                            Text {
                                text: qsTr("Add App")
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontLarge
                                font.weight: 700
                                font.bold: true
                                color: Theme.textLight
                                Layout.alignment: Qt.AlignCenter
                            }
                        }
                        HoverHandler {
                            id: addAppButtonHoverHandler
                            objectName: "addAppButtonHoverHandler"
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }

                EmptyStateComponent {
                    objectName: "allowListEmptyState"
                    Layout.fillWidth: true
                    visible: ramCleanerTab.exceptionCount === 0
                    iconSource: "\uf129"
                    noResultText: qsTr("No exceptions added")
                    textNotFound: qsTr("Keep your essential apps untouched")
                    auxTextNotFound: qsTr("Prefer not to clean a specific app? <a href='#'>Add app</a>")
                    onLinkActivatedAction: addAppDrawer.active = true
                }

                Column {
                    id: tableHeader
                    objectName: "tableHeader"
                    visible: ramCleanerTab.exceptionCount > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0

                    TableLine {
                        ApplicationColumn { HeadingText { text: qsTr("Application") } }
                        FolderColumn { HeadingText { text: qsTr("Local") } }
                        ButtonColumn {}
                    }

                    Rectangle {
                        width: tableHeader.width
                        height: 1
                        color: Theme.highlight
                    }

                    Repeater {
                        objectName: "allowListRows"
                        model: RamOptimizer.exceptions

                        delegate: TableLine {
                            id: allowListRow
                            objectName: "allowListRow"
                            required property var modelData
                            property var itemData: modelData

                            ApplicationColumn {
                                RowLayout {
                                    anchors.left: parent.left
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width
                                    spacing: Theme.spaceCompact

                                    Image {
                                        objectName: "rowIcon"
                                        Layout.preferredWidth: 20
                                        Layout.preferredHeight: 20
                                        fillMode: Image.PreserveAspectFit
                                        source: allowListRow.itemData.icon || ""
                                    }
                                    CellText {
                                        objectName: "rowName"
                                        Layout.fillWidth: true
                                        text: allowListRow.itemData.name || ""
                                    }
                                }
                            }
                            FolderColumn {
                                CellText {
                                    objectName: "rowPath"
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: allowListRow.itemData.path || ""
                                }
                            }
                            ButtonColumn {
                                Button {
                                    objectName: "deleteButton"
                                    width: 24
                                    height: 24
                                    anchors.centerIn: parent
                                    background: Rectangle { color: Theme.transparent }
                                    contentItem: Text {
                                        text: "\uf1f8"
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontBody
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: deleteButtonHoverHandler.hovered ? Theme.textLight : Theme.textMuted
                                    }
                                    HoverHandler {
                                        id: deleteButtonHoverHandler
                                        objectName: "deleteButtonHoverHandler"
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    onClicked: ramCleanerTab.removeEntry(allowListRow.itemData.name || "",
                                                                         allowListRow.itemData.path || "")
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
