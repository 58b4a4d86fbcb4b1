import QtQuick
import QtQuick.Controls.Basic
import quorvan

// The check box: a small square, green with a dark check when checked. By default a click flips
// it; with autoToggle off it only reports the value asked for (clickedImpl) and its user sets
// `checked`.
CheckBox {
    id: control

    property bool autoToggle: true
    property bool sectionType: false
    property string textColor: ""
    property real rectHeight: 16
    property real rectWidth: 16
    // The check glyph, for callers that style it (its size, say).
    readonly property var indicatorText: indicator && indicator.children.length > 0 ? indicator.children[0] : null

    signal change(string action, bool value, string key)
    signal clickedImpl(bool value)

    implicitWidth: rectHeight
    implicitHeight: rectHeight

    onCheckStateChanged: change("", false, "")

    indicator: Rectangle {
        objectName: "checkBoxIndicator"
        implicitWidth: control.rectHeight
        implicitHeight: control.rectHeight
        radius: 3
        border.width: 1
        color: control.checked ? Theme.greenLight : Theme.transparent
        border.color: control.checked ? Theme.black : Theme.textDim

        Text {
            anchors.centerIn: parent
            color: Theme.black
            visible: control.checked
            text: control.sectionType ? "\uf068" : "\uf00c"
            font.family: Theme.iconFont
            font.pixelSize: 15 * Theme.scale
        }
    }

    contentItem: Label {
        text: control.text
        font: control.font
        color: control.textColor
        rightPadding: 12
    }

    MouseArea {
        x: 0
        y: 0
        width: control.width
        height: control.height
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            const value = !control.checked
            if (control.autoToggle)
                control.checked = value
            control.clickedImpl(value)
        }
    }
}
