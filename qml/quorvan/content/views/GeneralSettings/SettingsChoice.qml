import QtQuick
import QtQuick.Layouts
import quorvan

// A choice box of the route settings: entries {id, label}, showing the entry of `selectedId`.
ComboBoxComponent {
    textRole: "label"
    valueRole: "id"
    checkedColor: Theme.input
    Layout.preferredHeight: 48
    Layout.preferredWidth: 292 * main.resizeAspectRatio
    Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
}
