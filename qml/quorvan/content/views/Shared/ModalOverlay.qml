import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// Why the in-game overlay cannot be switched on. When the performance counters are off (the FPS
// boost option), it shows that option being switched off in the user's language and leads to the
// FPS boost page; any other cause is not the user's to fix, so it only says so. The game page
// hosts it in a loader, dims the window while it is open and drops it when it closes.
Dialog {
    id: dialog

    property bool isLeftButtonFocused: false

    // The locales that have an animation; the others show the English one.
    readonly property var animatedLocales: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW"]
    readonly property bool countersCause: SysMonController.performanceCountersDisabled === true

    implicitWidth: 389
    implicitHeight: 398
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    padding: 0

    function animationFor(locale) {
        const name = animatedLocales.indexOf(locale) >= 0 ? locale : "en_US"
        return "qrc:/qt/qml/quorvan/content/assets/images/modalOverlay/DisableWPC_" + name + ".gif"
    }

    function takeMeThere() {
        main.overlay = false
        pagesLoader.navigate("views/PerformanceBoost/PerformanceBoost.qml", "PerformanceBoost", null, true)
    }

    background: Rectangle {
        color: Theme.bar
        radius: 4
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 56
        color: Theme.bar
        radius: 4

        Label {
            id: dialogHeaderText
            objectName: "dialogHeaderText"
            anchors.left: parent.left
            anchors.leftMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            padding: 10
            text: qsTr("Apply in-game overlay")
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.styleName: "Bold"
            color: Theme.textLight
        }
        Rectangle {
            width: parent.width
            height: 1
            anchors.verticalCenter: parent.bottom
            color: Theme.separator
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        spacing: 0

        AnimatedImage {
            id: animation
            objectName: "animation"
            visible: dialog.countersCause
            source: dialog.countersCause ? dialog.animationFor(AppController.applicationLanguage) : ""
            fillMode: Image.Stretch
            playing: true
            Layout.preferredWidth: dialog.width - 48
            Layout.preferredHeight: 104
        }
        Text {
            id: dialogBodyText
            objectName: "dialogBodyText"
            text: dialog.countersCause ? qsTr("\"Turn off Windows performance counters” is currently enabled")
                                       : qsTr("The in-game overlay is not available on this system.")
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
            color: Theme.textLight
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
        }
        Text {
            id: dialogInfoText
            objectName: "dialogInfoText"
            visible: dialog.countersCause
            text: qsTr("To apply in-game overlay, this option in FPS boost must be disabled.")
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
            color: Theme.textDim
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: parent ? parent.width : dialog.width
        height: 76
        color: Theme.bar
        radius: 4

        Rectangle {
            width: parent.width
            height: 1
            anchors.top: parent.top
            color: Theme.separator
        }

        RowLayout {
            id: rowLayoutFooter
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Button {
                id: leftButton
                objectName: "leftButton"
                text: qsTr("Cancel")
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignRight
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
                focus: dialog.isLeftButtonFocused
                palette.buttonText: leftButton.hovered ? Theme.textLight : Theme.textMuted
                onClicked: dialog.close()
                background: Rectangle {
                    objectName: "leftButtonBackground"
                    radius: 4
                    border.width: 0
                    color: leftButton.hovered ? Theme.highlight : Theme.transparent
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
            Button {
                id: rightButton
                objectName: "rightButton"
                visible: dialog.countersCause
                text: qsTr("Take me there")
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignCenter
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
                focus: !dialog.isLeftButtonFocused
                palette.buttonText: dialog.isLeftButtonFocused ? Theme.textMuted : Theme.textLight
                onClicked: dialog.takeMeThere()
                background: Rectangle {
                    objectName: "rightButtonBackground"
                    radius: 4
                    border.width: 1
                    border.color: dialog.isLeftButtonFocused ? Theme.border : Theme.transparent
                    color: rightButton.hovered ? Theme.accent : Theme.primary
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
