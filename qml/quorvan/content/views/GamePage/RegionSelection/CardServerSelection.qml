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
    radius: 4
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
        spacing: 5

        RowLayout {
            spacing: 0
            Layout.preferredWidth: cardColumn.width
            Layout.alignment: Qt.AlignTop

            Rectangle {
                id: radioRing
                objectName: "radioRing"
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                Layout.topMargin: 24
                Layout.leftMargin: 24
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
                Layout.topMargin: 15
                Layout.rightMargin: 24
                radius: 4
                visible: cardServerSelection.isAutomatic || !cardServerSelection.enabled
                color: cardServerSelection.enabled && cardServerSelection.isAutomatic ? Theme.recommendedBg
                                                                                     : Theme.notAvailableBg
                Label {
                    id: recTextAuto
                    objectName: "recTextAuto"
                    anchors.centerIn: parent
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: 700
                    text: cardServerSelection.enabled && cardServerSelection.isAutomatic ? qsTr("Recommended")
                                                                                        : qsTr("Not Available")
                    color: cardServerSelection.enabled && cardServerSelection.isAutomatic ? Theme.green
                                                                                         : Theme.textMuted
                }
            }
        }
        Label {
            objectName: "cardTitle"
            Layout.leftMargin: 24
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignTop
            text: cardServerSelection.cardTitle
            font.pixelSize: 15
            font.weight: 700
            color: cardServerSelection.enabled ? Theme.textLight : Theme.textDim
        }
        Label {
            objectName: "cardDescription"
            Layout.preferredWidth: cardColumn.width * 0.87
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignTop
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: 400
            wrapMode: Text.Wrap
            text: cardServerSelection.enabled ? cardServerSelection.cardAuxText
                                              : qsTr("This Game does not have %1 server selection.").arg(cardServerSelection.type)
            color: cardServerSelection.enabled ? Theme.textMuted : Theme.track
        }
    }
}
