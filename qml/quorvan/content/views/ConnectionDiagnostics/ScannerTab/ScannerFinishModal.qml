import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The export button's row is named: its width refers to it.
// qmllint disable deferred-property-id

// Shown once, after the first scan whose results the user went to see: an invitation to share
// them, with the scanner tab's export one click away.
Popup {
    id: scannerFinishModal

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: scannerFinishModal
    }

    readonly property real uiScale: main.resizeAspectRatio

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    implicitWidth: 600 * uiScale
    implicitHeight: 600 * uiScale

    Overlay.modal: Rectangle {
        color: Theme.modalScrim
        radius: Theme.radiusWindow
    }

    background: Rectangle {
        radius: Theme.radiusCard
        clip: true
        color: Theme.bar

        Image {
            id: bgImage
            objectName: "bgImage"
            anchors.fill: parent
            source: "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/finishModalBanner.png"
            fillMode: Image.PreserveAspectCrop
        }
    }

    // Over the picture's top-right corner, laid over the content so that it takes the clicks.
    Text {
        objectName: "closeFinishModal"
        z: 1
        text: "\uf00d"
        color: Theme.textLight
        font.family: main.fontAwesome
        font.pixelSize: Math.max(Theme.fontIcon * scannerFinishModal.uiScale, Theme.fontLarge)
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.spaceLoose

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                AppController.track("na_scanner_modal_close")
                scannerFinishModal.close()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 45 * scannerFinishModal.uiScale
        anchors.rightMargin: 45 * scannerFinishModal.uiScale
        anchors.topMargin: 100 * scannerFinishModal.uiScale
        anchors.bottomMargin: 40 * scannerFinishModal.uiScale
        spacing: 0

        Text {
            objectName: "shareText"
            text: qsTr("Share on social media.")
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: Theme.weight(300)
            font.pixelSize: Theme.fontIcon * scannerFinishModal.uiScale
            Layout.alignment: Qt.AlignLeft
            Layout.bottomMargin: -Theme.spaceInset * scannerFinishModal.uiScale
        }
        Text {
            objectName: "showItOffText"
            text: qsTr("SHOW IT OFF!")
            color: Theme.white
            font.family: "Organetto Bold Ext"
            font.pixelSize: 46 * scannerFinishModal.uiScale
            Layout.alignment: Qt.AlignLeft
        }
        ColumnLayout {
            spacing: 12
            Repeater {
                model: [
                    {"question": qsTr("Great stats?"), "answer": qsTr("Flex it!")},
                    {"question": qsTr("Connection issues?"), "answer": qsTr("Let your friends know!")},
                    {"question": qsTr("Unstable gameplay?"), "answer": qsTr("Optimize with Quorvan!")}
                ]
                delegate: RowLayout {
                    id: line
                    required property var modelData
                    required property int index
                    spacing: Theme.spaceTight
                    Text {
                        objectName: "question" + line.index
                        text: "\u2022 " + line.modelData.question
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.weight: Theme.weight(Font.Light)
                        font.pixelSize: Theme.fontIcon * scannerFinishModal.uiScale
                    }
                    Text {
                        objectName: "answer" + line.index
                        text: line.modelData.answer
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.weight: Font.DemiBold
                        font.pixelSize: Theme.fontIcon * scannerFinishModal.uiScale
                    }
                }
            }
        }
        Button {
            id: exportResult
            objectName: "exportResult"
            Layout.alignment: Qt.AlignLeft
            Layout.topMargin: 35 * scannerFinishModal.uiScale
            Layout.preferredWidth: exportButtonRowLayout.implicitWidth + 36
            Layout.preferredHeight: 44
            contentItem: null
            background: Rectangle {
                id: rectangleExport
                anchors.fill: exportResult
                radius: Theme.radiusSmall
                color: exportResult.hovered ? Theme.accent : Theme.buttonRed

                RowLayout {
                    id: exportButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    anchors.topMargin: Theme.spaceNormal
                    anchors.bottomMargin: Theme.spaceNormal
                    spacing: Theme.spaceCompact
                    Text {
                        id: exportButtonIcon
                        text: "\uf33d"
                        font.family: main.fontAwesome
                        font.weight: 600
                        font.pixelSize: Theme.fontLarge
                        color: Theme.textLight
                        Layout.alignment: Qt.AlignCenter
                    }
                    Text {
                        id: exportButtonText
                        objectName: "exportButtonText"
                        text: qsTr("Export result")
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Theme.fontLarge
                        color: Theme.textLight
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: {
                AppController.track("na_scanner_modal_click")
                scannerTab.openSaveDialog()
                scannerFinishModal.close()
            }
        }
    }
}
