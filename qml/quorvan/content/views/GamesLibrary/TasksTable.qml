import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The connections recorded for a game request, one row per connection, each with a tick that
// puts it into the report. Rows and ticks live in the controller's model, not here.
Rectangle {
    id: taskTable
    objectName: "taskTable"

    // The ticked rows of the whole recorded list, the ones a search hides included.
    property int numCheckedItems: requests ? requests.numCheckedItems : 0
    // The recording model behind the filtered view (a plain object to the QML tools).
    readonly property var requests: GameRequestController.sourceModel

    radius: Theme.radiusSmall
    color: Theme.input

    ColumnLayout {
        id: tableLayout
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceWide
        anchors.rightMargin: Theme.spaceWide
        anchors.topMargin: Theme.spaceCompact
        anchors.bottomMargin: Theme.spaceCompact
        spacing: 0

        // The header row: the four titles in the table's quarters. A row of its own rather than a
        // header view over the table: a table without rows lays out no columns, and the titles are
        // to stand alone over an empty recording. A row lays itself out from the right in a
        // mirrored window already: unlike the table, it is not turned over.
        Row {
            id: control
            objectName: "tasksHeader"
            readonly property var titles: [qsTr("Process"), qsTr("Detected"), qsTr("Packets Sent"), qsTr("Packets Received")]
            Layout.fillWidth: true
            Layout.preferredHeight: 48 * main.resizeAspectRatio

            Repeater {
                model: control.titles

                delegate: Rectangle {
                    id: taskHeaderCell
                    required property int index
                    required property string modelData
                    objectName: "tasksHeaderCell_" + index
                    width: tableLayout.width / 4
                    height: control.height
                    color: Theme.transparent

                    Rectangle {
                        id: borderBottom
                        width: parent.width
                        height: 1
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Theme.textDim
                    }
                    Label {
                        objectName: "headerTitle"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        // Over the process names, after the boxes: on the start side, the right
                        // in a mirrored window (padding does not mirror).
                        leftPadding: parent.index === 0 && !Theme.rightToLeft ? 76 : 0
                        rightPadding: parent.index === 0 && Theme.rightToLeft ? 76 : 0
                        text: parent.modelData
                        // Set, so that a mirrored window turns it: a title that stays Latin starts
                        // at the right with the cells' texts too.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.bold: true
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        TableView {
            id: tableView
            transform: MirrorTurn { target: tableView }
            objectName: "tasksTableView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            pointerNavigationEnabled: false
            columnWidthProvider: function () { return tableLayout.width / 4 }
            model: GameRequestController.model
            onWidthChanged: forceLayout()

            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: Item {
                id: cell
                transform: MirrorTurn { target: cell }
                // The row's texts are the programs' own: shown as they stand.
                objectName: "taskCell_" + row + "_" + column
                implicitHeight: 40 * main.resizeAspectRatio

                // The box's room at the cell's start. Anchored, not placed by x, so that a mirrored
                // window puts it at the right, where the box anchored after it then stands too.
                Item {
                    id: spacingWidth
                    anchors.left: parent.left
                    width: column === 0 ? 12 * main.resizeAspectRatio : 0
                    height: parent.height
                }
                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "taskCheckBox"
                    visible: column === 0
                    anchors.left: spacingWidth.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: ""
                    textColor: String(Theme.textMuted)
                    font.pixelSize: Theme.fontBody
                    autoToggle: false
                    checked: model.checkState !== undefined && model.checkState !== 0
                    // The box follows the model: it changes once the model stored the tick.
                    onClickedImpl: value => model.checkState = value
                }
                Text {
                    id: textLabel
                    objectName: "textLabel"
                    anchors.fill: parent
                    // The name after the box, on the start side (padding does not mirror).
                    leftPadding: column === 0 && !Theme.rightToLeft ? 76 : 0
                    rightPadding: column === 0 && Theme.rightToLeft ? 76 : 0
                    text: model.display === undefined || model.display === null ? "" : String(model.display)
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.bold: true
                    font.pixelSize: Theme.fontBody
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
