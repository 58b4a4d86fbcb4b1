import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import quorvan

// The legend of a round-trip-time chart: one entry per series, in the chart's order, with the
// series' name and colour; a click switches the entry and reports it, and the chart shows or
// hides its series. Wider than the legend, the row scrolls sideways.
Rectangle {
    id: legend

    property int seriesCount: 0
    property var seriesNames: []
    property var seriesColors: []
    property var seriesStates: []

    signal toggled(int seriesIndex, string seriesName, bool checked)

    function addSeries(seriesName, color) {
        const names = seriesNames
        names[seriesCount] = seriesName
        seriesNames = names
        const colors = seriesColors
        colors[seriesCount] = color
        seriesColors = colors
        const states = seriesStates
        states[seriesCount] = true
        seriesStates = states
        seriesCount = seriesCount + 1
    }

    function removeAllSeries() {
        seriesNames = []
        seriesColors = []
        seriesStates = []
        seriesCount = 0
    }

    color: Theme.transparent

    Flickable {
        id: horizontalScroll
        objectName: "horizontalScroll"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(legendRow.implicitWidth, width)
        ScrollBar.horizontal: ScrollBar {
            objectName: "legendScrollBar"
            policy: ScrollBar.AsNeeded
        }

        Item {
            id: legendContent
            width: horizontalScroll.contentWidth
            height: horizontalScroll.height

            Row {
                id: legendRow
                objectName: "legendRow"
                spacing: Theme.spaceNormal
                height: legendContent.height
                anchors.horizontalCenter: legendContent.horizontalCenter

                Repeater {
                    id: legendRepeater
                    model: legend.seriesCount
                    Rectangle {
                        id: rect
                        required property int index
                        objectName: "legendEntry" + index
                        property string name: legend.seriesNames[index] !== undefined
                                              ? String(legend.seriesNames[index]) : ""
                        property bool checked: legend.seriesStates[index] !== undefined ? legend.seriesStates[index] : true
                        property color markerColor: legend.seriesColors[index] !== undefined
                                                    ? legend.seriesColors[index] : Theme.black

                        radius: Theme.radiusSmall
                        border.width: 1
                        implicitWidth: label.implicitWidth + marker.implicitWidth + 40
                        implicitHeight: label.implicitHeight + marker.implicitHeight + 10
                        width: implicitWidth
                        height: implicitHeight
                        color: checked ? Theme.input : (rectMousearea.containsMouse ? Theme.legendHoverFill : Theme.transparent)
                        border.color: checked ? Theme.input
                                              : (rectMousearea.containsMouse ? Theme.legendHoverBorder : Theme.transparent)

                        Text {
                            id: label
                            objectName: "legendLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.spaceCompact
                            // A route's name is outside text.
                            textFormat: Text.PlainText
                            text: rect.name
                            color: rect.checked ? Theme.textLight : Theme.textMuted
                            font.pixelSize: Theme.fontBody
                            font.weight: 600
                        }
                        Rectangle {
                            id: marker
                            objectName: "legendMarker"
                            width: 8
                            height: 8
                            radius: 50
                            color: rect.markerColor
                            anchors.verticalCenter: label.verticalCenter
                            anchors.left: label.right
                            anchors.leftMargin: Theme.spaceNormal
                        }
                        MouseArea {
                            id: rectMousearea
                            objectName: "rectMousearea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                rect.checked = !rect.checked
                                // In place: the other entries keep what they show.
                                legend.seriesStates[rect.index] = rect.checked
                                legend.toggled(rect.index, label.text, rect.checked)
                            }
                        }
                    }
                }
            }
        }
    }
}
