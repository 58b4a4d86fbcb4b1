import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The open proxied connections, one row per game with its other connections beneath it: the
// servers, the protocol, the traffic and the ping, refreshed as the model announces them.
Rectangle {
    id: root

    readonly property bool compact: resizeAspectRatio < 1
    // The column widths change with the scale: the tree and its header lay out again, once the
    // layout under way has ended.
    onCompactChanged: relayout.restart()
    Timer {
        id: relayout
        interval: 0
        onTriggered: {
            treeView.forceLayout()
            horizontalHeader.forceLayout()
        }
    }
    readonly property var fullWidths: [211, 211, 211, 120, 140, 140, 120, 68, 24]
    readonly property var compactWidths: [149, 149, 149, 78, 108, 108, 73, 69, 24]
    readonly property string iconsFolder: "qrc:/qt/qml/quorvan/content/assets/images/icons/"

    // A column's picture or glyph for a cell value: a flag, an arrow, or a glyph of the icon font.
    function iconTableProvider(column, display, useMultiInternet = false) {
        if (display === undefined)
            return ""
        switch (column) {
        case 1: return "qrc:/qt/qml/quorvan/content/assets/images/flags/" + display + ".png"
        case 2: return "\uf233"
        case 3: return "\uf6ff"
        case 4: return iconsFolder + (useMultiInternet ? "solid-globe-circle-arrow-up.svg" : "arrow-up.svg")
        case 5: return iconsFolder + (useMultiInternet ? "solid-globe-circle-arrow-down.svg" : "arrow-down.svg")
        case 6: return "\uf201"
        default: return ""
        }
    }

    // A cell's icon or flag. The icon cache answers with the icon as stored, whatever size is
    // asked for: the slot keeps its own size, not the picture's.
    component PictureSlot: Loader {
        visible: active
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
    }
    component SlotPicture: Image {
        width: 20
        height: 20
        sourceSize.width: 20
        sourceSize.height: 20
        smooth: true
    }

    color: Theme.bar
    radius: Theme.radiusSmall
    implicitHeight: columnLayout.implicitHeight + 50

    ColumnLayout {
        id: columnLayout
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 31
        anchors.leftMargin: Theme.spaceFrame
        anchors.rightMargin: Theme.spaceFrame
        spacing: 0

        FontMetrics {
            id: headerMetrics
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: 700
        }
        HorizontalHeaderView {
            id: horizontalHeader
            objectName: "horizontalHeader"
            syncView: treeView
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            Layout.fillWidth: true
            // As tall as its tallest title: a title that wraps within its column takes its lines.
            Layout.preferredHeight: Math.max(Math.ceil(headerMetrics.height), contentHeight)
            visible: treeView.visible
            transform: MirrorTurn { target: horizontalHeader }
            model: [qsTr("Application"), qsTr("Quorvan Server"), qsTr("Game Server"), qsTr("Protocol"),
                    qsTr("Sent"), qsTr("Received"), qsTr("Ping"), qsTr("Details"), ""]
            delegate: Text {
                id: headerCell
                required property var modelData
                required property int column
                transform: MirrorTurn { target: headerCell }
                // Its column's width from the start, so that the height the row takes from it
                // is that of the wrapped title.
                width: treeView.columnWidthProvider(column)
                text: modelData
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: 700
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignTop
                horizontalAlignment: Text.AlignLeft
            }
        }
        Rectangle {
            id: borderBottom
            color: Theme.border
            Layout.topMargin: 12
            Layout.preferredHeight: 1
            Layout.preferredWidth: columnLayout.width
        }
        // The room of every row: the page around the card scrolls, not the tree. The tree itself
        // covers only the part of this room that can be seen, and a margin of rows above and
        // below it, and scrolls with the page over that part: a tree view makes cells for its
        // own height only, so a thousand connections cost what a screenful costs.
        Item {
            id: treeArea
            objectName: "treeArea"

            // Rows of cells made beyond either edge of what shows, ready as the page scrolls.
            readonly property real margin: 2 * 78
            // What shows of this room, in its own coordinates: the part inside every clipping
            // item above it (the page's scrolling view among them) and inside the window.
            readonly property var shown: {
                let top = -Infinity
                let bottom = Infinity
                let offset = 0
                let item = treeArea
                while (item.parent) {
                    offset += item.y
                    item = item.parent
                    if (item.clip) {
                        top = Math.max(top, -offset)
                        bottom = Math.min(bottom, item.height - offset)
                    }
                }
                offset += item.y
                if (treeArea.Window.window) {
                    top = Math.max(top, -offset)
                    bottom = Math.min(bottom, treeArea.Window.height - offset)
                }
                return {"top": top, "bottom": bottom}
            }
            readonly property real windowTop: Math.max(0, Math.min(height, shown.top - margin))
            readonly property real windowBottom: Math.max(windowTop, Math.min(height, shown.bottom + margin))

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: treeView.implicitHeight

            TreeView {
                id: treeView
                objectName: "treeView"

                property int hoveredRow: -1

                model: connectionsModel
                transform: MirrorTurn { target: treeView }
                width: treeArea.width
                y: treeArea.windowTop
                height: treeArea.windowBottom - treeArea.windowTop
                implicitHeight: rows * 78
                // Scrolled with the page, never on its own.
                interactive: false
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                columnWidthProvider: column => (root.compact ? root.compactWidths : root.fullWidths)[column] ?? 0
                onColumnWidthProviderChanged: forceLayout()
                // Should the view move its content itself (rows coming and going), the page's position wins.
                onContentYChanged: if (contentY !== treeArea.windowTop) contentY = treeArea.windowTop

                Binding on contentY {
                    value: treeArea.windowTop
                }

                ScrollBar.vertical: ScrollBar {
                    id: verticalScrollBar
                    policy: treeView.contentHeight > treeView.implicitHeight ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                HoverHandler {
                    onHoveredChanged: if (!hovered) treeView.hoveredRow = -1
                }

                delegate: TreeViewDelegate {
                    id: treeViewDelegate

                    required property int column
                    property bool details: false
                    readonly property var cell: model.display
                    readonly property bool fullScale: !root.compact
                    readonly property bool multiInternet: model.usesMultiInternet === true
                    readonly property int connectionCount: model.connections === undefined ? 0 : model.connections

                    function labelText() {
                        const d = cell
                        if (!d)
                            return ""
                        if (typeof d === "object")
                            return Scripts.formatBytesWithSpeed(d[0], d[1])
                        if (column === 6)
                            return d === "?" ? "?" : qsTr("%1 ms").arg(d)
                        return String(d)
                    }

                    implicitHeight: 78
                    indicator: null
                    contentItem: null
                    hoverEnabled: true
                    onHoveredChanged: if (hovered) treeView.hoveredRow = row
                    onClicked: {
                        if (!hasChildren || details)
                            pagesLoader.navigate("views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
                                                 "ConnectionDetails",
                                                 {"connectionId": model.id, "gameName": model.gameName,
                                                  "gameIcon": model.appIcon})
                        else
                            treeView.toggleExpanded(row)
                    }

                    // The cell's ground is a child, not the deferred background: the slots inside carry ids.
                    background: null
                    Rectangle {
                        id: cellBackground
                        objectName: "cellBackground"
                        anchors.fill: parent
                        transform: MirrorTurn { target: cellBackground }
                        color: treeViewDelegate.row === treeView.hoveredRow ? Theme.border
                             : treeViewDelegate.depth > 0 ? Theme.panel : Theme.bar
                        HoverHandler { cursorShape: Qt.PointingHandCursor }

                        RowLayout {
                            anchors.fill: parent
                            anchors.rightMargin: 12
                            spacing: Theme.spaceCompact

                            PictureSlot {
                                objectName: "iconSlot"
                                active: (treeViewDelegate.depth === 0 && treeViewDelegate.column === 0)
                                        || treeViewDelegate.column === 4 || treeViewDelegate.column === 5
                                Layout.leftMargin: treeViewDelegate.column === 0 ? 12 : 0
                                sourceComponent: SlotPicture {
                                    source: treeViewDelegate.column === 0
                                            ? (treeViewDelegate.model.appIcon || "")
                                            : root.iconTableProvider(treeViewDelegate.column, "", treeViewDelegate.multiInternet)
                                    HoverHandler {
                                        id: mouseAreaIconLabelDelegate
                                        enabled: treeViewDelegate.multiInternet
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    QuorvanToolTip {
                                        visible: mouseAreaIconLabelDelegate.hovered && treeViewDelegate.multiInternet
                                        title: qsTr("Multi internet enabled")
                                        description: qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                                    }
                                }
                            }
                            PictureSlot {
                                objectName: "flagSlot"
                                active: treeViewDelegate.depth === 0 && treeViewDelegate.column === 1 && treeViewDelegate.fullScale
                                sourceComponent: SlotPicture {
                                    // Only a country code can name a flag: an empty or odd code leaves the slot empty.
                                    source: {
                                        const code = treeViewDelegate.model.countryCode
                                        return typeof code === "string" && /^[A-Z]{2}$/.test(code)
                                                ? root.iconTableProvider(1, code) : ""
                                    }
                                }
                            }
                            Loader {
                                objectName: "glyphSlot"
                                active: treeViewDelegate.fullScale && (treeViewDelegate.column === 2 || treeViewDelegate.column === 3
                                                                       || treeViewDelegate.column === 6)
                                visible: active
                                Layout.alignment: Qt.AlignVCenter
                                sourceComponent: Item {
                                    implicitWidth: 20
                                    implicitHeight: 20
                                    Text {
                                        y: 3
                                        width: 20
                                        height: 20
                                        text: root.iconTableProvider(treeViewDelegate.column, treeViewDelegate.cell)
                                        color: Theme.textDim
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontLarge
                                    }
                                }
                            }
                            Loader {
                                objectName: "labelSlot"
                                active: treeViewDelegate.cell !== undefined && treeViewDelegate.column !== 7
                                        && treeViewDelegate.column !== 8
                                visible: active
                                Layout.alignment: Qt.AlignVCenter
                                Layout.fillWidth: true
                                Layout.leftMargin: treeViewDelegate.column === 0 && !treeViewDelegate.hasChildren ? 12 : 0
                                sourceComponent: Text {
                                    id: labelTreeView
                                    objectName: "labelTreeView"
                                    text: treeViewDelegate.labelText()
                                    textFormat: Text.PlainText
                                    color: treeViewDelegate.depth === 0 ? Theme.textBright : Theme.textDim
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    font.weight: 400
                                    // Beside its icon in either direction, whatever the text's own.
                                    horizontalAlignment: Text.AlignLeft
                                    maximumLineCount: 2
                                    // Names such as "Frankfurt am Main" break between words; only a
                                    // word longer than the cell breaks inside.
                                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                    elide: Text.ElideRight
                                    HoverHandler {
                                        id: mouseAreaIconLabelDelegateConnection
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    QuorvanToolTip {
                                        visible: mouseAreaIconLabelDelegateConnection.hovered && labelTreeView.truncated
                                        // Filled only while shown: the cells' texts change every second.
                                        title: visible ? labelTreeView.text : ""
                                    }
                                }
                            }
                            Loader {
                                objectName: "connectionsCount"
                                active: treeViewDelegate.column === 0 && treeViewDelegate.depth === 0
                                        && treeViewDelegate.connectionCount > 0
                                visible: active
                                Layout.alignment: Qt.AlignVCenter
                                Layout.rightMargin: 12
                                Layout.preferredHeight: 22
                                Layout.preferredWidth: treeViewDelegate.connectionCount > 99 ? 26 : 22
                                sourceComponent: Rectangle {
                                    color: Theme.bar
                                    radius: Theme.radiusRow
                                    border.width: 1
                                    border.color: Theme.badgeBorder
                                    Text {
                                        objectName: "connectionsCountText"
                                        anchors.centerIn: parent
                                        text: treeViewDelegate.connectionCount
                                        color: Theme.textPrimary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontBody
                                        font.weight: 500
                                    }
                                }
                            }
                            Loader {
                                objectName: "detailsSlot"
                                active: treeViewDelegate.column === 7
                                visible: active
                                Layout.alignment: Qt.AlignVCenter
                                Layout.leftMargin: 12
                                sourceComponent: Text {
                                    id: detailsButtonConnections
                                    objectName: "detailsButtonConnections"
                                    text: "\uf06e"
                                    color: mouseAreaDetailsButton.containsMouse ? Theme.glyphHover : Theme.textLight
                                    font.family: main.fontAwesome
                                    font.pixelSize: Theme.fontLarge
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    // Tracks the pointer only: the click goes on to the cell, which opens the details.
                                    MouseArea {
                                        id: mouseAreaDetailsButton
                                        objectName: "mouseAreaDetailsButton"
                                        anchors.fill: parent
                                        acceptedButtons: Qt.NoButton
                                        hoverEnabled: true
                                        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                                        onContainsMouseChanged: treeViewDelegate.details = containsMouse
                                    }
                                    QuorvanToolTip {
                                        visible: mouseAreaDetailsButton.containsMouse
                                        title: qsTr("Connection details")
                                    }
                                }
                            }
                            Loader {
                                objectName: "chevronSlot"
                                active: treeViewDelegate.hasChildren && treeViewDelegate.column === 8
                                visible: active
                                Layout.alignment: Qt.AlignVCenter
                                sourceComponent: Text {
                                    objectName: "chevron"
                                    text: "\uf078"
                                    color: mouseAreaDropDownButton.containsMouse ? Theme.glyphHover : Theme.textLight
                                    font.family: main.fontAwesome
                                    font.pixelSize: Theme.fontBody
                                    rotation: treeViewDelegate.expanded ? 180 : 0
                                    // Tracks the pointer only: the click goes on to the cell, which toggles the row.
                                    MouseArea {
                                        id: mouseAreaDropDownButton
                                        anchors.fill: parent
                                        enabled: treeViewDelegate.hasChildren
                                        acceptedButtons: Qt.NoButton
                                        hoverEnabled: true
                                        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                                    }
                                }
                            }
                            Item {
                                // Keeps the slots at the left of cells whose label is not shown.
                                visible: treeViewDelegate.column >= 7 || treeViewDelegate.cell === undefined
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
            }
        }
    }
}
