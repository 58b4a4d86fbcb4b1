import QtQuick
import QtQuick.Layouts
import quorvan

// One server of the route diagram: its name and region above, a route label and an emblem in the
// darker band below. Whatever does not fit is elided, and the whole text shows in a tool tip
// while the pointer rests on it.
Rectangle {
    id: serverComponent

    property string bsName: ""
    property string bsRoute: ""
    property string bsRegion: ""
    property color borderColor: Theme.green
    // A glyph of the icon font in place of the logo.
    property string icon: ""

    readonly property real ratio: main.resizeAspectRatioDiagram

    implicitWidth: 148 * ratio
    implicitHeight: 78
    color: Theme.bar
    radius: Theme.radiusSmall
    border.width: 2
    border.color: borderColor

    // The name and the route label: cut at the right, the whole text in a tool tip while the
    // pointer rests on a cut one. Over the route label the hand shows even when it fits.
    component CutLabel: Text {
        id: cutLabel

        property bool handOnlyWhenCut: true
        property alias hoverName: cutHover.objectName
        property alias tipName: cutTip.objectName

        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.capitalization: Theme.capitalization(text)
        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatioDiagram, Theme.fontSmall)
        elide: Text.ElideRight
        // Set, so that a mirrored box turns it: a Latin name left to itself would keep to its
        // cell's left, beside the region at the box's far end, while the route label reads from
        // the box's start.
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spaceCompact
        Layout.alignment: Qt.AlignLeft

        HoverHandler {
            id: cutHover
            enabled: !cutLabel.handOnlyWhenCut || cutLabel.truncated
            cursorShape: Qt.PointingHandCursor
        }
        QuorvanToolTip {
            id: cutTip
            title: cutLabel.text
            visible: cutHover.hovered && cutLabel.truncated
        }
    }

    RowLayout {
        id: upperRow
        width: serverComponent.width
        height: serverComponent.height / 2

        CutLabel {
            id: bsNameText
            objectName: "bsNameText"
            text: serverComponent.bsName
            color: Theme.textLight
            hoverName: "serverNameHoverHandler"
            tipName: "serverNameToolTip"
        }

        Text {
            id: bsRegionText
            objectName: "bsRegionText"
            text: serverComponent.bsRegion.slice(0, 2)
            textFormat: Text.PlainText
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.capitalization: Theme.capitalization(text)
            font.pixelSize: Math.max(Theme.fontSmall * serverComponent.ratio, Theme.fontCaption)
            Layout.preferredWidth: upperRow.width / 6
            Layout.rightMargin: Theme.spaceHair
            // Set, so that a mirrored box turns it: a Latin code left to itself would stand at
            // the cell's far side, on the box's border.
            horizontalAlignment: Text.AlignLeft
            Layout.alignment: Qt.AlignRight

            HoverHandler {
                id: bsRegionHoverHandler
                objectName: "bsRegionHoverHandler"
                enabled: serverComponent.bsRegion.length > bsRegionText.text.length
                cursorShape: Qt.PointingHandCursor
            }
            QuorvanToolTip {
                objectName: "bsRegionToolTip"
                title: serverComponent.bsRegion
                visible: bsRegionHoverHandler.hovered && bsRegionText.text.length < serverComponent.bsRegion.length
            }
        }
    }

    Rectangle {
        color: Theme.input
        radius: 0
        width: serverComponent.width
        height: serverComponent.height / 2
        anchors.bottom: serverComponent.bottom
        anchors.left: serverComponent.left
        anchors.right: serverComponent.right
        anchors.bottomMargin: Theme.spaceHair
        anchors.leftMargin: Theme.spaceHair
        anchors.rightMargin: Theme.spaceHair

        RowLayout {
            id: bandRow
            anchors.fill: parent

            CutLabel {
                id: bsRouteText
                objectName: "bsRouteText"
                text: serverComponent.bsRoute
                color: Theme.textMuted
                handOnlyWhenCut: false
                hoverName: "bsRouteHoverHandler"
                tipName: "bsRouteToolTip"
            }

            Loader {
                objectName: "logoLoader"
                active: !serverComponent.icon
                visible: active
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: Theme.spaceCompact * serverComponent.ratio
                Layout.preferredWidth: Math.max(15 * serverComponent.ratio, 13)
                Layout.preferredHeight: Math.max(15 * serverComponent.ratio, 13)
                sourceComponent: Image {
                    source: "../../../../assets/images/icons/logo.svg"
                }
            }

            Loader {
                objectName: "glyphLoader"
                active: !!serverComponent.icon
                visible: active
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: Theme.spaceHair
                Layout.preferredWidth: bandRow.width / 6
                sourceComponent: Text {
                    text: serverComponent.icon
                    color: Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(Theme.fontBody * serverComponent.ratio, Theme.fontCaption)
                }
            }
        }
    }
}
