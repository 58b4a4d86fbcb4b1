import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Qt.labs.qmlmodels
import quorvan

// The programs the traffic shaper leaves unlimited: the controller's list as a table, one
// program added per chosen file, one removed per bin, all cleared after a confirmation.
Rectangle {
    id: root

    // The file name of a URL text: what follows its last "/".
    function getFileName(path) {
        const text = String(path)
        return text.substring(text.lastIndexOf("/") + 1)
    }

    function addChosenFile(url) {
        AppController.track("ts_exe_file_added")
        const path = String(url)
        TrafficShaperController.addException({"name": getFileName(path), "type": "Application", "path": path})
    }

    // The stored list as table rows: a member that is missing or not a text shows as text or
    // empty, never as a row the table refuses.
    function tableRows(list) {
        const cell = value => value === undefined || value === null ? "" : String(value)
        return Array.isArray(list) ? list.map(entry => ({
            "name": cell(entry && entry.name), "type": cell(entry && entry.type),
            "path": cell(entry && entry.path), "dummy": ""
        })) : []
    }

    function clearAll() {
        const count = TrafficShaperController.exceptions.length
        for (let i = 0; i < count; ++i)
            TrafficShaperController.removeException(0)
    }

    color: Theme.bar
    radius: Theme.radiusRow
    implicitHeight: 390 * main.resizeAspectRatio

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceFrame
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumHeight: 44
            spacing: 0

            Label {
                objectName: "exceptionsTitle"
                text: qsTr("Add exception")
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Theme.fontLarge
                Layout.alignment: Qt.AlignVCenter
            }
            Rectangle {
                color: Theme.separator
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.leftMargin: Theme.spaceWide
                Layout.alignment: Qt.AlignVCenter
            }
            Label {
                id: subtitle
                objectName: "exceptionsSubtitle"
                text: qsTr("Choose apps to bypass speed limits")
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Theme.fontLarge
                elide: Text.ElideRight
                Layout.leftMargin: Theme.spaceWide
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: labelHoverHandler
                    objectName: "labelHoverHandler"
                    enabled: subtitle.truncated
                    cursorShape: Qt.PointingHandCursor
                }
                QuorvanToolTip {
                    objectName: "subtitleToolTip"
                    title: subtitle.text
                    visible: labelHoverHandler.enabled && labelHoverHandler.hovered
                }
            }
            Button {
                id: buttonClearConfigs
                objectName: "buttonClearConfigs"
                Layout.leftMargin: Theme.spaceWide
                Layout.fillHeight: true
                Layout.preferredWidth: contentItem.implicitWidth + 28
                contentItem: Text {
                    text: qsTr("Clear")
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.weight: 600
                    font.bold: true
                    font.pixelSize: Theme.fontLarge
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    objectName: "rectangleClearConfigs"
                    radius: Theme.radiusSmall
                    color: buttonClearConfigsMouseArea.hovered ? Theme.input : Theme.transparent
                    border.color: Theme.border
                    border.width: 1
                }
                HoverHandler {
                    id: buttonClearConfigsMouseArea
                    objectName: "buttonClearConfigsMouseArea"
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: clearDialog.open()
            }
            Button {
                id: addExceptionButton
                objectName: "addExceptionButton"
                Layout.leftMargin: Theme.spaceWide
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: addIcon.width + addLabel.width + 40
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: addExceptionButtonMouseArea.hovered ? Theme.border : Theme.input
                }
                contentItem: Item {}
                RowLayout {
                    anchors.centerIn: parent
                    spacing: Theme.spaceCompact
                    Text {
                        id: addIcon
                        objectName: "icon"
                        text: "\uf067"
                        color: Theme.textLight
                        font.family: main.fontAwesome
                        font.pixelSize: Theme.fontTitle
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Text {
                        id: addLabel
                        objectName: "text"
                        text: qsTr("Add App.exe")
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Theme.fontLarge
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
                HoverHandler {
                    id: addExceptionButtonMouseArea
                    objectName: "addExceptionButtonMouseArea"
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: fileDialog.open()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            FileDialog {
                id: fileDialog
                objectName: "fileDialog"
                fileMode: FileDialog.OpenFile
                currentFolder: Scripts.desktopOrHome(Platform.StandardPaths)
                onAccepted: root.addChosenFile(selectedFile)
            }

            Rectangle {
                id: exceptionsRectangle
                objectName: "exceptionsRectangle"
                color: Theme.bar
                radius: Theme.radiusSmall
                Layout.fillWidth: true
                Layout.preferredHeight: 250 * main.resizeAspectRatio

                EmptyStateComponent {
                    objectName: "exceptionsEmptyState"
                    visible: tableModel.rowCount === 0
                    width: exceptionsRectangle.width
                    height: exceptionsRectangle.height * 0.6
                    anchors.top: parent.top
                    anchors.topMargin: (exceptionsRectangle.height / 5) * main.resizeAspectRatio
                    iconSource: "\uf12a"
                    noResultText: qsTr("No exceptions added")
                    textNotFound: qsTr("Add apps to bypass speed restricionts. Data will appear.")
                    auxTextNotFound: qsTr("Unrestricted downloads? <a href=\"#\"> Add App </a>")
                    onLinkActivatedAction: fileDialog.open()
                }

                ColumnLayout {
                    id: tableBlock
                    objectName: "tableBlock"
                    visible: tableModel.rowCount > 0
                    anchors.fill: parent
                    anchors.topMargin: Theme.spaceLoose
                    anchors.leftMargin: Theme.spaceLoose
                    anchors.rightMargin: Theme.spaceLoose
                    anchors.bottomMargin: 0

                    HorizontalHeaderView {
                        id: control
                        transform: MirrorTurn { target: control }
                        objectName: "control"
                        syncView: tableView
                        boundsBehavior: Flickable.StopAtBounds
                        visible: tableBlock.visible
                        model: [qsTr("Application"), qsTr("Type"), qsTr("Local"), ""]
                        Layout.preferredHeight: 30
                        Layout.fillWidth: tableView.width > 0
                        delegate: Rectangle {
                            id: headerCell
                            transform: MirrorTurn { target: headerCell }
                            required property var modelData
                            readonly property real cellPadding: 8
                            color: Theme.transparent
                            implicitWidth: headerText.implicitWidth + 2 * cellPadding
                            implicitHeight: Math.max(control.height, headerText.implicitHeight + 2 * cellPadding)

                            Rectangle {
                                id: borderBottom
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: Theme.separator
                            }
                            Label {
                                id: headerText
                                objectName: "headerText"
                                x: Theme.rightToLeft ? -13 : 13
                                width: headerCell.width
                                height: headerCell.height
                                text: String(headerCell.modelData)
                                wrapMode: Text.WordWrap
                                color: Theme.textDim
                                font.family: Theme.fontFamily
                                font.bold: true
                                font.pixelSize: Theme.fontBody
                            }
                        }
                    }

                    TableView {
                        id: tableView
                        transform: MirrorTurn { target: tableView }
                        objectName: "tableView"
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        pointerNavigationEnabled: false
                        Layout.fillHeight: true
                        Layout.preferredWidth: tableBlock.width
                        Layout.leftMargin: 0
                        // A new provider for each width of the block: the table and its header lay
                        // out again together.
                        columnWidthProvider: {
                            const share = (tableBlock.width - 48 - tableBlock.spacing) / 3
                            return column => column === 3 ? 48 : share
                        }
                        ScrollBar.vertical: ScrollBar {
                            id: verticalScrollBar
                            objectName: "verticalScrollBar"
                            policy: tableView.contentHeight > tableView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                        }
                        model: TableModel {
                            id: tableModel
                            rows: root.tableRows(TrafficShaperController.exceptions)
                            TableModelColumn { display: "name" }
                            TableModelColumn { display: "type" }
                            TableModelColumn { display: "path" }
                            TableModelColumn { display: "dummy" }
                        }
                        delegate: DelegateChooser {
                            DelegateChoice {
                                id: chooser
                                column: 3
                                delegate: Rectangle {
                                    id: removeCell
                                    transform: MirrorTurn { target: removeCell }
                                    required property int row
                                    objectName: "removeCell_" + row
                                    color: Theme.transparent
                                    implicitWidth: 48
                                    implicitHeight: removeGlyph.implicitHeight + 20
                                    Text {
                                        id: removeGlyph
                                        objectName: "removeGlyph"
                                        anchors.top: parent.top
                                        anchors.topMargin: Theme.spaceNormal
                                        anchors.left: parent.left
                                        text: "\uf1f8"
                                        color: Theme.textLight
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontIcon * main.resizeAspectRatio
                                        MouseArea {
                                            objectName: "removeArea"
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: TrafficShaperController.removeException(removeCell.row)
                                        }
                                    }
                                }
                            }
                            DelegateChoice {
                                delegate: ItemDelegate {
                                    id: itemDelegateTableView
                                    transform: MirrorTurn { target: itemDelegateTableView }
                                    required property var model
                                    required property int row
                                    required property int column
                                    objectName: "cell_" + row + "_" + column
                                    enabled: false
                                    contentItem: Text {
                                        objectName: "cellText"
                                        text: itemDelegateTableView.model.display === undefined
                                              ? "" : String(itemDelegateTableView.model.display)
                                        textFormat: Text.PlainText
                                        color: Theme.textSoft
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontSmall
                                        verticalAlignment: Text.AlignVCenter
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ModalComponent {
        id: clearDialog
        objectName: "clearDialog"
        headerText: qsTr("Clear Exceptions")
        bodyText: qsTr("Are you sure you want to clear all exceptions?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        onOpenedChanged: main.overlay = opened
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            root.clearAll()
            close()
        }
    }
}
