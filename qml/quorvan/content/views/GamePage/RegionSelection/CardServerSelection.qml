import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvan

// One way of choosing a game's final server, as a selectable card: radio mark, tag, title and
// description. The page decides which card is selected; the card only reports a click.
Rectangle {
    id: cardServerSelection

    property bool selected
    // Declared here so that a card nobody enabled looks and acts unavailable.
    property bool enabled
    property string type
    property string cardTitle
    property string cardAuxText

    readonly property bool isAutomatic: type === "automatic"

    signal mouseAreaClicked()

    color: Theme.bar
    radius: Theme.radiusSmall
    border.width: 1
    border.color: main.isTutorialRunning || !selected ? Theme.transparent : Theme.green
    Layout.fillWidth: true
    Layout.preferredHeight: 162
    implicitHeight: 162

    MouseArea {
        id: cardMouseArea
        objectName: "cardMouseArea"
        anchors.fill: parent
        enabled: cardServerSelection.enabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cardServerSelection.mouseAreaClicked()
    }

    ColumnLayout {
        id: cardColumn
        anchors.fill: parent
        spacing: Theme.spaceSmall

        RowLayout {
            spacing: 0
            Layout.preferredWidth: cardColumn.width
            Layout.alignment: Qt.AlignTop

            Rectangle {
                id: radioRing
                objectName: "radioRing"
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                Layout.topMargin: Theme.spaceFrame
                Layout.leftMargin: Theme.spaceFrame
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                radius: 30
                border.width: 1
                color: cardServerSelection.selected ? Theme.green
                     : cardServerSelection.enabled ? Theme.transparent : Theme.input
                border.color: cardServerSelection.selected ? Theme.transparent
                            : cardServerSelection.enabled ? Theme.radioRing : Theme.track

                Rectangle {
                    objectName: "innerDot"
                    anchors.centerIn: parent
                    width: radioRing.width / 2
                    height: width
                    radius: radioRing.radius / 2
                    color: Theme.panel
                    visible: cardServerSelection.selected
                }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "cardTag"
                Layout.preferredWidth: recTextAuto.width + 15
                Layout.preferredHeight: 26
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                Layout.topMargin: Theme.spaceInset
                Layout.rightMargin: Theme.spaceFrame
                radius: Theme.radiusSmall
                visible: cardServerSelection.isAutomatic || !cardServerSelection.enabled
                color: cardServerSelection.enabled && cardServerSelection.isAutomatic ? Theme.recommendedBg
                                                                                     : Theme.notAvailableBg
                Label {
                    id: recTextAuto
                    objectName: "recTextAuto"
                    anchors.centerIn: parent
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSmall
                    font.weight: 700
                    text: cardServerSelection.enabled && cardServerSelection.isAutomatic ? qsTr("Recommended")
                                                                                        : qsTr("Not Available")
                    color: cardServerSelection.enabled && cardServerSelection.isAutomatic ? Theme.green
                                                                                         : Theme.textMuted
                }
            }
        }
        Label {
            id: cardTitleLabel
            objectName: "cardTitle"
            // One line, inside the card: a language whose way name is longer than the compact
            // card leaves room for (German's "Auswahl eines Community-Servers" in 240) draws it
            // smaller rather than past the card's edge.
            readonly property real room: cardColumn.width - 2 * Theme.spaceFrame
            Layout.leftMargin: Theme.spaceFrame
            Layout.topMargin: Theme.spaceSmall
            Layout.alignment: Qt.AlignTop
            Layout.maximumWidth: room
            text: cardServerSelection.cardTitle
            font.pixelSize: titleMetrics.advanceWidth > room
                            ? Math.max(9, Math.floor(15 * room / titleMetrics.advanceWidth)) : 15
            font.weight: 700
            elide: Text.ElideRight
            color: cardServerSelection.enabled ? Theme.textLight : Theme.textDim

            TextMetrics {
                id: titleMetrics
                font.family: cardTitleLabel.font.family
                font.pixelSize: 15
                font.weight: 700
                text: cardTitleLabel.text
            }
        }
        Label {
            objectName: "cardDescription"
            Layout.preferredWidth: cardColumn.width * 0.87
            Layout.leftMargin: Theme.spaceFrame
            Layout.rightMargin: Theme.spaceFrame
            Layout.bottomMargin: Theme.spaceLoose
            Layout.alignment: Qt.AlignTop
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: 400
            wrapMode: Text.Wrap
            text: cardServerSelection.enabled ? cardServerSelection.cardAuxText
                                              : qsTr("This Game does not have %1 server selection.").arg(cardServerSelection.wayName())
            color: cardServerSelection.enabled ? Theme.textMuted : Theme.track
        }
    }

    // The way's key in the words of the window's language, as the sentence above writes it: a
    // key of another name stays as it is.
    function wayName() {
        const names = {
            //: The way of choosing a game's server, in "This Game does not have %1 server selection."
            "automatic": qsTr("automatic"),
            //: The way of choosing a game's server, in "This Game does not have %1 server selection."
            "manual": qsTr("manual"),
            //: The way of choosing a game's server, in "This Game does not have %1 server selection."
            "community": qsTr("community")
        }
        return names[type] ?? type
    }
}
