import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The profile strip: its title on the left, "Default", "High performance" and "Custom" on the
// right. It keeps no state: the tab binds the selection in and decides what a click does.
RowLayout {
    id: buttonsRow
    objectName: "buttonsRow"

    property bool isDefaultButtonSelected
    property bool isHighPerformanceButtonSelected
    property bool isCustomButtonSelected
    property var settingsItens

    anchors.fill: parent
    spacing: 0

    Text {
        id: systemPerformanceTitle
        objectName: "systemPerformanceTitle"
        text: qsTr("System performance enhancements")
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: 600
        font.styleName: "Bold"
        elide: Text.ElideRight
        Layout.alignment: Qt.AlignLeft
        Layout.leftMargin: 30
        Layout.rightMargin: Theme.spaceFrame
        Layout.preferredWidth: main.resizeAspectRatio < 1 && AppController.applicationLanguage === "ru_RU" ? 240 : 400

        HoverHandler {
            id: systemPerformanceHoverHandler
            objectName: "systemPerformanceHoverHandler"
        }
        QuorvanToolTip {
            objectName: "systemPerformanceToolTip"
            title: systemPerformanceTitle.text
            description: ""
            visible: systemPerformanceHoverHandler.hovered && systemPerformanceTitle.width < 241
        }
    }

    Item {
        id: itemPerformance
        objectName: "itemPerformance"
        Layout.fillWidth: true
    }

    PerformanceBoostButton {
        id: defaultButton
        objectName: "defaultButton"
        buttonText: qsTr("Default")
        isSelected: buttonsRow.isDefaultButtonSelected
        onButtonClicked: systemTweaksTab.showNetworkDialog("default")
    }
    PerformanceBoostButton {
        id: highPerformanceButton
        objectName: "highPerformanceButton"
        buttonText: qsTr("High performance")
        isSelected: buttonsRow.isHighPerformanceButtonSelected
        Layout.leftMargin: Theme.spaceWide
        onButtonClicked: systemTweaksTab.showNetworkDialog("high")
    }
    PerformanceBoostButton {
        id: customButton
        objectName: "customButton"
        buttonText: qsTr("Custom")
        isSelected: buttonsRow.isCustomButtonSelected
        Layout.leftMargin: Theme.spaceWide
        Layout.rightMargin: 35
        onButtonClicked: {
            systemTweaksTab.selectionChosen = true
            systemTweaksTab.isDefaultButtonSelected = false
            systemTweaksTab.isCustomButtonSelected = true
            systemTweaksTab.isHighPerformanceButtonSelected = false
        }
    }
}
