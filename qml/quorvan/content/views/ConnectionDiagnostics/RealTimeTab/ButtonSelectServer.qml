import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import quorvan

// The background's parts are named: the button's width is taken from them.
// qmllint disable deferred-property-id

// One monitored server in the chart's server row: its name and its colour dot, highlighted while
// it is the chart's server. The row decides which one that is; the button only reports the width
// it needs.
T.Button {
    id: root

    property var indicatorColor
    property string serverName: ""
    property string server: ""
    readonly property alias buttonWidth: background.calculatedWidth

    checkable: true
    contentItem: null

    HoverHandler {
        id: hoverHandler
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        id: background
        objectName: "selectorBackground"
        // The name at its natural width: the row's own cut of it must not feed back.
        property int calculatedWidth: rootText.implicitWidth + indicator.Layout.preferredWidth
                                      + 2 * rowLayout.spacing + 18 * main.resizeAspectRatio
        anchors.fill: parent
        radius: Theme.radiusRow
        color: root.checked ? Theme.input : Theme.transparent

        RowLayout {
            id: rowLayout
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceNormal * main.resizeAspectRatio
            anchors.rightMargin: Theme.spaceCompact * main.resizeAspectRatio
            spacing: 12 * main.resizeAspectRatio

            Text {
                id: rootText
                objectName: "selectorText"
                text: root.serverName
                textFormat: Text.PlainText
                color: root.checked ? Theme.textLight : Theme.textMuted
                font.family: Theme.fontFamily
                font.weight: 700
                font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                elide: Text.ElideRight
                clip: true
                Layout.maximumWidth: rowLayout.width - 3 * indicator.width
                Layout.alignment: Qt.AlignCenter
            }
            Rectangle {
                id: indicator
                objectName: "selectorDot"
                color: root.indicatorColor === undefined ? Theme.transparent : root.indicatorColor
                radius: width
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
            }
        }
    }
}
