import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The relay routes of the page's connection, one row each in the order they appeared, with
// their state, age, traffic and round-trip times. It only reads the page's routes model.
Rectangle {
    id: root

    property var columnRatios: [0.11, 0.1, 0.09, 0.08, 0.08, 0.08, 0.08, 0.09, 0.09, 0.09, 0.08]
    readonly property var routesModel: detailsModel.routes

    color: Theme.bar
    radius: Theme.radiusSmall
    Layout.fillWidth: true
    Layout.fillHeight: true
    // The header and five rows show; more rows scroll.
    implicitHeight: 20 + 20 + 34 + columnLayout.spacing + 5 * rowProbe.implicitHeight + 20

    function cellText(column, value) {
        if (value === undefined || value === null)
            return ""
        if (column === 4 || column === 5)
            return Scripts.formatBytesWithSpeed(value)
        if (column >= 6)
            return qsTr("%1 ms").arg(value)
        return String(value)
    }

    // Measures a row as the cell delegate draws it.
    ItemDelegate {
        id: rowProbe
        visible: false
        text: "0"
        font.pixelSize: Theme.fontBody
    }

    ColumnLayout {
        id: columnLayout
        anchors.fill: parent
        anchors.margins: Theme.spaceLoose
        clip: true

        HorizontalHeaderView {
            id: control
            transform: MirrorTurn { target: control }
            objectName: "routesHeader"
            syncView: tableView
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            Layout.topMargin: Theme.spaceLoose
            columnWidthProvider: column => tableView.width * (root.columnRatios[column] ?? 0)
            model: [qsTr("Quorvan server"), qsTr("Connection"), qsTr("Protocol"), qsTr("Duration"), qsTr("Sent"),
                    qsTr("Received"), qsTr("Jitter"), qsTr("Average Ping"), qsTr("Lower Ping"),
                    qsTr("Higher Ping"), qsTr("Last Ping")]
            delegate: Rectangle {
                id: routeHeaderCell
                transform: MirrorTurn { target: routeHeaderCell }
                required property var modelData
                color: Theme.transparent
                implicitHeight: control.height
                implicitWidth: 80
                Rectangle {
                    id: borderBottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: Theme.border
                }
                Label {
                    id: headerText
                    objectName: "headerText"
                    x: Theme.rightToLeft ? parent.width - width - 16 : 16
                    width: parent.width * 0.8
                    height: parent.height
                    text: modelData
                    // Set, so that a mirrored window turns it: the title starts at the cell's start
                    // whatever its script.
                    horizontalAlignment: Text.AlignLeft
                    font.family: Theme.fontFamily
                    font.bold: true
                    font.pixelSize: Theme.fontBody
                    color: Theme.textDim
                    elide: Text.ElideRight
                    MouseArea {
                        id: toolButtonTableItemHeaderButtonMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvanToolTip {
                        visible: toolButtonTableItemHeaderButtonMouseArea.containsMouse && headerText.truncated
                        title: headerText.text
                    }
                }
            }
        }
        TableView {
            id: tableView
            transform: MirrorTurn { target: tableView }
            objectName: "routesTable"
            model: root.routesModel
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            pointerNavigationEnabled: false
            columnWidthProvider: column => width * (root.columnRatios[column] ?? 0)
            onWidthChanged: forceLayout()
            ScrollBar.vertical: ScrollBar {
                objectName: "routesScrollBar"
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }
            delegate: ItemDelegate {
                id: itemDelegateTableView
                transform: MirrorTurn { target: itemDelegateTableView }
                required property int column
                required property var model
                readonly property bool established: model.established === true
                readonly property bool statusColumn: column === 1
                readonly property bool hoverColumn: column <= 1
                // Set by the hover area on the text: ids are not allowed in a deferred content item.
                property bool pointerInside: false
                objectName: "routeCell"
                text: root.cellText(column, model.display)
                font.pixelSize: Theme.fontBody
                hoverEnabled: false
                down: false
                background: null
                focusPolicy: Qt.NoFocus
                contentItem: RowLayout {
                    Rectangle {
                        objectName: "statusIndicator"
                        visible: itemDelegateTableView.statusColumn
                        width: 8
                        height: 8
                        radius: width / 2
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        Layout.leftMargin: 0
                        Layout.alignment: Qt.AlignVCenter
                        color: itemDelegateTableView.established ? Theme.successFg : Theme.textSecondary
                    }
                    Text {
                        objectName: "tableItemLabel"
                        text: itemDelegateTableView.text
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontBody
                        // Set, so that a mirrored window turns it: a server's name, a protocol or a
                        // figure, Latin, starts under its title as an Arabic text does.
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        Layout.leftMargin: Theme.spaceCompact
                        Layout.preferredWidth: parent.width * 0.9
                        Layout.alignment: Qt.AlignVCenter
                        color: !itemDelegateTableView.statusColumn ? Theme.textLight
                             : itemDelegateTableView.established ? Theme.successFg : Theme.textMuted
                        MouseArea {
                            objectName: "cellMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                            cursorShape: itemDelegateTableView.hoverColumn ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onContainsMouseChanged: itemDelegateTableView.pointerInside = containsMouse
                        }
                        QuorvanToolTip {
                            objectName: "cellToolTip"
                            visible: itemDelegateTableView.hoverColumn && itemDelegateTableView.pointerInside
                            title: itemDelegateTableView.text
                        }
                    }
                }
            }
        }
    }
}
