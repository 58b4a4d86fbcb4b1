import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The check box's indicator is named: its glyph refers to it.
// qmllint disable deferred-property-id

// One test of the scan's selection: its glyph, title and description, a check box (locked when
// the test cannot be left out) and a link that explains the test in the page's details pop-up.
Rectangle {
    id: card

    property bool isDefaultChecked: false
    property bool requirement: false
    readonly property bool checked: checkbox.checked
    property string icon: ""
    property string titleText: ""
    property string descriptionText: ""
    property string popupTitle: ""
    property string popupText: ""

    readonly property real uiScale: main.resizeAspectRatio

    color: Theme.bar
    radius: Theme.radiusRow * uiScale

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 18 * card.uiScale

        RowLayout {
            Layout.preferredHeight: 30 * card.uiScale

            Text {
                objectName: "cardIcon"
                text: card.icon
                color: Theme.textMuted
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontIcon * card.uiScale
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "requirementMark"
                visible: card.requirement
                color: Theme.transparent
                border.width: 1
                border.color: Theme.separator
                radius: Theme.radiusSmall * card.uiScale
                Layout.preferredWidth: requirementText.width + 16
                Layout.preferredHeight: 24 * card.uiScale
                Layout.alignment: Qt.AlignTop

                Text {
                    id: requirementText
                    objectName: "requirementText"
                    anchors.centerIn: parent
                    visible: card.requirement
                    text: qsTr("Requirement")
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.weight: 400
                    font.pixelSize: Theme.fontSmall
                }
            }
            CheckBox {
                id: checkbox
                objectName: "checkbox"
                checked: card.requirement || card.isDefaultChecked
                enabled: !card.requirement
                contentItem: null
                Layout.preferredWidth: 16 * card.uiScale
                Layout.preferredHeight: 24 * card.uiScale
                Layout.alignment: Qt.AlignTop

                indicator: Rectangle {
                    objectName: "indicator"
                    width: 16 * card.uiScale
                    height: 16 * card.uiScale
                    anchors.centerIn: parent
                    radius: Theme.radiusSmall
                    border.width: 1
                    color: !checkbox.enabled ? Theme.track : checkbox.checked ? Theme.greenLight : Theme.transparent
                    border.color: !checkbox.enabled ? Theme.track : checkbox.checked ? Theme.greenLight : Theme.textDim

                    Text {
                        objectName: "checkGlyph"
                        anchors.centerIn: parent
                        visible: checkbox.checked
                        text: "\uf00c"
                        color: Theme.black
                        font.family: main.fontAwesome
                        font.pixelSize: Theme.fontSmall * card.uiScale
                    }
                }
                // Only the box itself toggles: the rest of the card is no part of the control.
                MouseArea {
                    anchors.fill: parent
                    enabled: checkbox.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: checkbox.checked = !checkbox.checked
                }
            }
        }
        Text {
            objectName: "cardTitle"
            text: card.titleText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.bold: true
            font.weight: 700
            font.pixelSize: Theme.fontLarge * card.uiScale
        }
        Text {
            objectName: "cardDescription"
            text: card.descriptionText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.weight: 500
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
            Layout.preferredWidth: column.width
        }
        Text {
            id: learnMore
            objectName: "learnMore"
            text: qsTr("<a href=\"#\">Learn more</a>")
            // Styled, not rich: a rich text's link keeps the browser's blue whatever linkColor says.
            textFormat: Text.StyledText
            color: Theme.textMuted
            linkColor: hoveredLink !== "" ? Theme.accent : Theme.white
            font.family: Theme.fontFamily
            font.bold: true
            font.weight: 700
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
            // Set, so that the mirrored window turns it: a styled text's own direction is taken
            // from its markup, which reads left to right, and would leave the link on the left.
            horizontalAlignment: Text.AlignLeft
            Layout.preferredWidth: column.width

            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onLinkActivated: {
                detailsPopupLoader.icon = card.icon
                detailsPopupLoader.popupTitle = card.popupTitle
                detailsPopupLoader.popupText = card.popupText
                detailsPopupLoader.active = true
            }
        }
    }
}
