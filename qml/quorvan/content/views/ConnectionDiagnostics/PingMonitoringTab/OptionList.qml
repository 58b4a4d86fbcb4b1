import QtQuick
import QtQuick.Controls.Basic
import quorvan

// The options of a ping tab's menu ({option, key}), the current one ticked. Every row is as
// wide as the widest option needs: the menu takes its width from `widestOption` as well.
ListView {
    id: list

    property string optionName: ""
    property real widestOption: 0

    signal chosen(var option, int index)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    delegate: CheckListRow {
        id: row
        required property var modelData
        required property int index
        objectName: list.optionName + index
        width: list.widestOption + 30
        text: modelData.option
        checked: index === list.currentIndex
        Component.onCompleted: list.widestOption = Math.max(list.widestOption, neededWidth)
        onClicked: list.chosen(row.modelData, row.index)
    }
}
